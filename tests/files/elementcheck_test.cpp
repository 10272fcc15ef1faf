/*
 * Checks qtsMismatchLine, which compares a datasheet Qts with the value from Qms·Qes/(Qms+Qes). It
 * returns a line only when the two differ by more than three percent, and gives none when any
 * input is zero or negative. Worked cases: 2.9·0.4/3.3 = 0.3515, so 0.36 is 2.4% high and gives no
 * line, 0.38 is 8% high and 0.334 is 5% low, and both print two decimals with a comma.
 */
#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "files/elementcheck.h"

namespace kavelo {
namespace {

struct MismatchCase {
    const char* name;
    float qts, qms, qes;
    const char* line;  // nullptr: none
};

// The fixture adds nothing; it only ties the test to MismatchCase parameters.
class QtsMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(QtsMismatch, ShowsALineOnlyBeyondThreePercent) {
    setDecimalSeparator(',');
    const MismatchCase& c = GetParam();
    const auto line = qtsMismatchLine(c.qts, c.qms, c.qes);
    if (c.line) {
        ASSERT_TRUE(line);
        EXPECT_EQ(*line, c.line);
    } else {
        // The streamed message is evaluated only when the expectation fails, that is when a line
        // was returned, so dereferencing it shows the unwanted text.
        EXPECT_FALSE(line) << *line;
    }
}

// Qms 2.9 and Qes 0.4 give Qts 0.3515.
INSTANTIATE_TEST_SUITE_P(
    Datasheets, QtsMismatch,
    ::testing::Values(MismatchCase{"Matching", 0.35f, 2.9f, 0.4f, nullptr},
                      MismatchCase{"TwoAndAHalfPercentHigh", 0.36f, 2.9f, 0.4f, nullptr},
                      MismatchCase{"EightPercentHigh", 0.38f, 2.9f, 0.4f,
                                   "Qts stämmer inte med Qms och Qes: 0,38 mot 0,35."},
                      MismatchCase{"FivePercentLow", 0.334f, 2.9f, 0.4f,
                                   "Qts stämmer inte med Qms och Qes: 0,33 mot 0,35."},
                      MismatchCase{"QtsNotGiven", 0, 2.9f, 0.4f, nullptr},
                      MismatchCase{"QmsNotGiven", 0.5f, 0, 0.4f, nullptr},
                      MismatchCase{"QesNotGiven", 0.5f, 2.9f, 0, nullptr},
                      MismatchCase{"NegativeQes", 0.5f, 2.9f, -0.4f, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavelo
