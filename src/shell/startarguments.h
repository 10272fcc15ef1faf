#pragma once
// What `kavelo` makes of its command line (after Qt has taken its own
// options): nothing, one element or box file to open, or a text to print
// instead of starting.
//
//     kavelo                   the start menu
//     kavelo LÅDA.box          the main window with that design
//     kavelo ELEMENT.elm       the main window with that element
//     kavelo --help | --version

#include <string>
#include <vector>

namespace kavelo {

/// The one-line usage text, also shown for a wrong command line.
inline constexpr const char* kStartUsage = "Användning: kavelo [LÅDA.box | ELEMENT.elm]";

enum class StartFileKind { None, Box, Element };

struct StartArguments {
    /// The file to open once the start menu shows (None: no file).
    StartFileKind kind = StartFileKind::None;
    std::string file;
    /// When not empty, print this (with its line end) instead of starting,
    /// on the error output when `toErrorOutput`, and end with `exitCode`.
    std::string message;
    bool toErrorOutput = false;
    int exitCode = 0;
};

/// Reads the arguments after the program name. A file ending in ".elm"
/// (any letter case) is an element, any other a box file (whose reading
/// refuses what is no box file). "--" ends the options. An unknown option,
/// an empty argument or a second file gives the usage text on the error
/// output and exit code 2; "--help" and "-h" give it on the output, and
/// "--version" the program's name and version, both with exit code 0.
StartArguments parseStartArguments(const std::vector<std::string>& arguments);

}  // namespace kavelo
