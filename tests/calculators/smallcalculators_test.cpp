/*
 * Tests the small calculators as plain functions: dB difference between two powers, coil winding,
 * equivalent driver size, wavelength and sound delay. Each returns a result that is either ok with
 * a value, or carries an error number. Shown texts come from formatPattern or delayText under a
 * comma separator, so the expected strings test both the arithmetic and the rounding.
 */
#include "calculators/smallcalculators.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/numbertext.h"

namespace kavelo {
namespace {

class SmallCalculatorsTest : public ::testing::Test {
protected:
    // All expected texts use a comma for decimals.
    void SetUp() override { setDecimalSeparator(','); }
};

TEST_F(SmallCalculatorsTest, PowerDifference) {
    struct Case {
        float small, large;
        const char* text;
    } cases[] = {
        {160, 320, "3"}, {100, 1000, "10"}, {320, 160, "-3"}, {1, 1, "0"}, {0.5f, 10000, "43"},
    };
    for (const auto& c : cases) {
        const auto db = powerDifferenceDb(c.small, c.large);
        ASSERT_TRUE(db.ok()) << c.small << " " << c.large;
        EXPECT_EQ(formatPattern(db.value(), "#.#"), c.text) << c.small << " " << c.large;
    }
    EXPECT_NEAR(powerDifferenceDb(160, 320).value(), 3.0103, 1e-4);
}

TEST_F(SmallCalculatorsTest, PowerDifferenceFailures) {
    struct Case {
        const char* name;
        float small, large;
        int error;
    } cases[] = {
        {"no small power", 0, 320, 11},
        {"no large power", 160, 0, 5},
        {"a negative power", -160, 320, 5},
        {"a quotient beyond a single", 1e-30f, 1e30f, 6},
    };
    for (const auto& c : cases) {
        const auto db = powerDifferenceDb(c.small, c.large);
        ASSERT_FALSE(db.ok()) << c.name;
        EXPECT_EQ(db.error().number, c.error) << c.name;
    }
}

TEST_F(SmallCalculatorsTest, CoilOfOneMillihenryAtHalfAnOhm) {
    const auto coil = coilWinding(1, 0.5f);
    ASSERT_TRUE(coil.ok());
    // √2000 × 0.34 = 44.72 × 0.34 = 15.21 mm.
    EXPECT_NEAR(coil.value().lengthMm, std::sqrt(2000.0) * 0.34, 1e-9);
    EXPECT_EQ(formatPattern(coil.value().lengthMm, "#.##"), "15,21");
    EXPECT_EQ(formatPattern(coil.value().innerDiameterMm, "#.##"), "30,41");
    EXPECT_EQ(formatPattern(coil.value().turns, "#.##"), "161,38");
    EXPECT_EQ(formatPattern(coil.value().wireDiameterMm, "#.##"), "1,01");
}

TEST_F(SmallCalculatorsTest, CoilFailures) {
    struct Case {
        const char* name;
        float mh, ohm;
    } cases[] = {
        {"no inductance", 0, 0.5f},
        {"no resistance", 1, 0},
        {"a negative inductance", -1, 0.5f},
        {"a negative resistance", 1, -0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(coilWinding(c.mh, c.ohm).ok()) << c.name;
    }
}

TEST_F(SmallCalculatorsTest, EquivalentDriverSize) {
    struct Case {
        float count, size, equivalent;
        const char* text;
    } cases[] = {
        {2, 8, 1, "11,3"},
        {3, 10, 1, "17,3"},
        {1, 15, 3, "8,7"},
        {4, 0, 1, "0"},
    };
    for (const auto& c : cases) {
        const auto size = equivalentDriverSize(c.count, c.size, c.equivalent);
        ASSERT_TRUE(size.ok()) << c.text;
        EXPECT_EQ(formatPattern(size.value(), "#.#"), c.text);
    }
    for (float bad : {0.0f, -1.0f}) {
        EXPECT_FALSE(equivalentDriverSize(bad, 8, 1).ok()) << bad;
        EXPECT_FALSE(equivalentDriverSize(2, 8, bad).ok()) << bad;
    }
}

TEST_F(SmallCalculatorsTest, Wavelength) {
    struct Case {
        float hz;
        const char* text;
    } cases[] = {{50, "6,88"}, {20, "17,2"}, {20000, "0,02"}, {344, "1"}};
    for (const auto& c : cases) {
        const auto metres = wavelength(c.hz);
        ASSERT_TRUE(metres.ok()) << c.hz;
        EXPECT_EQ(formatPattern(metres.value(), "#.##"), c.text) << c.hz;
    }
    EXPECT_FLOAT_EQ(wavelength(50).value(), 6.88f);
    ASSERT_FALSE(wavelength(0).ok());
    EXPECT_EQ(wavelength(0).error().number, 11);
    // 344 / 1e-40 overflows float, so this fails.
    EXPECT_FALSE(wavelength(1e-40f).ok());
}

TEST_F(SmallCalculatorsTest, DelayInMicroseconds) {
    struct Case {
        float cm;
        const char* text;
    } cases[] = {{8, "232"}, {100, "2903"}, {0, "0"}, {-8, "-232"}};
    for (const auto& c : cases) {
        const auto us = soundDelay(c.cm);
        ASSERT_TRUE(us.ok()) << c.cm;
        EXPECT_EQ(delayText(us.value()), c.text) << c.cm;
    }
    EXPECT_NEAR(soundDelay(8).value(), 8 / 2.54 / 13560 * 1e6, 1e-9);
    EXPECT_FALSE(soundDelay(std::numeric_limits<float>::infinity()).ok());
}

}  // namespace
}  // namespace kavelo
