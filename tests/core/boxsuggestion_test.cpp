/*
 * Tests the box suggestions computed from a SuggestionElement of Fs, Vas, Qts, element count and
 * isobaric flag. closedSuggestion, reflexSuggestion, bandpass1Suggestion and bandpass2Suggestion
 * each return a result that fails when no suggestion exists. Volumes and tunings are stored as
 * their shown text read back, so the numbers and suggestionText agree. isPlausible flags bandpass
 * results that cannot be built. suggestionRefusal decides from the box type and a float Qts
 * whether the window refuses to open.
 */
#include "core/boxsuggestion.h"

#include <gtest/gtest.h>

#include "core/numbertext.h"

namespace kavelo {
namespace {

// Defaults to one element that is not isobaric.
SuggestionElement element(double fs, double vas, double qts, int n = 1, bool isobaric = false) {
    return {fs, vas, qts, n, isobaric};
}

class SuggestionTest : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(','); }
};

TEST_F(SuggestionTest, ClosedAndBassReflexFromTheElement) {
    struct Case {
        const char* name;
        bool reflex;
        SuggestionElement e;
        const char* volume;
        const char* tuning;
    } cases[] = {
        {"closed, Vas 100, Qts 0,4", false, element(30, 100, 0.4), "39,2", nullptr},
        {"closed, two elements", false, element(30, 100, 0.4, 2), "78,5", nullptr},
        {"closed, two isobaric", false, element(30, 100, 0.4, 2, true), "39,2", nullptr},
        {"reflex, Fs 30, Vas 100, Qts 0,4", true, element(30, 100, 0.4), "97,8", "30,2"},
        {"reflex, isobaric", true, element(30, 100, 0.4, 1, true), "48,9", "30,2"},
        {"reflex, three elements", true, element(30, 100, 0.4, 3), "293,3", "30,2"},
    };
    // Two elements double the volume (78,5 against 39,2). Two isobaric elements keep a single
    // element's volume, and one isobaric reflex halves it to 48,9. Three reflex elements give
    // 293,3. The reflex tuning stays 30,2 throughout.
    for (const Case& c : cases) {
        const auto s = c.reflex ? reflexSuggestion(c.e) : closedSuggestion(c.e);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(suggestionText(s.value().volumeLitres), c.volume) << c.name;
        // The stored value is the shown text read back.
        EXPECT_EQ(s.value().volumeLitres, *parseNumber(c.volume)) << c.name;
        EXPECT_EQ(s.value().tuningHz.has_value(), c.tuning != nullptr) << c.name;
        if (c.tuning) {
            EXPECT_EQ(suggestionText(*s.value().tuningHz), c.tuning) << c.name;
        }
    }
}

// Qts of 0,707 and above is refused, as is 0; 0,7 still gets a suggestion.
TEST_F(SuggestionTest, ClosedBoxNeedsQtsBelow0707) {
    for (double qts : {0.707, 0.8, 0.0}) {
        EXPECT_FALSE(closedSuggestion(element(30, 100, qts))) << qts;
    }
    EXPECT_TRUE(closedSuggestion(element(30, 100, 0.7)));
}

// A 0 dB deviation is looked up by name. The goal picks whether the lower frequency or the gain
// drives the result, and the last argument is the gain, 14 being the high one below.
TEST_F(SuggestionTest, Bandpass1FromLowerFrequencyOrGain) {
    const Deviation flat = *deviationNamed("0.00 dB");
    const auto byFrequency =
        bandpass1Suggestion(element(30, 100, 0.4), flat, Bandpass1Goal::LowerFrequency, 30, 0);
    ASSERT_TRUE(byFrequency);
    const BandpassSuggestion& f = byFrequency.value();
    EXPECT_NEAR(f.rearQ, 0.6695, 5e-5);
    EXPECT_EQ(suggestionText(f.highTuningHz), "50,2");
    EXPECT_EQ(suggestionText(f.frontVolumeLitres), "31,4");
    EXPECT_EQ(suggestionText(f.rearVolumeLitres), "55,5");
    // Bandpass 1 has no low tuning; only bandpass 2 returns one.
    EXPECT_FALSE(f.lowTuningHz);

    const auto byGain =
        bandpass1Suggestion(element(30, 100, 0.4), flat, Bandpass1Goal::Gain, 30, 0);
    ASSERT_TRUE(byGain);
    const BandpassSuggestion& g = byGain.value();
    EXPECT_NEAR(g.rearQ, 0.7143, 5e-5);
    EXPECT_NEAR(g.lowerFrequencyHz, 32.98, 5e-3);
    EXPECT_EQ(suggestionText(g.highTuningHz), "53,6");
    EXPECT_EQ(suggestionText(g.rearVolumeLitres), "45,7");
    EXPECT_TRUE(isPlausible(g));

    // A high gain asks a small element for a rear chamber below one litre.
    const auto loud = bandpass1Suggestion(element(30, 5, 0.4), flat, Bandpass1Goal::Gain, 30, 14);
    ASSERT_TRUE(loud);
    EXPECT_FALSE(isPlausible(loud.value()));
    // Qts 0 computes nothing.
    EXPECT_FALSE(bandpass1Suggestion(element(30, 100, 0), flat, Bandpass1Goal::Gain, 30, 0));
}

// Table rows run from Qts 0,18 to 0,31. Qts is rounded to two decimals first, so 0,254 finds row
// 0,25 and 0,174999 falls to 0,17, outside the table.
TEST_F(SuggestionTest, Bandpass2FromTheTable) {
    const auto s = bandpass2Suggestion(element(30, 100, 0.25));
    ASSERT_TRUE(s);
    EXPECT_EQ(suggestionText(s.value().highTuningHz), "78,2");
    EXPECT_EQ(suggestionText(*s.value().lowTuningHz), "30");
    EXPECT_EQ(suggestionText(s.value().frontVolumeLitres), "14,2");
    EXPECT_EQ(suggestionText(s.value().rearVolumeLitres), "27");
    // Qts rounds to two decimals before the look-up; 0,31 exactly has a row.
    EXPECT_TRUE(bandpass2Suggestion(element(30, 100, 0.254)));
    // decimalValue turns the float 0,31f into the decimal 0,31, so the exact row is found.
    EXPECT_TRUE(bandpass2Suggestion(element(30, 100, decimalValue(0.31f))));
    EXPECT_TRUE(bandpass2Suggestion(element(30, 100, decimalValue(0.18f))));
    EXPECT_FALSE(bandpass2Suggestion(element(30, 100, 0.35)));
    EXPECT_FALSE(bandpass2Suggestion(element(30, 100, 0.175 - 1e-6)));
}

// Closed boxes are refused at 0,69 and 0,8 but open at 0,68. Bandpass 2 opens at 0,18 and 0,31 and
// is refused at 0,17 and 0,32. Bass reflex and bandpass 1 open even at 0,9.
TEST_F(SuggestionTest, CommandChecksCompareTheDecimalTheUserSees) {
    struct Case {
        const char* name;
        int boxType;
        float qts;
        const char* title;  // nullptr: the window opens
    } cases[] = {
        {"closed 0,69 exactly", kClosedBox, 0.69f, "För högt Q-värde"},
        {"closed 0,68", kClosedBox, 0.68f, nullptr},
        {"closed 0,8", kClosedBox, 0.8f, "För högt Q-värde"},
        {"bandpass 2 at 0,31 exactly", kBandpass2Box, 0.31f, nullptr},
        {"bandpass 2 at 0,18 exactly", kBandpass2Box, 0.18f, nullptr},
        {"bandpass 2 at 0,32", kBandpass2Box, 0.32f, "Inget förslag"},
        {"bandpass 2 at 0,17", kBandpass2Box, 0.17f, "Inget förslag"},
        {"bass reflex at 0,9", kBassReflexBox, 0.9f, nullptr},
        {"bandpass 1 at 0,9", kBandpass1Box, 0.9f, nullptr},
    };
    for (const Case& c : cases) {
        const auto refusal = suggestionRefusal(c.boxType, c.qts);
        EXPECT_EQ(refusal.has_value(), c.title != nullptr) << c.name;
        if (refusal && c.title) {
            EXPECT_EQ(refusal->title, c.title) << c.name;
        }
    }
}

}  // namespace
}  // namespace kavelo
