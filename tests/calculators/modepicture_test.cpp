/*
 * Checks the display list that drawRoomModes fills: one clear, the axis labels and legend texts,
 * and one vertical line per distinct mode frequency. Each line is placed at frequencyX of its
 * frequency, coloured by its mode kind and topped at modeLineTop for that kind. Modes sharing a
 * frequency collapse into one line with a count text. Modes outside the drawn range are only
 * counted in texts.
 */
#include "calculators/modepicture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/designstate.h"
#include "core/graph.h"

namespace kavelo {
namespace {

/// The mode lines: drawn with the modes' pen width, bottom on the axis.
std::vector<LineOp> modeLines(const DisplayList& list) {
    std::vector<LineOp> lines;
    for (const LineOp& l : list.opsOf<LineOp>()) {
        // Mode lines are told apart from the axis and the other drawing by three things together:
        // pen width 2, a vertical line, and the bottom end on kGraphBottom.
        if (l.pen.width == 2 && l.x1 == l.x2 && l.y2 == kGraphBottom) {
            lines.push_back(l);
        }
    }
    return lines;
}

bool hasText(const DisplayList& list, const std::string& text) {
    const auto texts = list.opsOf<TextOp>();
    // Matches whole texts only, so "3×" will not match a longer text that contains it.
    return std::any_of(texts.begin(), texts.end(), [&](const TextOp& t) { return t.text == text; });
}

TEST(ModePictureTest, EmptyPictureHasTheAxisAndTheLegend) {
    DisplayList list;
    // With no frequencies, only the frame is drawn.
    drawRoomModes(list, std::nullopt);
    EXPECT_EQ(list.clearCount(), 1);
    EXPECT_TRUE(modeLines(list).empty());
    for (const char* text : {"20", "100", "200", "Hz", "Axiella", "Tangentiella", "Sneda"}) {
        EXPECT_TRUE(hasText(list, text)) << text;
    }
}

TEST(ModePictureTest, DefaultRoomDrawsEveryModeAtItsFrequencyInItsKindsColour) {
    const auto f = roomModeFrequencies(2.6f, 4, 6.35f);
    ASSERT_TRUE(f.ok());
    DisplayList list;
    drawRoomModes(list, f.value());
    const auto lines = modeLines(list);
    // The default room gives 14 distinct frequencies, so each line i corresponds to kRoomModes[i]
    // in mode order.
    ASSERT_EQ(lines.size(), 14u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ModeKind kind = modeKind(kRoomModes[i]);
        EXPECT_DOUBLE_EQ(lines[i].x1, frequencyX(f.value()[i])) << i;
        EXPECT_EQ(lines[i].pen.colour, modeColour(kind)) << i;
        EXPECT_DOUBLE_EQ(lines[i].y1, modeLineTop(kind)) << i;
    }
    EXPECT_LT(modeLineTop(ModeKind::Axial), modeLineTop(ModeKind::Tangential));
    EXPECT_LT(modeLineTop(ModeKind::Tangential), modeLineTop(ModeKind::Oblique));
    // After drawing, the list's pen must be back at width 1 and black.
    EXPECT_EQ(list.pen(), (Pen{1, kBlack}));
}

TEST(ModePictureTest, CubicRoomDrawsCoincidingModesOnceWithTheirCount) {
    // 3.4 m every way: 50 Hz three times, 70,7 Hz three times, 86,6 once,
    // 100 Hz three times, 111,8 Hz four times.
    const auto f = roomModeFrequencies(3.4f, 3.4f, 3.4f);
    ASSERT_TRUE(f.ok());
    DisplayList list;
    drawRoomModes(list, f.value());
    // The cube's 14 modes collapse into 5 lines: 3 + 3 + 1 + 3 + 4 = 14.
    EXPECT_EQ(modeLines(list).size(), 5u);
    EXPECT_TRUE(hasText(list, "3×"));
    EXPECT_TRUE(hasText(list, "4×"));
}

TEST(ModePictureTest, ModesOffTheAxisAreCounted) {
    // 12 m deep: 14,2 Hz; 0,5 m high: every mode across the height at 340 Hz
    // or more.
    const auto f = roomModeFrequencies(0.5f, 4, 12);
    ASSERT_TRUE(f.ok());
    DisplayList list;
    drawRoomModes(list, f.value());
    // One mode falls below 20 Hz and eight lie above 200 Hz, leaving 14 − 1 − 8 = 5 drawn lines.
    EXPECT_TRUE(hasText(list, "< 20 Hz: 1"));
    EXPECT_TRUE(hasText(list, "> 200 Hz: 8"));
    EXPECT_EQ(modeLines(list).size(), 5u);
}

}  // namespace
}  // namespace kavelo
