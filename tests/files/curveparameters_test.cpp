/*
 * Checks the two parameter columns built from a Design, the current one and the saved one, read as
 * the window shows them with a decimal comma. Each parameterised case builds one design per box
 * type from bas200 with fixed volumes and tunings. It runs saveCurve on a copy, then picks
 * currentParameterColumn or savedParameterColumn by whether the case name starts with "saved". It
 * compares the heading, the panel kind and every line. A separate test shows that a design whose
 * saved-curve values were cleared by applyCreationValues reads as a closed box with Qtc 0.
 */
#include "files/curveparameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbertext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

/// A column as the window shows it, one "label value unit" line per row.
std::vector<std::string> shown(const ParameterColumn& c) {
    // The unit is added with its space only when it is non-empty, so a row such as "Isobarik Nej"
    // gets no trailing blank.
    std::vector<std::string> lines;
    for (const ParameterRow& r : c.rows) {
        lines.push_back(r.label + " " + r.value + (r.unit.empty() ? "" : " " + r.unit));
    }
    return lines;
}

/// A design of a box type: "Bas 200", 50 l closed (Qtc 0,7), 50 l at 32 Hz,
/// or a bandpass of 30 + 20 l at 35 and 90 Hz.
Design design(int boxType, bool isobaric = false) {
    // Every volume and tuning field is set whatever the box type, so each expected column proves
    // that only the fields its type reads are shown. Isobaric also sets elemCount to 2, which the
    // isobaric cases expect as "2 par" or "2 st".
    Design d = testing::bas200();
    d.elemCount = isobaric ? 2 : 1;
    d.isobaric = isobaric ? kTrue : kFalse;
    d.boxType = static_cast<std::int16_t>(boxType);
    d.boxVolume = 50;
    d.closedQtc = 0.7f;
    d.boxTuning = 32;
    d.rearVolume = 30;
    d.frontVolume = 20;
    d.rearTuning = 35;
    d.frontTuning = 90;
    return d;
}

// The name is both the test's name and, by its "saved" prefix, the choice of column.
struct ColumnCase {
    const char* name;
    Design design;
    PrintBoxBlock panel;
    std::vector<std::string> lines;
};

class CurveParametersTest : public ::testing::TestWithParam<ColumnCase> {
protected:
    // The decimal separator is global state, so it is set before each case and every expected
    // number reads with a comma, as in "28,5".
    void SetUp() override { setDecimalSeparator(','); }
};

// These are the first four lines that every non-isobaric case with one element shares.
const std::vector<std::string> kClosedHead = {"Element: Bas 200", "Princip: Sluten",
                                              "Antal elem.: 1 st", "Isobarik Nej"};
const std::vector<std::string> kElementTail = {"Vas: 62 liter", "Fs: 28,5 Hz"};

/// A bass reflex column reads the same in both columns.
const std::vector<std::string> kBassReflexRows = {
    "Element: Bas 200", "Princip: Basreflex", "Antal elem.: 1 st",
    "Isobarik Nej",     "Lådvolym: 50 liter", "Avstämning: 32 Hz",
    "Vas: 62 liter",    "Fs: 28,5 Hz",        "Q-värde: 0,35"};

// The first vector is taken by value and returned with the second appended. The closed cases nest
// two calls: head plus volume and Qtc, then element tail plus Q.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The current design's column, and the same design saved: both columns read
// the same values, apart from the saved closed box's volume and "par".
TEST_P(CurveParametersTest, CurrentAndSavedColumns) {
    const ColumnCase& c = GetParam();
    // saveCurve always works on a copy, so the current column reads the untouched design while the
    // saved column reads what saveCurve stored.
    Design saved = c.design;
    saveCurve(saved);
    const std::string name = c.name;
    // rfind from position 0 matches only at the start, so this is a prefix test on the name.
    const bool savedCase = name.rfind("saved", 0) == 0;
    const ParameterColumn column =
        savedCase ? savedParameterColumn(saved) : currentParameterColumn(c.design);
    EXPECT_EQ(column.heading, savedCase ? "Sparade parametrar" : "Aktuella parametrar");
    EXPECT_EQ(column.panel, c.panel);
    EXPECT_EQ(shown(column), c.lines);
}

// The lambda names each instance after its case, so a failure shows, for example,
// "BoxTypes/CurveParametersTest.CurrentAndSavedColumns/saved_bandpass_1".
INSTANTIATE_TEST_SUITE_P(
    BoxTypes, CurveParametersTest,
    ::testing::Values(
        ColumnCase{"current_closed", design(kClosedBox), PrintBoxBlock::ClosedOrBassReflex,
                   join(join(kClosedHead, {"Lådvolym: 50 liter", "Qtc: 0,7"}),
                        join(kElementTail, {"Q-värde: 0,35"}))},
        // Saved as 60 l for the curve, shown as built: 60 × 0,83335 = 50,001.
        ColumnCase{"saved_closed_60_litres_as_built", design(kClosedBox),
                   PrintBoxBlock::ClosedOrBassReflex,
                   join(join(kClosedHead, {"Lådvolym: 50 liter", "Qtc: 0,7"}),
                        join(kElementTail, {"Q-värde: 0,35"}))},
        ColumnCase{"current_bass_reflex", design(kBassReflexBox), PrintBoxBlock::ClosedOrBassReflex,
                   kBassReflexRows},
        ColumnCase{"saved_bass_reflex", design(kBassReflexBox), PrintBoxBlock::ClosedOrBassReflex,
                   kBassReflexRows},
        // Bandpass type 1: one tuning, labelled "Avstämning:"; the current
        // panel's Q label has no colon.
        ColumnCase{"current_bandpass_1",
                   design(kBandpass1Box),
                   PrintBoxBlock::Bandpass,
                   {"Element: Bas 200", "Princip: Bandpass typ 1", "Antal elem.: 1 st",
                    "Isobarik Nej", "Bakre volym: 30 liter", "Främre volym: 20 liter",
                    "Avstämning: 90 Hz", "Vas: 62 liter", "Fs: 28,5 Hz", "Q-värde 0,35"}},
        ColumnCase{"saved_bandpass_1",
                   design(kBandpass1Box),
                   PrintBoxBlock::Bandpass,
                   {"Element: Bas 200", "Princip: Bandpass typ 1", "Antal elem.: 1 st",
                    "Isobarik Nej", "Bakre volym: 30 liter", "Främre volym: 20 liter",
                    "Avstämning: 90 Hz", "Vas: 62 liter", "Fs: 28,5 Hz", "Q-värde: 0,35"}},
        ColumnCase{
            "current_bandpass_2",
            design(kBandpass2Box),
            PrintBoxBlock::Bandpass,
            {"Element: Bas 200", "Princip: Bandpass typ 2", "Antal elem.: 1 st", "Isobarik Nej",
             "Bakre volym: 30 liter", "Främre volym: 20 liter", "Låg avst. 35 Hz",
             "Hög avst. 90 Hz", "Vas: 62 liter", "Fs: 28,5 Hz", "Q-värde 0,35"}},
        // An isobaric pair: "par" in the saved column, "st" in the current.
        ColumnCase{
            "saved_bandpass_2_isobaric",
            design(kBandpass2Box, true),
            PrintBoxBlock::Bandpass,
            {"Element: Bas 200", "Princip: Bandpass typ 2", "Antal elem.: 2 par", "Isobarik Ja",
             "Bakre volym: 30 liter", "Främre volym: 20 liter", "Låg avst. 35 Hz",
             "Hög avst. 90 Hz", "Vas: 62 liter", "Fs: 28,5 Hz", "Q-värde: 0,35"}},
        ColumnCase{"current_bass_reflex_isobaric",
                   design(kBassReflexBox, true),
                   PrintBoxBlock::ClosedOrBassReflex,
                   {"Element: Bas 200", "Princip: Basreflex", "Antal elem.: 2 st", "Isobarik Ja",
                    "Lådvolym: 50 liter", "Avstämning: 32 Hz", "Vas: 62 liter", "Fs: 28,5 Hz",
                    "Q-värde: 0,35"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The separator is set here because this plain TEST does not get the fixture's SetUp.
TEST(CurveParametersStart, NothingSavedShowsTheClearedSavedCurve) {
    setDecimalSeparator(',');
    Design d = design(kBassReflexBox);
    applyCreationValues(d);  // the saved-curve numbers cleared
    // With the saved-curve numbers cleared, the saved column falls back to the closed-box layout
    // even though the design itself is a bass reflex box.
    const ParameterColumn saved = savedParameterColumn(d);
    EXPECT_EQ(saved.panel, PrintBoxBlock::ClosedOrBassReflex);
    // Index 1 is Princip and index 5 is Qtc: Element, Princip, Antal elem., Isobarik and Lådvolym
    // come first, at indexes 0 to 4.
    EXPECT_EQ(shown(saved)[1], "Princip: Sluten");
    EXPECT_EQ(shown(saved)[5], "Qtc: 0");
}

}  // namespace
}  // namespace kavelo
