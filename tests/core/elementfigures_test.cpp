/*
 * Tests the element figures. baseQ gives the total Q either from the file's Qts or from Qms and
 * Qes. correctedQts raises Qes by the series resistance as (Re + R1) / Re, recombines it with Qms,
 * and rounds to two decimals. efficiencyFigures and wholeSensitivityDb give the efficiency and
 * sensitivity shown, and the parameterised suite checks the texts under both separators.
 */
#include "core/elementfigures.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numbertext.h"

namespace kavelo {
namespace {

TEST(ElementFiguresTest, TheElementsTotalQ) {
    struct Case {
        const char* name;
        bool useQmsQes;
        double qms, qes, qtsFile;
        std::optional<double> q;  // nothing: cannot be computed
    } cases[] = {
        {"file Qts", false, 0, 0, 0.4, 0.4},
        {"Qms 4 and Qes 0,4", true, 4, 0.4, 0.9, 4 * 0.4 / 4.4},
        {"Qes missing", true, 4, 0, 0.4, std::nullopt},
        {"Qms missing", true, 0, 0.4, 0.4, std::nullopt},
        {"Qms negative", true, -4, 0.4, 0.4, std::nullopt},
    };
    for (const auto& c : cases) {
        // With useQmsQes the total is Qms × Qes / (Qms + Qes), for example 4 × 0,4 / 4,4 = 0,3636.
        // It fails when either factor is 0 or negative.
        const auto q = baseQ(ElementQ{c.useQmsQes, c.qms, c.qes, c.qtsFile});
        ASSERT_EQ(q.ok(), c.q.has_value()) << c.name;
        if (c.q) {
            EXPECT_DOUBLE_EQ(q.value(), *c.q) << c.name;
        }
    }
}

TEST(ElementFiguresTest, TheQtsCorrectedForTheSeriesResistance) {
    const ElementQ qtsAlone{false, 0, 0, 0.4};
    const ElementQ qmsQes{true, 4, 0.4, 0.9};  // the file's Qts is not used
    struct Case {
        const char* name;
        ElementQ q;
        double re, seriesRes;
        std::optional<double> corrected;
        int error;  // when it cannot be computed
    } cases[] = {
        // 0.4 × 6.6 / 6 = 0.44
        {"Qts 0,4, Re 6, R1 0,6", qtsAlone, 6, 0.6, 0.44, 0},
        // Qes' = 0.4 × 7.2 / 6 = 0.48, Qts' = 4 × 0.48 / 4.48 = 0.4286 (the
        // total Q scaled would give 0.3636 × 1.2 = 0.4364)
        {"Qms 4 and Qes 0,4, Re 6, R1 1,2", qmsQes, 6, 1.2, 0.43, 0},
        // Qes' = 0.8, Qts' = 3.2 / 4.8 = 0.6667 (scaled: 0.7273)
        {"Qms 4 and Qes 0,4, R1 = Re", qmsQes, 6, 6, 0.67, 0},
        {"no series resistance: rounded", {false, 0, 0, 0.35152}, 5.6, 0, 0.35, 0},
        {"Qms and Qes, no series resistance", qmsQes, 6, 0, 0.36, 0},
        {"Qes missing", {true, 4, 0, 0.4}, 6, 0.6, std::nullopt, 5},
        {"Re 0", qtsAlone, 0, 0.6, std::nullopt, 11},
        {"Re negative", qtsAlone, -6, 0.6, std::nullopt, 5},
        {"R1 negative", qmsQes, 6, -6.1, std::nullopt, 5},
        {"beyond a single", {false, 0, 0, 1e30}, 1e-20, 1, std::nullopt, 6},
    };
    // Expected results are rounded to two decimals: 0,4286 gives 0,43 and 0,35152 gives 0,35.
    // Failures carry numbers 5, 6 or 11 as listed.
    for (const auto& c : cases) {
        const auto corrected = correctedQts(c.q, c.re, c.seriesRes);
        ASSERT_EQ(corrected.ok(), c.corrected.has_value()) << c.name;
        if (c.corrected) {
            EXPECT_DOUBLE_EQ(corrected.value(), *c.corrected) << c.name;
        } else {
            EXPECT_EQ(corrected.error().number, c.error) << c.name;
        }
    }
}

TEST(ElementFiguresTest, TheDesignsCorrectedQts) {
    Design d;
    d.elemQtsFile = 0.4f;
    d.elemQms = 4;
    d.elemQes = 0.4f;
    d.elemRe = 6;
    d.seriesRes = 1.2f;
    d.useQmsQes = kTrue;
    // Qes' = 0,4 × 7,2 / 6 = 0,48, and 4 × 0,48 / 4,48 = 0,4286, which rounds to 0,43.
    EXPECT_DOUBLE_EQ(correctedQts(d).value(), 0.43);  // from Qms and Qes
    d.useQmsQes = kFalse;
    EXPECT_DOUBLE_EQ(correctedQts(d).value(), 0.48);  // 0.4 × 7.2 / 6
    d.elemRe = 0;
    EXPECT_FALSE(correctedQts(d).ok());
}

// Each test runs once with ',' and once with '.'. TearDown restores ',' so tests that follow still
// see a comma.
class EfficiencyTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { setDecimalSeparator(GetParam()); }
    void TearDown() override { setDecimalSeparator(','); }
};

INSTANTIATE_TEST_SUITE_P(Separators, EfficiencyTest, ::testing::Values(',', '.'),
                         [](const auto& info) {
                             // The instances are named Comma and Point instead of by index.
                             return std::string(info.param == ',' ? "Comma" : "Point");
                         });

TEST_P(EfficiencyTest, AsTheElementWindowsShowIt) {
    struct Case {
        const char* name;
        float fs, vas, qes;
        const char* efficiency;  // written with ","
        const char* sensitivity;
    } cases[] = {
        // 4π² × 30³ × 100 / (344³ × 0.4) / 10 = 0.6546 → 0,65 %;
        // 112 + 10 × log10(0.0065) = 90.13 dB
        {"Fs 30, Vas 100, Qes 0,4", 30, 100, 0.4f, "0,65", "90,1"},
        // 0.348 → 0,35 %; 112 + 10 × log10(0.0035) = 87.44 dB
        {"Fs 28,5, Vas 62, Qes 0,4", 28.5f, 62, 0.4f, "0,35", "87,4"},
        // 4π² × 22³ × 257 / (344³ × 0.42) / 10 = 0.632 %; 89.99 dB, and "#.#" always writes
        // the separator
        {"Fs 22, Vas 257, Qes 0,42", 22, 257, 0.42f, "0,63", "90"},
        {"Qes 0", 28.5f, 62, 0, "---", "---"},
        {"efficiency rounds to 0", 28.5f, 62, 1000, "---", "---"},
        {"Qes negative: no logarithm", 28.5f, 62, -0.4f, "---", "---"},
        {"beyond a single", 400, 1e30f, 1e-30f, "---", "---"},
    };
    // Rewrites the commas of an expected text to the current separator; "---" passes through
    // unchanged.
    const auto sv = [](std::string text) {
        for (char& ch : text) {
            ch = ch == ',' ? decimalSeparator() : ch;
        }
        return text;
    };
    for (const auto& c : cases) {
        const EfficiencyFigures f = efficiencyFigures(c.fs, c.vas, c.qes);
        EXPECT_EQ(f.efficiencyText, sv(c.efficiency)) << c.name;
        EXPECT_EQ(f.sensitivityText, sv(c.sensitivity)) << c.name;
        // A number is present exactly when the text is not "---".
        EXPECT_EQ(f.efficiencyPercent.has_value(), std::string(c.efficiency) != "---") << c.name;
    }
    // The numbers beside the texts: the rounded efficiency, the sensitivity
    // computed from it.
    const EfficiencyFigures f = efficiencyFigures(30, 100, 0.4f);
    EXPECT_DOUBLE_EQ(*f.efficiencyPercent, 0.65);
    // The sensitivity comes from the rounded 0,65 %, that is 0,0065, not from 0,6546.
    EXPECT_DOUBLE_EQ(*f.sensitivityDb, 112 + 10 * std::log10(0.0065));
}

TEST(ElementFiguresTest, TheDiagramsWholeSensitivity) {
    Design d;
    d.elemFs = 22;
    d.elemVas = 257;
    d.elemQes = 0.42f;
    // 89,99 dB rounds to a whole 90, as does 90,13 below. Without an efficiency there is no value.
    EXPECT_EQ(wholeSensitivityDb(d), 90);
    d.elemFs = 30;
    d.elemVas = 100;
    d.elemQes = 0.4f;
    EXPECT_EQ(wholeSensitivityDb(d), 90);  // 90.13
    d.elemQes = 0;
    EXPECT_EQ(wholeSensitivityDb(d), std::nullopt);
    d.elemQes = 1000;  // the efficiency rounds to nothing
    EXPECT_EQ(wholeSensitivityDb(d), std::nullopt);
}

}  // namespace
}  // namespace kavelo
