// What kavelo makes of its command line.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/startarguments.h"

using namespace kavelo;

namespace {

// One command line with its expected outcome. `kind` and `file` matter only when `message` is
// empty, that is, when the program goes on to start.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    StartFileKind kind;
    std::string file;
    std::string message;  // empty: the program starts
    bool toErrorOutput;
    int exitCode;
};

// Lets gtest print only the case name in failure output instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The usage text with a final newline, as help and every argument error print it.
const std::string usage = std::string(kStartUsage) + "\n";

// The table fixes these rules: a lone "-" is a file name, "--" ends the options, an upper-case ELM
// still counts as an element, and any other extension is tried as a box. A second file or an
// unknown option prints the usage to the error output with exit code 2, while --help after a file
// still prints it normally with code 0.
const Case cases[] = {
    {"NoArguments", {}, StartFileKind::None, "", "", false, 0},
    {"BoxFile", {"LÅDA.box"}, StartFileKind::Box, "LÅDA.box", "", false, 0},
    {"ElementFile", {"/hem/bas 200.elm"}, StartFileKind::Element, "/hem/bas 200.elm", "", false, 0},
    {"ElementUpperCase", {"BAS200.ELM"}, StartFileKind::Element, "BAS200.ELM", "", false, 0},
    {"OtherExtensionIsTriedAsBox",
     {"ritning.txt"},
     StartFileKind::Box,
     "ritning.txt",
     "",
     false,
     0},
    {"NameEndingInElmWithoutDot", {"helm"}, StartFileKind::Box, "helm", "", false, 0},
    {"LoneDashIsAFile", {"-"}, StartFileKind::Box, "-", "", false, 0},
    {"DashDashBeforeAFileStartingWithDash",
     {"--", "-låda.box"},
     StartFileKind::Box,
     "-låda.box",
     "",
     false,
     0},
    {"Help", {"--help"}, StartFileKind::None, "", usage, false, 0},
    {"ShortHelp", {"-h"}, StartFileKind::None, "", usage, false, 0},
    {"Version", {"--version"}, StartFileKind::None, "", "Kavelo 3.20\n", false, 0},
    {"UnknownOption", {"--öppna", "LÅDA.box"}, StartFileKind::None, "", usage, true, 2},
    {"UnknownShortOption", {"-x"}, StartFileKind::None, "", usage, true, 2},
    {"SecondFile", {"LÅDA.box", "BAS.elm"}, StartFileKind::None, "", usage, true, 2},
    {"OptionAfterFile", {"LÅDA.box", "--help"}, StartFileKind::None, "", usage, false, 0},
    {"EmptyArgument", {""}, StartFileKind::None, "", usage, true, 2},
    {"HelpAfterDashDashIsAFile", {"--", "--help"}, StartFileKind::Box, "--help", "", false, 0},
};

class StartArgumentsTest : public testing::TestWithParam<Case> {};

TEST_P(StartArgumentsTest, Reads) {
    const Case& c = GetParam();
    const StartArguments got = parseStartArguments(c.arguments);
    EXPECT_EQ(got.message, c.message);
    EXPECT_EQ(got.toErrorOutput, c.toErrorOutput);
    EXPECT_EQ(got.exitCode, c.exitCode);
    // A case that prints a message leaves the kind and file unspecified, so they are compared only
    // when the program starts.
    if (c.message.empty()) {
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.file, c.file);
    }
}

// Each case's `name` becomes its test name, so the names must be unique and made of letters,
// digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(CommandLine, StartArgumentsTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
