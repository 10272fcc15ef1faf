/*
 * Builds the help texts and runs one command. run looks the first argument up in the command table
 * and answers --help and --version itself. It then parses the rest into an Invocation, checks the
 * -o target, and lets the handler fill an Output, whose text is printed only after the handler
 * returns. Every Failure thrown on the way ends as one escaped line on the error stream, with its
 * code as the exit status.
 */
#include "cli/cli.h"

#include <ostream>
#include <sstream>

#include "cli/command.h"
#include "core/textfile.h"
#include "core/version.h"

namespace kavelo::cli {

namespace {

// Column where descriptions start in the general help; a command name shorter than this shares the
// description's first line.
constexpr std::size_t kDescriptionIndent = 12;

/// Text for a terminal: a control character (C0, DEL, C1) or a byte that is
/// not UTF-8 would act on the terminal (retitle it, clear it) and is shown as
/// a visible code instead: \x1B for ESC or a stray byte, \u009B for C1. Line
/// ends and tabs stay when `keepLines` is set (the command's lines), else a
/// line end is shown as \n too (the one line of a message).
std::string terminalText(std::string_view text, bool keepLines) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // Decodes one character and advances pos past it; when nothing is decoded, the branch
        // below rewinds to one byte past start, so a stray byte becomes one \xNN code and decoding
        // resumes at the next byte.
        const auto c = nextUtf8Character(text, pos);
        if (c && keepLines && (*c == '\n' || *c == '\t')) {
            out += static_cast<char>(*c);
        } else if (c && *c == '\n') {
            out += "\\n";
        } else if (!c || *c < 0x20 || *c == 0x7F) {
            // Escapes the first byte only: ESC (0x1B) splits into the hex digits 1 and B and gives
            // \x1B.
            const auto byte = static_cast<unsigned char>(text[start]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            pos = start + 1;
        } else if (*c >= 0x80 && *c <= 0x9F) {
            out += "\\u00";
            out += kHex[*c >> 4];
            out += kHex[*c & 0xF];
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

/// "kavelo-cli response LÅDA.box [--saved ANNAN.box] [--csv]"
std::string usageLine(const Command& c) {
    // Operands come first, then options in declared order; required options appear bare and
    // optional ones in brackets, and a flag has no value name, so an optional Text option --saved
    // ANNAN.box gives [--saved ANNAN.box].
    std::string line = "kavelo-cli " + c.name;
    for (const auto& operand : c.operands) {
        line += ' ' + operand.name;
    }
    for (const auto& option : c.options) {
        std::string part = option.name;
        if (option.kind != OptionKind::Flag) {
            part += ' ' + option.valueName;
        }
        line += ' ' + (option.need == Need::Required ? part : '[' + part + ']');
    }
    return line;
}

void appendIndented(std::string& out, std::string_view text, std::size_t indent) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Empty lines stay empty instead of becoming a run of spaces.
        out += line.empty() ? "" : std::string(indent, ' ') + line;
        out += '\n';
    }
}

constexpr const char* kCommon =
    R"(Med --json skriver kommandot ett JSON-objekt i stället för text: talen med
full precision och bredvid varje tal, under namnet + "Text", texten som
fönstret visar. En byte i ett filnamn som inte är UTF-8 skrivs som \udcXX
(U+DC00 + byten, som Pythons "surrogateescape"). Tal i flaggor skrivs med
punkt eller med språkinställningens decimaltecken.

Text på standard ut och standard fel visar styrtecken och byte som inte
är UTF-8 som synliga koder (\x1B för ESC, \u009B för CSI); en fil som
skrivs med -o får texten som den är.

Med -o skrivs aldrig över en fil som kommandot läser, och en lådfil eller
elementfil skrivs bara över med --force.

Lådfilen läses som programmet läser den när en låda hämtas. Det som lådfilen
inte lagrar får programmets startvärden: Låd-Q 7, ett rör med diametern 10 cm
och ändkorrektionen 0,732 (när filen saknar de raderna) och Sd 0. En lådtyp
utanför 0-3 räknas som basreflex, som i lådfönstret. Decimaltecknet följer
språkinställningen; filerna använder alltid punkt.

Slutstatus:
  0  klart
  1  en fil saknas, kan inte läsas eller skrivas, är fel sorts fil, eller
     beräkningen kan inte göras (en rad på standard fel)
  2  felaktig användning
)";

std::string commandHelp(const Command& c) {
    // [--json] is added here because parse accepts it for every command without it being in any
    // option list.
    std::string text = "Användning:\n  " + usageLine(c) + " [--json]\n\n";
    appendIndented(text, c.description, 2);
    text += '\n';
    text += kCommon;
    return text;
}

std::string commandList() {
    std::string list;
    const auto all = commands();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) {
            // Joins as "a, b eller c"; a single command gives just its name.
            list += i + 1 == all.size() ? " eller " : ", ";
        }
        list += all[i]->name;
    }
    return list;
}

}  // namespace

std::string helpText() {
    std::string text = "kavelo-cli - Kavelos beräkningar och filer utan fönster\n\nAnvändning:\n";
    for (const Command* c : commands()) {
        text += "  " + usageLine(*c) + '\n';
    }
    text += "  kavelo-cli KOMMANDO --help\n  kavelo-cli --help\n  kavelo-cli --version\n\n";
    text += "Kommandon:\n";
    for (const Command* c : commands()) {
        std::string block;
        appendIndented(block, c->description, kDescriptionIndent);
        const std::string head = "  " + c->name;
        // The block starts with 12 spaces of indent, so "  analysis" (10 characters) overwrites
        // the first 10 and leaves two spaces before the description; a head of 12 or more
        // characters goes on a line of its own.
        if (head.size() < kDescriptionIndent) {
            block.replace(0, head.size(), head);
        } else {
            block = head + '\n' + block;
        }
        text += block;
    }
    text += '\n';
    text += kCommon;
    return text;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& env) {
    // Looked up before the help scan so that "CMD --help" gives that command's help, and an
    // unknown or missing command gives the general help.
    const Command* command = args.empty() ? nullptr : findCommand(args[0]);
    for (const auto& arg : args) {
        // Any argument counts, even one meant as an option's value, and help wins before any parse
        // error can arise.
        if (arg == "--help" || arg == "-h") {
            out << (command ? commandHelp(*command) : helpText());
            return kExitOk;
        }
    }
    // --version is answered only when it is the sole argument; otherwise it goes on to command
    // lookup.
    if (args.size() == 1 && args[0] == "--version") {
        out << "kavelo-cli " << kVersionText << '\n';
        return kExitOk;
    }
    try {
        if (args.empty()) {
            throw usageError("Ange ett kommando: " + commandList());
        }
        if (command == nullptr) {
            throw usageError("Okänt kommando " + args[0]);
        }
        Invocation invocation(*command, env);
        invocation.parse(std::vector<std::string>(args.begin() + 1, args.end()));
        checkOutputFile(invocation);
        Output output(command->name, invocation.flag("--json"));
        command->handler(invocation, output);
        // Printing only after the handler returns means a Failure leaves standard output empty.
        out << terminalText(output.finish(), true);
        return kExitOk;
    } catch (const Failure& f) {
        // keepLines false turns a line end in the message into \n, so the failure stays on one
        // line.
        err << "kavelo-cli: " << terminalText(f.message, false) << '\n';
        return f.code;
    }
}

}  // namespace kavelo::cli
