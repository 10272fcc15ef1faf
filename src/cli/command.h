#pragma once
// kavelo-cli's commands: one table, filled by registrations, one option
// parser and one output writer with a text form and a JSON form.
//
// A command is one `Command` row and a handler, in a file of its own,
// src/cli/commands_<subject>.cpp (the build picks such files up by name):
//
//     namespace kavelo::cli {
//     namespace {
//     void volume(const Invocation& in, Output& out) {
//         const auto litres = boxVolumeLitres(in.requiredNumber("--width"), ...);
//         if (!litres) throw failure("Ett fel uppstod. " + litres.error().bracketed());
//         out.value("volumeLitres", "Volym: ", *litres, formatPattern(*litres, "#.#"),
//                   "liter");
//     }
//     const Registration volumeCommand{Command{
//         .name = "volume",
//         .operands = {},
//         .options = {Option::number("--width", "CM", Need::Required), ...},
//         .description = "Lådans volym ...",
//         .handler = volume,
//     }};
//     }  // namespace
//     }  // namespace kavelo::cli
//
// --json and --help are there for every command; numbers in options are read
// with "." or the user's separator; usage faults exit with 2, failures thrown
// with failure() with 1, both as one Swedish line on standard error.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/json.h"
#include "core/fieldlimits.h"

namespace kavelo::cli {

/// A failure that ends the command: its exit code and its one line (Swedish)
/// for standard error. Handlers throw it.
struct Failure {
    int code;
    std::string message;
};

/// A usage failure (exit 2); the line ends with the pointer to --help.
Failure usageError(const std::string& what);
/// A file or computation failure (exit 1).
Failure failure(const std::string& message);

enum class OptionKind {
    Flag,    // --csv
    Text,    // --saved ANNAN.box
    Number,  // --fs 28.5 (or 28,5): read with "." or the user's separator
};

enum class Need { Optional, Required };

/// One option of a command: "--name VALUE" (or "--name=VALUE"), or a flag.
struct Option {
    std::string name;  // with its dashes: "--saved", "-o"
    OptionKind kind = OptionKind::Flag;
    std::string valueName;  // shown in the usage line: "ANNAN.box", "HZ"
    Need need = Need::Optional;
    /// A number's range test: the limits of the window's field that holds
    /// the same value, so that the command refuses what the window refuses.
    FieldLimits limits = {};

    static Option flag(std::string name) {
        return {std::move(name), OptionKind::Flag, {}, Need::Optional, {}};
    }
    static Option text(std::string name, std::string valueName, Need need = Need::Optional) {
        return {std::move(name), OptionKind::Text, std::move(valueName), need, {}};
    }
    static Option number(std::string name, std::string valueName, Need need = Need::Optional,
                         FieldLimits limits = {}) {
        return {std::move(name), OptionKind::Number, std::move(valueName), need, limits};
    }
    /// A number checked as the window's field checks it.
    static Option number(std::string name, std::string valueName, FieldLimits limits,
                         Need need = Need::Optional) {
        return number(std::move(name), std::move(valueName), need, limits);
    }
};

/// An operand: a value given without an option name, in order.
struct Operand {
    std::string name;  // shown in the usage line: "LÅDA.box"
    std::string what;  // for the message when it is missing: "en lådfil"
};

class Invocation;
class Output;
using Handler = std::function<void(const Invocation&, Output&)>;

/// One row of the command table.
struct Command {
    std::string name;
    std::vector<Operand> operands;  // all required
    std::vector<Option> options;    // --json and --help are added for every command
    /// What the command does, for --help: Swedish lines of at most 68
    /// characters, without indentation.
    std::string description;
    Handler handler;
};

/// The option that names the file a command writes, and the flag that lets
/// it write over a box or element file.
inline constexpr std::string_view kOutputOption = "-o";
inline constexpr std::string_view kForceOption = "--force";

/// Adds a command to the table; a second command of the same name is a
/// programming error (it aborts at start). A command with an -o option gets
/// the flag --force.
void registerCommand(Command command);

/// Registers a command when the program starts: one static object per
/// command, in the command's own file.
struct Registration {
    explicit Registration(Command command) { registerCommand(std::move(command)); }
};

/// The table, sorted by name.
std::vector<const Command*> commands();
/// The command of that name, or nothing.
const Command* findCommand(std::string_view name);

/// The parsed arguments of one command, as its handler sees them.
class Invocation {
public:
    Invocation(const Command& command, const Environment& env) : command_(&command), env_(&env) {}

    const Command& command() const { return *command_; }
    const Environment& environment() const { return *env_; }

    /// The operands, as many as the command declares.
    const std::string& operand(std::size_t i) const { return operands_.at(i); }
    bool flag(std::string_view name) const { return flags_.count(std::string(name)) > 0; }
    /// The value of a Text option, or nothing when it was not given.
    std::optional<std::string> text(std::string_view name) const;
    /// The value of a Number option, or nothing when it was not given.
    std::optional<double> number(std::string_view name) const;
    /// The value of a required Number option.
    double requiredNumber(std::string_view name) const;

    /// Reads `args` (the arguments after the command name) against the
    /// command's options and operands; throws a usage Failure.
    void parse(const std::vector<std::string>& args);

private:
    const Command* command_;
    const Environment* env_;
    std::vector<std::string> operands_;
    std::set<std::string> flags_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, double, std::less<>> numbers_;
};

/// Refuses, before the command runs, an output file (-o) that is one of the
/// files the command reads (the same file through a link or another name
/// too), and, without --force, one that reads as a box or element file.
/// Throws a Failure (exit 1).
void checkOutputFile(const Invocation& in);

/// A number as the JSON form holds it: a double as it is, a single by the
/// shortest decimal text that reads back as it (0.35f gives 0.35, not
/// 0.3499999940395355), or null.
struct Number {
    Number(double v) : value(v) {}
    Number(float v);
    Number(int v) : value(v) {}
    Number(std::nullopt_t) {}
    Number(std::optional<double> v) : value(v) {}
    Number(std::optional<float> v);
    Number(std::optional<int> v);
    std::optional<double> value;
};

/// Where a command's results go. The text form shows the window's own texts
/// line by line (Swedish, the user's decimal separator); the JSON form is one
/// object holding the numbers in full precision and, beside each under
/// key + "Text", the text the window shows. Nothing is written until the
/// command has succeeded.
class Output {
public:
    /// The JSON form starts with "command": the command's name.
    Output(std::string_view command, bool json);

    bool isJson() const { return json_; }

    /// A shown number: text form "label" + shown + " " + unit; JSON
    /// key: number, keyText: shown. Keys carry the unit ("fsHz").
    void value(std::string_view key, std::string_view label, Number number, std::string_view shown,
               std::string_view unit = {});
    /// A shown text: text form "label" + text, one line per CR LF line; JSON
    /// key: text (as shown, CR LF kept).
    void text(std::string_view key, std::string_view label, std::string_view shown);
    /// A yes/no value: text form "label" + shown; JSON key: true/false.
    void boolean(std::string_view key, std::string_view label, bool value, std::string_view shown);

    /// A line of the text form only (table rows, headings).
    void line(std::string_view text);
    /// The JSON object, for arrays and nested values (JSON form only).
    Json& json() { return root_; }

    /// What the command printed, ready for standard output.
    std::string finish() const;

private:
    bool json_;
    std::string text_;
    Json root_;
};

}  // namespace kavelo::cli
