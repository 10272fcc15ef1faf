/*
 * Checks the volume and distance converters and the text that formatConverted makes of their
 * results. Each test converts a value and compares the texts with literal strings that use a
 * decimal comma. The fixture sets the comma before and after every test because the separator is
 * process-wide state, and one test switches it to a point.
 */
#include "calculators/unitconversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbertext.h"

namespace kavelo {
namespace {

class UnitConversionTest : public ::testing::Test {
protected:
    // A comma here makes every expected string below hold, whatever an earlier test left behind.
    void SetUp() override { setDecimalSeparator(','); }
    // Restoring the comma after FormatConvertedWritesTheZeroBeforeTheSeparator, which ends on '.',
    // keeps that test from changing the results of the tests that follow it.
    void TearDown() override { setDecimalSeparator(','); }
};

// Formats the four results by index: 0 litres, 1 gallons, 2 cubic inches, 3 cubic feet. This is
// the order of each case's expected vector.
std::vector<std::string> texts(const VolumeValues& v) {
    return {formatConverted(v[0]), formatConverted(v[1]), formatConverted(v[2]),
            formatConverted(v[3])};
}

TEST_F(UnitConversionTest, FiftyOfEachVolumeUnit) {
    struct Case {
        const char* name;
        VolumeUnit unit;
        std::vector<std::string> texts;  // litres, gallons, cubic inches, cubic feet
    } cases[] = {
        {"litres", VolumeUnit::Litres, {"50", "13,2086", "3051,187", "1,7657"}},
        {"gallons", VolumeUnit::Gallons, {"189,2706", "50", "11550", "6,684025"}},
        {"cubic inches", VolumeUnit::CubicInches, {"0,81935", "0,21645", "50", "0,028935"}},
        {"cubic feet", VolumeUnit::CubicFeet, {"1415,842", "374,026", "86400", "50"}},
    };
    for (const auto& c : cases) {
        // Every case converts the same 50, so the diagonal of the table is always "50".
        // ASSERT_TRUE ends the test at the first failure, before value() is read.
        const auto v = convertVolume(50, c.unit);
        ASSERT_TRUE(v.ok()) << c.name;
        EXPECT_EQ(texts(v.value()), c.texts) << c.name;
    }
}

TEST_F(UnitConversionTest, VolumeBeyondASingleFails) {
    // From litres the cubic-inch figure grows about 61-fold (50 l gives 3051 in³), so a value near
    // the top of the single range fails. From cubic inches every other unit is smaller, so 1e38
    // converts. Cubic feet grow again (1 ft³ is about 1728 in³) and fail.
    const auto v = convertVolume(decimalValue(1e38f), VolumeUnit::Litres);
    ASSERT_FALSE(v.ok());
    EXPECT_EQ(v.error().number, 6);
    EXPECT_TRUE(convertVolume(1e38, VolumeUnit::CubicInches).ok());
    EXPECT_FALSE(convertVolume(1e38, VolumeUnit::CubicFeet).ok());
}

TEST_F(UnitConversionTest, DistancesFromTheTypedDecimalValue) {
    struct Case {
        const char* name;
        float typed;
        DistanceUnit unit;
        const char* millimetres;
        const char* inches;
    } cases[] = {
        {"50 mm", 50, DistanceUnit::Millimetres, "50", "1,9685"},
        {"10 mm", 10, DistanceUnit::Millimetres, "10", "0,3937"},
        {"-10 mm", -10, DistanceUnit::Millimetres, "-10", "-0,3937"},
        {"8 tum", 8, DistanceUnit::Inches, "203,2", "8"},
        {"0,1 tum", 0.1f, DistanceUnit::Inches, "2,54", "0,1"},
        {"1,1 mm", 1.1f, DistanceUnit::Millimetres, "1,1", "0,043307"},
    };
    for (const auto& c : cases) {
        // Inches are millimetres / 25.4. For example 8 in gives 8 × 25.4 = 203.2 mm, and 50 mm
        // gives 1.9685 in. The negative case checks that the sign carries through both fields.
        const DistanceValues v = convertDistance(decimalValue(c.typed), c.unit);
        EXPECT_EQ(formatConverted(v.millimetres), c.millimetres) << c.name;
        EXPECT_EQ(formatConverted(v.inches), c.inches) << c.name;
    }
}

TEST_F(UnitConversionTest, FormatConvertedWritesTheZeroBeforeTheSeparator) {
    for (char separator : {',', '.'}) {
        setDecimalSeparator(separator);
        const std::string sep(1, separator);
        // Both the float and the double forms print a zero before the separator, and a minus goes
        // in front of that zero. A whole 11550 prints with no separator at all. The long double
        // shows that the digits are printed as given, not rounded to a shorter form.
        EXPECT_EQ(formatConverted(0.264172f), "0" + sep + "264172");
        EXPECT_EQ(formatConverted(-0.3937), "-0" + sep + "3937");
        EXPECT_EQ(formatConverted(2.54000003784895), "2" + sep + "54000003784895");
        EXPECT_EQ(formatConverted(11550.0f), "11550");
    }
}

}  // namespace
}  // namespace kavelo
