/*
 * Parses the command line in one pass. Each argument is read as an option while options are still
 * on, or else as the single file, whose extension picks its kind. Any result that prints returns
 * at once, so later arguments are never looked at.
 */
#include "shell/startarguments.h"

#include <algorithm>
#include <cctype>

#include "core/version.h"

namespace kavelo {

namespace {

bool endsWithElementExtension(const std::string& file) {
    constexpr std::string_view extension = ".elm";
    // A name shorter than ".elm" cannot end with it.
    if (file.size() < extension.size()) {
        return false;
    }
    return std::equal(
        extension.begin(), extension.end(), file.end() - extension.size(),
        [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

StartArguments printing(std::string text, bool toErrorOutput, int exitCode) {
    StartArguments out;
    out.message = std::move(text) + "\n";
    out.toErrorOutput = toErrorOutput;
    out.exitCode = exitCode;
    return out;
}

}  // namespace

StartArguments parseStartArguments(const std::vector<std::string>& arguments) {
    StartArguments out;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && (argument == "--help" || argument == "-h")) {
            return printing(kStartUsage, false, 0);
        }
        if (options && argument == "--version") {
            return printing(std::string("Kavelo ") + kVersionText, false, 0);
        }
        // A lone "-" is not an option, so it is taken as a file name; after "--", "-x" is a file
        // name too.
        const bool option = options && argument.size() > 1 && argument.front() == '-';
        // A second file, as in "a.box b.box", fails here because kind is already Box.
        if (option || argument.empty() || out.kind != StartFileKind::None) {
            return printing(kStartUsage, true, 2);
        }
        out.file = argument;
        out.kind = endsWithElementExtension(argument) ? StartFileKind::Element : StartFileKind::Box;
    }
    return out;
}

}  // namespace kavelo
