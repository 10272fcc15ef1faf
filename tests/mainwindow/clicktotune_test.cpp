/*
 * Tests clickToTune, which takes a click in the response diagram as frequency text, level text and
 * button, plus the other tuning's text. It returns the tuning field and value to set, a message
 * refusing the click, or a request to mark the tunings after recalculation. The fixture gives each
 * test a comma decimal separator and a bass reflex design with box, front and rear tunings of 40,
 * 80 and 40, which the tests adjust. The file also tests tuningMarkers and RecentElements.
 */
#include "mainwindow/clicktotune.h"

#include <gtest/gtest.h>

#include "core/numbertext.h"

namespace kavelo {
namespace {

class ClickToTuneTest : public ::testing::Test {
protected:
    // With ',' as separator, "38,2" parses as 38.2, so the texts in these tests use commas.
    void SetUp() override {
        setDecimalSeparator(',');
        d.boxType = kBassReflexBox;
        d.boxTuning = 40;
        d.frontTuning = 80;
        d.rearTuning = 40;
    }
    Design d;
};

// Only levels strictly within 2 dB of zero count: ±1,9 passes and ±2 does not. A level that is not
// a number is ignored silently, with no message.
TEST_F(ClickToTuneTest, OnlyClicksNearZeroDecibelCount) {
    for (const char* level : {"2", "-2", "2,5", "-10", "abc"}) {
        const auto out = clickToTune(d, "38,2", level, ClickButton::Left, "");
        EXPECT_FALSE(out.field.has_value()) << level;
        EXPECT_FALSE(out.message.has_value()) << level;
    }
    EXPECT_TRUE(clickToTune(d, "38,2", "1,9", ClickButton::Left, "").field.has_value());
    EXPECT_TRUE(clickToTune(d, "38,2", "-1,9", ClickButton::Left, "").field.has_value());
}

// Reflex takes 120,9 but not 121 or 5, and bandpass 1 takes 179 but not 180. In bandpass 2 a left
// click must lie below the high tuning 80 and a right click above the low tuning 40, with each
// bound itself refused.
TEST_F(ClickToTuneTest, LimitsByBoxTypeAndButton) {
    struct Case {
        const char* name;
        std::int16_t boxType;
        ClickButton button;
        const char* frequency;
        std::optional<TuningField> field;  // nothing: refused
    } cases[] = {
        {"reflex in range", kBassReflexBox, ClickButton::Left, "38,2", TuningField::BoxTuning},
        {"reflex at 121", kBassReflexBox, ClickButton::Right, "121", std::nullopt},
        {"reflex just below 121", kBassReflexBox, ClickButton::Left, "120,9",
         TuningField::BoxTuning},
        {"reflex at 5", kBassReflexBox, ClickButton::Left, "5", std::nullopt},
        {"bandpass 1 at 179", kBandpass1Box, ClickButton::Right, "179", TuningField::FrontTuning},
        {"bandpass 1 at 180", kBandpass1Box, ClickButton::Left, "180", std::nullopt},
        {"bandpass 2 left below high", kBandpass2Box, ClickButton::Left, "60",
         TuningField::RearTuning},
        {"bandpass 2 left above high", kBandpass2Box, ClickButton::Left, "85", std::nullopt},
        {"bandpass 2 left at high", kBandpass2Box, ClickButton::Left, "80", std::nullopt},
        {"bandpass 2 right above low", kBandpass2Box, ClickButton::Right, "90",
         TuningField::FrontTuning},
        {"bandpass 2 right below low", kBandpass2Box, ClickButton::Right, "35", std::nullopt},
        {"bandpass 2 right at low", kBandpass2Box, ClickButton::Right, "40", std::nullopt},
    };
    for (const auto& c : cases) {
        d.boxType = c.boxType;
        const auto out = clickToTune(d, c.frequency, "0", c.button, "40");
        EXPECT_EQ(out.field, c.field) << c.name;
        // An accepted click keeps the frequency text as typed and its parsed value. A refused one
        // yields the "är ett orimligt värde!" (an unreasonable value) message built from the same
        // text.
        if (c.field) {
            EXPECT_EQ(out.text, c.frequency) << c.name;
            EXPECT_FLOAT_EQ(out.value, static_cast<float>(*parseNumber(c.frequency))) << c.name;
        } else {
            EXPECT_EQ(out.message, std::string(c.frequency) + " är ett orimligt värde!") << c.name;
        }
    }
}

// The two buttons of a bandpass type 2 box keep the low tuning below the
// high one, as the box window's fields accept them: a right click near
// 79,5 Hz and then a left click near 79,9 Hz (under 80, the high tuning
// rounded) must not leave the low tuning above the high one.
TEST_F(ClickToTuneTest, Bandpass2ButtonsKeepTheTuningsInOrder) {
    d.boxType = kBandpass2Box;
    d.rearTuning = 30;
    d.frontTuning = 80;
    const auto right = clickToTune(d, "79,5", "0", ClickButton::Right, "30");
    ASSERT_EQ(right.field, TuningField::FrontTuning);
    // The accepted high tuning, 79,5, is stored, so the next left click is checked against it.
    d.frontTuning = right.value;

    const auto left = clickToTune(d, "79,9", "0", ClickButton::Left, "30");
    // 79,9 lies under 80, the high tuning rounded, but above 79,5, so it is refused; 79,4, under
    // 79,5, is accepted.
    EXPECT_FALSE(left.field.has_value());
    EXPECT_EQ(left.message, "79,9 är ett orimligt värde!");
    const auto leftUnder = clickToTune(d, "79,4", "0", ClickButton::Left, "30");
    EXPECT_EQ(leftUnder.field, TuningField::RearTuning);

    // From the other side: low 79,6 under high 85, then a right click at 80.
    d.rearTuning = 79.6f;
    d.frontTuning = 85;
    // With the low tuning at 79,6, a right click at 80 is refused although 80 exceeds 79,6, while
    // 80,4 is accepted.
    const auto high80 = clickToTune(d, "80", "0", ClickButton::Right, "79,6");
    EXPECT_EQ(high80.message, "80 är ett orimligt värde!");
    const auto high804 = clickToTune(d, "80,4", "0", ClickButton::Right, "79,6");
    EXPECT_EQ(high804.field, TuningField::FrontTuning);
}

TEST_F(ClickToTuneTest, ClosedBoxAndOtherButtons) {
    d.boxType = kClosedBox;
    const auto closed = clickToTune(d, "38", "0", ClickButton::Left, "");
    // A closed box has no tuning to set: no field, no message and no marker request.
    EXPECT_FALSE(closed.field || closed.message || closed.markAfterRecalculation);

    d.boxType = kBandpass2Box;
    const auto middle = clickToTune(d, "38", "0", ClickButton::Other, "40");
    EXPECT_FALSE(middle.field.has_value());
    // Any other button only asks for the marks after recalculation. For bandpass 2 the markers are
    // front 80 first, then rear 40, each as frequency and label.
    EXPECT_TRUE(middle.markAfterRecalculation);
    EXPECT_EQ(tuningMarkers(d), (std::vector<TuningMarker>{{80, "80"}, {40, "40"}}));
}

TEST_F(ClickToTuneTest, NotANumber) {
    const auto out = clickToTune(d, "x", "0", ClickButton::Left, "");
    EXPECT_EQ(out.message, "x är inget tal!");
}

// add puts the newest first, keeps four, and does not merge repeats. Of five adds, the oldest,
// a.elm, falls off and b.elm appears twice.
TEST(RecentElementsTest, NewestFirstFourAtMostDuplicatesKept) {
    RecentElements recent;
    for (const char* p : {"a.elm", "b.elm", "b.elm", "c.elm", "d.elm"}) {
        recent.add(p);
    }
    EXPECT_EQ(recent.entries(), (std::vector<std::string>{"d.elm", "c.elm", "b.elm", "b.elm"}));
}

}  // namespace
}  // namespace kavelo
