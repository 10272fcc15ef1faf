/*
 * Checks the error catalogue and CheckedMath. Catalogue codes render as "[number] text" and errno
 * values map to catalogue numbers. CheckedMath keeps only its first failure while still returning
 * finite values, so the arithmetic after a failure can carry on.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

namespace kavelo {
namespace {

TEST(ErrorsTest, CatalogueAndSystemErrors) {
    EXPECT_EQ(makeError(ErrorCode::DivisionByZero).bracketed(), "[11] Division med noll");
    EXPECT_EQ(errorFromErrno(ENOENT).number, 53);
    EXPECT_EQ(errorFromErrno(EACCES).description, "Åtkomst nekad");
    EXPECT_EQ(errorFromErrno(ENOSPC).number, 61);
    EXPECT_EQ(errorFromErrno(ENOTDIR).number, 76);
    EXPECT_EQ(errorFromErrno(EINVAL).number, 75);
}

TEST(CheckedMathTest, RemembersTheFirstFailureAndNeverYieldsInfOrNan) {
    struct Case {
        const char* name;
        double (*run)(CheckedMath&);
        int number;
    } cases[] = {
        {"zero divisor", [](CheckedMath& m) { return m.div(1, 0); }, 11},
        {"log of zero", [](CheckedMath& m) { return m.log10(0); }, 5},
        {"log of negative", [](CheckedMath& m) { return m.log10(-1); }, 5},
        {"decibels of zero", [](CheckedMath& m) { return m.decibels(0); }, 5},
        {"root of negative", [](CheckedMath& m) { return m.sqrt(-4); }, 5},
        {"fractional power of negative", [](CheckedMath& m) { return m.pow(-2, 0.32); }, 5},
        {"overflow", [](CheckedMath& m) { return m.finite(1e308 * 10); }, 6},
        {"first failure wins", [](CheckedMath& m) { return m.div(1, 0) + m.log10(-1); }, 11},
    };
    // Each case gets a fresh CheckedMath, so a failure from an earlier case cannot take the
    // first-failure slot of the next one.
    for (const auto& c : cases) {
        CheckedMath m;
        const double v = c.run(m);
        ASSERT_TRUE(m.failed()) << c.name;
        // In "first failure wins", the division error 11 stays recorded even though the later
        // log10(-1) would give 5.
        EXPECT_EQ(m.error()->number, c.number) << c.name;
        EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
    CheckedMath ok;
    // 0.25 + 2 + 3 + 2 = 7.25, so div, log10, sqrt and pow each succeed on valid input.
    EXPECT_DOUBLE_EQ(ok.div(1, 4) + ok.log10(100) + ok.sqrt(9) + ok.pow(4, 0.5), 7.25);
    // decibels works as 20·log10 of its argument: 10 gives 20 and 0.5 gives about -6.0206.
    EXPECT_NEAR(ok.decibels(10), 20, 1e-12);
    EXPECT_NEAR(ok.decibels(0.5), -6.0206, 1e-4);
    EXPECT_FALSE(ok.failed());
}

}  // namespace
}  // namespace kavelo
