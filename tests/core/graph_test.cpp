/*
 * Checks the graph layer. mapPoint turns a frequency and a dB level into canvas coordinates.
 * drawGrid and drawTuningMarker append LineOp and TextOp entries to a DisplayList. Other helpers
 * derive the axis sensitivity, the captions and the cursor read-out from a Design. The tests read
 * the list back through opsOf to compare exact geometry, pens and label texts.
 */
#include "core/graph.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/numbertext.h"

namespace kavelo {
namespace {

// Collects the dB-axis labels, which are recognised only by their x position 400 units left of
// kGraphLeft.
std::vector<std::string> dbLabels(const DisplayList& list) {
    std::vector<std::string> labels;
    for (const auto& t : list.opsOf<TextOp>()) {
        if (t.x == kGraphLeft - 400) {
            labels.push_back(t.text);
        }
    }
    return labels;
}

TEST(GraphTest, MapsTheCornersOfThePlot) {
    // Top-left is 20 Hz at +10 dB and bottom-right is 200 Hz at -30 dB. 3800 units over 40 dB
    // gives 95 per dB, so 0 dB lands at 300 + 10 × 95 = 1250.
    EXPECT_EQ(mapPoint(20, 10), (CanvasPoint{600, 300}));
    EXPECT_EQ(mapPoint(200, -30), (CanvasPoint{5300, 4100}));
    EXPECT_DOUBLE_EQ(mapPoint(20, 0).y, 1250);
    // 10 Hz maps left of the plot, so x is not clamped to kGraphLeft.
    EXPECT_LT(mapPoint(10, 0).x, kGraphLeft);
}

TEST(GraphTest, GridLabelsRelativeOrAbsolute) {
    // Relative labels run from +10 to -30 dB in 4 dB steps. A sensitivity of 89 shifts each label,
    // e.g. 10 → 99 and -30 → 59.
    const std::vector<std::string> relative = {" 10 ", " 6 ",  " 2 ",  "-2 ",  "-6 ", "-10 ",
                                               "-14 ", "-18 ", "-22 ", "-26 ", "-30 "};
    const std::vector<std::string> absolute = {" 99 ", " 95 ", " 91 ", " 87 ", " 83 ", " 79 ",
                                               " 75 ", " 71 ", " 67 ", " 63 ", " 59 "};
    struct Case {
        const char* name;
        std::optional<int> sensitivity;
        const std::vector<std::string>& labels;
    } cases[] = {
        {"unknown", std::nullopt, relative},
        {"89 dB", 89, absolute},
        {"zero", 0, relative},
        {"negative", -4, relative},
    };
    // Zero and negative sensitivities give relative labels, just like an unknown sensitivity.
    for (const auto& c : cases) {
        DisplayList list;
        drawGrid(list, c.sensitivity);
        EXPECT_EQ(dbLabels(list), c.labels) << c.name;
    }
}

TEST(GraphTest, GridGeometry) {
    DisplayList list;
    drawGrid(list, std::nullopt);
    const auto texts = list.opsOf<TextOp>();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], (TextOp{250, 50, "dB", Pen{}}));
    EXPECT_EQ(texts[1], (TextOp{5300, 4400, "Hz", Pen{}}));

    const auto lines = list.opsOf<LineOp>();
    int reference = 0;
    std::vector<double> horizontal, vertical;
    for (const auto& l : lines) {
        EXPECT_EQ(l.pen, (Pen{1, kBlack}));
        // The 0 dB reference line starts 5 units left of the plot, 10 units above the mapped 1250.
        // It is counted apart from the grid, and 11 copies of it are expected.
        if (l == LineOp{595, 1240, 5300, 1240, Pen{}}) {
            ++reference;
        } else if (l.y1 == l.y2) {
            EXPECT_EQ(l.x1, 5300);
            EXPECT_EQ(l.x2, 600);
            horizontal.push_back(l.y1);
        } else {
            EXPECT_EQ(l.y1, 300);
            EXPECT_EQ(l.y2, 4100);
            vertical.push_back(l.x1);
        }
    }
    EXPECT_EQ(reference, 11);
    ASSERT_EQ(horizontal.size(), 11u);
    EXPECT_EQ(horizontal.front(), 300);
    // Horizontal lines are 380 units apart, which is 3800 over 10 intervals, one for each 4 dB
    // label step.
    EXPECT_EQ(horizontal[1], 680);
    EXPECT_EQ(horizontal.back(), 4100);
    ASSERT_EQ(vertical.size(), 10u);  // 20 … 100 Hz and 200 Hz
    EXPECT_DOUBLE_EQ(vertical.front(), 600);
    EXPECT_DOUBLE_EQ(vertical.back(), 5300);
    EXPECT_DOUBLE_EQ(vertical[8], mapPoint(100, 0).x);

    std::vector<std::string> hzLabels;
    for (const auto& t : texts) {
        if (t.y == 4100 + 120) {
            hzLabels.push_back(t.text);
        }
    }
    // The empty entries at 70 and 90 Hz leave those vertical lines without a label.
    EXPECT_EQ(hzLabels,
              (std::vector<std::string>{"20", "30", "40", "50", "60", "", "80", "", "100", "200"}));
}

TEST(GraphTest, AxisUsesTheElementsSensitivityOnlyWithQmsQes) {
    Design d;
    d.elemFs = 22;
    d.elemVas = 257;
    d.elemQes = 0.42f;
    // Without useQmsQes the element values do not feed the axis, so the labels stay relative.
    EXPECT_FALSE(axisSensitivity(d).has_value());
    d.useQmsQes = kTrue;
    EXPECT_EQ(axisSensitivity(d), 90);
}

TEST(GraphTest, Captions) {
    Design d;
    d.elemCount = 2;
    d.elemModel = "Bas 200";
    d.boxType = kBandpass1Box;
    // The title uses "st" for separate elements and "par" once isobaric is set, and the subtitle
    // gains the isobaric prefix.
    EXPECT_EQ(diagramTitle(d), "2 st Bas 200");
    EXPECT_EQ(diagramSubtitle(d), "Bandpass 1");
    d.isobaric = kTrue;
    EXPECT_EQ(diagramTitle(d), "2 par Bas 200");
    EXPECT_EQ(diagramSubtitle(d), "Isobarikkopplad Bandpass 1");
}

TEST(GraphTest, CursorReadOut) {
    setDecimalSeparator(',');
    const auto corner = cursorValues(600, 300);
    EXPECT_EQ(corner.frequency, "20");
    EXPECT_EQ(corner.level, "10");
    const auto other = cursorValues(5300, 4100);
    EXPECT_EQ(other.frequency, "200");
    EXPECT_EQ(other.level, "-30");
    // At 95 canvas units per dB, 1.5 × 95 below the 0 dB line reads as -1,5 with the comma
    // separator set above.
    EXPECT_EQ(cursorValues(mapPoint(38, 0).x, 1250 + 95 * 1.5).level, "-1,5");
}

TEST(GraphTest, TuningMarkerIsRedAndRestoresBlack) {
    DisplayList list;
    drawTuningMarker(list, 38, "38");
    const double x = mapPoint(38, 0).x;
    ASSERT_EQ(list.ops().size(), 2u);
    // The marker spans the plot height, and its label sits 100 units left of the line on the
    // Hz-label row. After drawing, the list pen is back to black width 1.
    EXPECT_EQ(list.opsOf<LineOp>()[0], (LineOp{x, 300, x, 4100, Pen{1, kRed}}));
    EXPECT_EQ(list.opsOf<TextOp>()[0], (TextOp{x - 100, 4400, "38", Pen{1, kRed}}));
    EXPECT_EQ(list.pen(), (Pen{1, kBlack}));
}

}  // namespace
}  // namespace kavelo
