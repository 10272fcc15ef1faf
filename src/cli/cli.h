#pragma once
// kavelo-cli: the program's computations and files for scripts and batches,
// without windows. Box and element files are read with the program's own
// readers and computed exactly as the program draws them.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace kavelo::cli {

/// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;  // a file missing, unreadable, of the wrong kind,
                                          // or a design that cannot be computed
inline constexpr int kExitUsage = 2;      // wrong arguments

/// What the tool takes from its surroundings.
struct Environment {
    std::chrono::year_month_day today;  // the report's date line
    /// Called before anything is drawn; creates the graphics application.
    std::function<void()> prepareGraphics;
};

/// The help text (Swedish).
std::string helpText();

/// Runs one command. `args` are the arguments after the program name;
/// results go to `out`, failures as one line to `err`.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& env);

}  // namespace kavelo::cli
