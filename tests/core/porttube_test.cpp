/*
 * Checks the port tube helpers. portLength turns a box volume, tuning, port diameter, port count
 * and end-correction factor into a display length with an optional warning, or flags a zero input.
 * The other helpers give port area, diameter from area, air speed and an end-correction index. The
 * fixture sets ',' because results are compared as display texts.
 */
#include "core/porttube.h"

#include <gtest/gtest.h>

#include "core/numbertext.h"

namespace kavelo {
namespace {

class PortTubeTest : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(','); }
};

TEST_F(PortTubeTest, LengthAndWarnings) {
    struct Case {
        const char* name;
        double volume, tuning, diameter, count, k;
        const char* text;
        const char* warning;
    } cases[] = {
        {"50 l, 40 Hz, one 10 cm port", 50, 40, 10, 1, 0.732, "22,3", ""},
        {"two 10 cm ports", 50, 40, 10, 2, 0.732, "48,9", ""},
        {"20 Hz: too long", 50, 20, 10, 1, 0.732, "111,3", kTooLongText},
        {"front chamber 30 l at 80 Hz", 30, 80, 10, 1, 0.732, "5", ""},
        {"rear chamber 60 l at 30 Hz", 60, 30, 10, 1, 0.732, "36,6", ""},
        {"500 l at 40 Hz: too short", 500, 40, 10, 1, 0.732, "-4,4", kTooShortText},
        {"two open ends", 50, 40, 10, 1, 0.614, "23,5", ""},
    };
    // A second port more than doubles the length (22,3 → 48,9). A 500 l box yields a negative
    // length that is still shown, with the too-short warning. The factor 0.614 gives a longer tube
    // than 0.732.
    for (const Case& c : cases) {
        const PortLengthResult r = portLength(c.volume, c.tuning, c.diameter, c.count, c.k);
        ASSERT_TRUE(r.length) << c.name;
        EXPECT_EQ(r.length->text, c.text) << c.name;
        EXPECT_EQ(r.length->warning, c.warning) << c.name;
    }
}

TEST_F(PortTubeTest, AZeroValueGivesNoLength) {
    // Volume, tuning, diameter and count are each zeroed in turn. Any one of them gives zeroValue
    // and no length.
    for (int zero = 0; zero < 4; ++zero) {
        double v[4] = {50, 40, 10, 1};
        v[zero] = 0;
        const PortLengthResult r = portLength(v[0], v[1], v[2], v[3], 0.732);
        EXPECT_TRUE(r.zeroValue) << zero;
        EXPECT_FALSE(r.length) << zero;
    }
}

TEST_F(PortTubeTest, AreaAndDiameter) {
    // Area is count × π × (d/2)², so one 10 cm port gives 78,54 cm². Diameter from area is rounded
    // to two decimals, so 100 cm² gives 11.28.
    EXPECT_EQ(portAreaText(1, 10), "78,54");
    EXPECT_EQ(portAreaText(2, 10), "157,08");
    EXPECT_EQ(portDiameterFromArea(100, 1).value(), 11.28);
    EXPECT_EQ(portDiameterFromArea(157.08, 2).value(), 10);
    // A port count of zero gives no diameter.
    EXPECT_FALSE(portDiameterFromArea(100, 0));
}

TEST_F(PortTubeTest, AirSpeedSentence) {
    const auto s = airSpeed({30, 100, 0.4}, 50, 10, 1, 40);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.value().percent, 5.01);
    EXPECT_EQ(s.value().metresPerSecond, 17.23);
    EXPECT_EQ(airSpeedText(s.value(), 40, "50"),
              "5,01 %   el.  17,23 m/s  vid 40 Hz med 50 watt inmatad effekt.");
    EXPECT_EQ(airSpeedText(std::nullopt, 40, "50"), "Ej beräknat");
    // A zero third member of the first argument gives no air speed.
    EXPECT_FALSE(airSpeed({30, 100, 0}, 50, 10, 1, 40));
}

TEST_F(PortTubeTest, EndCorrectionOfAFactor) {
    EXPECT_EQ(endCorrectionIndex(0.614f), 1);
    EXPECT_EQ(endCorrectionIndex(0.85f), 2);
    // Only factors that match a known end correction give an index; 0.7 matches none.
    EXPECT_FALSE(endCorrectionIndex(0.7f));
}

}  // namespace
}  // namespace kavelo
