/*
 * Holds the command table and turns argument lists into the values a handler reads. Registration
 * objects call registerCommand during static initialization, and run later uses findCommand and
 * commands. Invocation::parse fills operands, flags, texts and numbers against the Command's
 * declarations, and checkOutputFile inspects the parsed -o before the handler runs. Output gathers
 * either text lines or one JSON object, and finish returns the result in one piece.
 */
#include "cli/command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/numbertext.h"
#include "files/designfilekind.h"

namespace kavelo::cli {

namespace {

// A function-local static is built on first use, so Registration objects in other files can
// register during static initialization whatever order those files are initialized in. Pointers
// from commands and findCommand point into this vector and stay valid only while nothing more is
// pushed.
std::vector<Command>& table() {
    static std::vector<Command> commands;
    return commands;
}

const Option* findOption(const Command& command, std::string_view name) {
    for (const auto& option : command.options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

/// A number typed by a user or a script: "." always, the user's separator too.
std::optional<double> readNumber(std::string_view text) {
    // Tries '.' first, so a script's "28.5" reads the same under any language setting; parseNumber
    // then takes the user's separator, as in "28,5".
    if (auto v = parseNumberWith(text, '.')) {
        return v;
    }
    return parseNumber(text);
}

}  // namespace

Failure usageError(const std::string& what) {
    return {kExitUsage, what + ". Skriv kavelo-cli --help för hjälp."};
}

Failure failure(const std::string& message) {
    return {kExitFileError, message};
}

void registerCommand(Command command) {
    // This runs before main, so a duplicate name stops the program at start instead of findCommand
    // quietly returning the first one.
    if (findCommand(command.name) != nullptr) {
        std::fprintf(stderr, "kavelo-cli: command %s registered twice\n", command.name.c_str());
        std::abort();
    }
    // Every command that writes a file may be told to write over a design file.
    if (findOption(command, kOutputOption) != nullptr &&
        findOption(command, kForceOption) == nullptr) {
        command.options.push_back(Option::flag(std::string(kForceOption)));
    }
    table().push_back(std::move(command));
}

std::vector<const Command*> commands() {
    // The copy is sorted because registration order follows static initialization order across
    // files, which the language leaves unspecified.
    std::vector<const Command*> sorted;
    for (const auto& command : table()) {
        sorted.push_back(&command);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    return sorted;
}

const Command* findCommand(std::string_view name) {
    for (const auto& command : table()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

std::optional<std::string> Invocation::text(std::string_view name) const {
    if (const auto it = texts_.find(name); it != texts_.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::optional<double> Invocation::number(std::string_view name) const {
    if (const auto it = numbers_.find(name); it != numbers_.end()) {
        return it->second;
    }
    return std::nullopt;
}

double Invocation::requiredNumber(std::string_view name) const {
    // at throws std::out_of_range when the option is absent, so this is for options declared
    // Required, which parse has already made sure are present.
    return numbers_.at(std::string(name));
}

void Invocation::parse(const std::vector<std::string>& args) {
    const std::string& name = command_->name;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // A lone "-" or any word not starting with '-' is an operand, and one beyond the declared
        // count is refused. A negative number such as "-5" is taken as an option name here, though
        // it is accepted as the value after an option.
        if (arg.size() < 2 || arg[0] != '-') {
            if (operands_.size() >= command_->operands.size()) {
                throw usageError("Kommandot " + name + " tar inte emot " + arg);
            }
            operands_.push_back(arg);
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only long options take "=": "--fs=28.5" splits into name and value, while "-o=x" stays
        // whole and is then refused as unknown.
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        // --json is in no option list, so it is recognised here; "--json=..." falls through and is
        // refused as unknown.
        if (arg == "--json" && !inlineValue) {
            flags_.insert(arg);
            continue;
        }
        const Option* option = findOption(*command_, arg);
        if (option == nullptr || (option->kind == OptionKind::Flag && inlineValue)) {
            throw usageError("Okänd flagga " + args[i] + " för kommandot " + name);
        }
        // A repeated flag does nothing more because flags_ is a set; a repeated valued option is
        // refused below.
        if (option->kind == OptionKind::Flag) {
            flags_.insert(arg);
            continue;
        }
        if (texts_.count(arg) || numbers_.count(arg)) {
            throw usageError("Flaggan " + arg + " får bara anges en gång");
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, so "--saved -x" takes "-x" as the
            // value.
            value = args[++i];
        } else {
            throw usageError("Flaggan " + arg + " saknar värde");
        }
        if (option->kind == OptionKind::Text) {
            texts_[arg] = value;
        } else if (const auto number = readNumber(value)) {
            // Limits come from the Option; a number outside them is a usage fault (exit 2).
            if (!withinLimits(*number, option->limits)) {
                throw usageError("Värdet " + value + " för " + arg + " är orimligt");
            }
            numbers_[arg] = *number;
        } else {
            throw usageError("Värdet " + value + " för " + arg + " är inget tal");
        }
    }
    // Reports the first missing operand by its `what`: with one of two operands given,
    // operands[1].what is named.
    if (operands_.size() < command_->operands.size()) {
        throw usageError("Kommandot " + name + " behöver " +
                         command_->operands[operands_.size()].what);
    }
    // Required options are checked in declaration order, and only the first missing one is
    // reported.
    for (const auto& option : command_->options) {
        if (option.need == Need::Required && !texts_.count(option.name) &&
            !numbers_.count(option.name)) {
            throw usageError("Kommandot " + name + " behöver " + option.name + " " +
                             option.valueName);
        }
    }
}

// decimalValue yields the shortest decimal that reads back as the float, so 0.35f is held as 0.35.
Number::Number(float v) : value(decimalValue(v)) {}

// An empty optional leaves value empty, which the JSON form writes as null.
Number::Number(std::optional<float> v) {
    if (v) {
        value = decimalValue(*v);
    }
}

Number::Number(std::optional<int> v) {
    if (v) {
        value = *v;
    }
}

void Output::value(std::string_view key, std::string_view label, Number number,
                   std::string_view shown, std::string_view unit) {
    if (json_) {
        root_[key] = Json(number.value);
        // The JSON form ignores label and unit and keeps both the full number and the shown text.
        root_[std::string(key) + "Text"] = Json(shown);
        return;
    }
    std::string row(label);
    row += shown;
    if (!unit.empty()) {
        row += ' ';
        row += unit;
    }
    line(row);
}

void Output::text(std::string_view key, std::string_view label, std::string_view shown) {
    if (json_) {
        root_[key] = Json(shown);
        return;
    }
    // The window breaks the text at its CR LF pairs.
    std::string first(label);
    // Only the first line carries the label; the rest start at column 0. Label "X: " with "A\r\nB"
    // gives "X: A" and "B", and a trailing CR LF adds a final empty line.
    while (true) {
        const std::size_t end = shown.find("\r\n");
        line(first + std::string(shown.substr(0, end)));
        if (end == std::string_view::npos) {
            return;
        }
        shown.remove_prefix(end + 2);
        first.clear();
    }
}

void Output::boolean(std::string_view key, std::string_view label, bool value,
                     std::string_view shown) {
    if (json_) {
        root_[key] = Json(value);
        return;
    }
    line(std::string(label) + std::string(shown));
}

void Output::line(std::string_view text) {
    // Lines are dropped in the JSON form, so handlers may call this in either form.
    if (json_) {
        return;
    }
    text_ += text;
    text_ += '\n';
}

Output::Output(std::string_view command, bool json) : json_(json) {
    if (json_) {
        root_["command"] = Json(command);
    }
}

std::string Output::finish() const {
    // The text form already ends each line with a newline; the JSON form gets one after the dump.
    return json_ ? root_.dump() + '\n' : text_;
}

void checkOutputFile(const Invocation& in) {
    const auto target = in.text(kOutputOption);
    if (!target) {
        return;
    }
    // The files the command reads: its operands and the files its options name.
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < in.command().operands.size(); ++i) {
        inputs.push_back(in.operand(i));
    }
    // Every given Text option other than -o counts as a read file, whether or not its value names
    // a file.
    for (const auto& option : in.command().options) {
        if (option.kind == OptionKind::Text && option.name != kOutputOption) {
            if (auto value = in.text(option.name)) {
                inputs.push_back(std::move(*value));
            }
        }
    }
    for (const auto& input : inputs) {
        // The same file under another name or through a link too.
        std::error_code ec;
        // Only a comparison that succeeds without error and reports the same file refuses; a
        // target that cannot be compared, such as one that does not exist yet, is let through.
        if (std::filesystem::equivalent(std::filesystem::path(*target),
                                        std::filesystem::path(input), ec) &&
            !ec) {
            throw failure(*target + " läses av kommandot och skrivs inte över.");
        }
    }
    // Checked after the read-file test, so --force never permits writing over an input;
    // readsAsDesignFile decides what counts as a box or element file.
    if (!in.flag(kForceOption) && readsAsDesignFile(*target)) {
        throw failure(*target + " är en lådfil eller elementfil och skrivs inte över (" +
                      std::string(kForceOption) + " skriver över den).");
    }
}

}  // namespace kavelo::cli
