/*
 * Checks bandpassTuningsInOrder, which accepts a rear and front tuning only when each lies on the
 * proper side of the other rounded to a whole number. It also checks keepBandpassTuningsInOrder,
 * which lowers the rear tuning of a bandpass 2 design whose pair fails that test and leaves other
 * box types alone.
 */
#include "core/tuningorder.h"

#include <gtest/gtest.h>

namespace kavelo {
namespace {

// A pair is in order when both tuning fields accept it: each is limited by
// the other rounded to a whole number.
TEST(TuningOrderTest, BothFieldsAcceptThePair) {
    struct Case {
        const char* name;
        float low, high;
        bool inOrder;
    } cases[] = {
        {"30 under 80", 30, 80, true},
        {"79 under 80", 79, 80, true},
        {"79,4 under 80", 79.4f, 80, true},
        {"79,6 under 80: 80 is not above 80", 79.6f, 80, false},
        {"79,5 under 80: rounds away to 80", 79.5f, 80, false},
        {"80,4 under 80,6", 80.4f, 80.6f, true},
        {"80,8 over 80,6: under 81 all the same", 80.8f, 80.6f, false},
        {"30 under 30,4: not under 30", 30, 30.4f, false},
        {"30 under 30,6", 30, 30.6f, true},
        {"equal", 50, 50, false},
        {"high 0", 30, 0, false},
        {"low 0", 0, 80, true},
    };
    for (const Case& c : cases) {
        // Worked: 80,4 and 80,6 pass because 80,4 is under 81 and 80,6 is above 80; 30 and 30,4
        // fail because 30 is not under 30.
        EXPECT_EQ(bandpassTuningsInOrder(c.low, c.high), c.inOrder) << c.name;
    }
}

TEST(TuningOrderTest, OnlyBandpass2OutOfOrderIsMended) {
    struct Case {
        const char* name;
        std::int16_t boxType;
        float low, high;
        float lowAfter;
    } cases[] = {
        {"bandpass 2, 90 over 80", kBandpass2Box, 90, 80, 79},
        {"bandpass 2, 79,6 under 80", kBandpass2Box, 79.6f, 80, 79},
        {"bandpass 2, 80,8 over 80,6", kBandpass2Box, 80.8f, 80.6f, 79.6f},
        {"bandpass 2, in order", kBandpass2Box, 30, 80, 30},
        {"bandpass 1 keeps what type 2 would mend", kBandpass1Box, 90, 80, 90},
        {"bass reflex", kBassReflexBox, 90, 80, 90},
    };
    for (const Case& c : cases) {
        // A default design with only the box type and the two tunings set.
        Design d;
        d.boxType = c.boxType;
        d.rearTuning = c.low;
        d.frontTuning = c.high;
        keepBandpassTuningsInOrder(d);
        // In each mended case the rear tuning becomes the front tuning less 1, so 80 gives 79 and
        // 80,6 gives 79,6. A float comparison is used because 80,6 − 1 need not be exactly 79,6.
        EXPECT_FLOAT_EQ(d.rearTuning, c.lowAfter) << c.name;
        EXPECT_EQ(d.frontTuning, c.high) << c.name;
        if (c.boxType == kBandpass2Box) {
            EXPECT_TRUE(bandpassTuningsInOrder(d.rearTuning, d.frontTuning)) << c.name;
        }
    }
}

}  // namespace
}  // namespace kavelo
