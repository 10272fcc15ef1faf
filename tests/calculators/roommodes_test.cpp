/*
 * Tests the room-mode arithmetic. roomModeFrequencies returns 14 frequencies in kRoomModes order,
 * or an error number. modeFrequencyText formats each with at least three integer digits, one
 * decimal and the current separator. modeListOrder sorts the modes by that text rather than by
 * value. The tests also cover modeKind, roomProportions with its rounding, and the fixed
 * ratioRankingText table with CR LF line ends.
 */
#include "calculators/roommodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/numbertext.h"

namespace kavelo {
namespace {

std::vector<std::string> modeTexts(const RoomModeFrequencies& f) {
    std::vector<std::string> texts;
    // Keeps mode order, not list order.
    for (double v : f) {
        texts.push_back(modeFrequencyText(v));
    }
    return texts;
}

class RoomModesTest : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(','); }
    // FrequencyTextPattern switches the separator to a point, so it is set back to a comma after
    // each test as well as before.
    void TearDown() override { setDecimalSeparator(','); }
};

TEST_F(RoomModesTest, DefaultRoomInModeOrderAndSortedAsTheListShowsThem) {
    const auto f = roomModeFrequencies(2.6f, 4, 6.35f);
    ASSERT_TRUE(f.ok());
    // In kRoomModes order. For example, the first entry is 170 / 6.35 = 26.77, shown as "026,8".
    const std::vector<std::string> inOrder = {"026,8", "042,5", "065,4", "050,2", "078,0",
                                              "070,7", "082,5", "053,5", "085,0", "130,8",
                                              "068,4", "107,2", "084,5", "137,5"};
    EXPECT_EQ(modeTexts(f.value()), inOrder);
    std::vector<std::string> listed;
    for (std::size_t i : modeListOrder(f.value())) {
        listed.push_back(modeFrequencyText(f.value()[i]));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"026,8", "042,5", "050,2", "053,5", "065,4",
                                                "068,4", "070,7", "078,0", "082,5", "084,5",
                                                "085,0", "107,2", "130,8", "137,5"}));
    EXPECT_NEAR(f.value()[0], 170 / 6.35, 1e-5);
    // The oblique mode uses all three measures: 170 × √(1/16 + 1/40.32 + 1/6.76) ≈ 170 × 0.485 ≈
    // 82.5, which is "082,5" in the list.
    EXPECT_NEAR(f.value()[6], 170 * std::sqrt(1 / 16.0 + 1 / (6.35 * 6.35) + 1 / (2.6 * 2.6)),
                1e-5);
}

TEST_F(RoomModesTest, FrequencyTextPattern) {
    struct Case {
        double hz;
        const char* comma;
        const char* point;
    } cases[] = {
        {26.77, "026,8", "026.8"},  {8.5, "008,5", "008.5"},   {137.45, "137,5", "137.5"},
        {1700, "1700,0", "1700.0"}, {99.96, "100,0", "100.0"},
    };
    for (const auto& c : cases) {
        setDecimalSeparator(',');
        EXPECT_EQ(modeFrequencyText(c.hz), c.comma) << c.hz;
        setDecimalSeparator('.');
        EXPECT_EQ(modeFrequencyText(c.hz), c.point) << c.hz;
    }
}

TEST_F(RoomModesTest, TheListSortsTheTextsNotTheNumbers) {
    // A narrow, low room: the first height mode (1700 Hz) lists before the
    // first width mode (340 Hz), as "1700,0" sorts before "340,0".
    const auto f = roomModeFrequencies(0.1f, 0.5f, 6.35f);
    ASSERT_TRUE(f.ok());
    std::vector<std::string> listed;
    for (std::size_t i : modeListOrder(f.value())) {
        listed.push_back(modeFrequencyText(f.value()[i]));
    }
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    const auto at = [&listed](const char* text) {
        return std::find(listed.begin(), listed.end(), text) - listed.begin();
    };
    EXPECT_LT(at("1700,0"), at("340,0"));
    // Also checks that "340,0" is present, since find returns the size when a text is absent.
    EXPECT_LT(at("340,0"), static_cast<std::ptrdiff_t>(listed.size()));
}

TEST_F(RoomModesTest, ModeKinds) {
    // One kind per entry of kRoomModes, in table order; only the seventh entry is oblique.
    const std::vector<ModeKind> expected = {
        ModeKind::Axial,      ModeKind::Axial,      ModeKind::Axial,      ModeKind::Tangential,
        ModeKind::Tangential, ModeKind::Tangential, ModeKind::Oblique,    ModeKind::Axial,
        ModeKind::Axial,      ModeKind::Axial,      ModeKind::Tangential, ModeKind::Tangential,
        ModeKind::Tangential, ModeKind::Tangential};
    std::vector<ModeKind> kinds;
    for (const ModeIndex& m : kRoomModes) {
        kinds.push_back(modeKind(m));
    }
    EXPECT_EQ(kinds, expected);
}

// The zero measures give error 11. NaN, and 1 / 1e-45 (far above the float maximum), give error 6.
TEST_F(RoomModesTest, FailuresOfTheFrequencies) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float h, w, d;
        int error;
    } cases[] = {
        {"height 0", 0, 4, 6.35f, 11},
        {"width 0", 2.6f, 0, 6.35f, 11},
        {"depth 0", 2.6f, 4, 0, 11},
        {"not a number", nan, 4, 6.35f, 6},
        {"1 / height beyond a single", 1e-45f, 4, 6.35f, 6},
    };
    for (const auto& c : cases) {
        const auto f = roomModeFrequencies(c.h, c.w, c.d);
        ASSERT_FALSE(f.ok()) << c.name;
        EXPECT_EQ(f.error().number, c.error) << c.name;
    }
}

TEST_F(RoomModesTest, ATenthOfAMetreSortsAsText) {
    // A depth of 0.1 m puts the first mode at 1700 Hz. The string comparisons below show that its
    // text sorts after "137,5" and before anything starting with "2".
    const auto f = roomModeFrequencies(2.6f, 4, 0.1f);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(modeFrequencyText(f.value()[0]), "1700,0");
    EXPECT_LT(std::string("137,5"), "1700,0");
    EXPECT_LT(std::string("1700,0"), "2");
}

TEST_F(RoomModesTest, Proportions) {
    struct Case {
        const char* name;
        float h, w, d;
        float a, b;
        const char* aText;
        const char* bText;
    } cases[] = {
        {"default room", 2.6f, 4, 6.35f, 1.5f, 2.4f, "1,5", "2,4"},
        {"whole numbers", 2.5f, 5, 5, 2, 2, "2", "2"},
        {"rounds half up", 2, 3.1f, 2.9f, 1.6f, 1.5f, "1,6", "1,5"},
    };
    for (const auto& c : cases) {
        const auto p = roomProportions(c.h, c.w, c.d);
        ASSERT_TRUE(p.ok()) << c.name;
        EXPECT_FLOAT_EQ(p.value().a, c.a) << c.name;
        EXPECT_FLOAT_EQ(p.value().b, c.b) << c.name;
        EXPECT_EQ(plainText(p.value().a), c.aText) << c.name;
        EXPECT_EQ(plainText(p.value().b), c.bText) << c.name;
    }
    const auto flat = roomProportions(0, 4, 6.35f);
    ASSERT_FALSE(flat.ok());
    EXPECT_EQ(flat.error().number, 11);
    // 1e30 / 1e-30 = 1e60 lies beyond float range, so this must fail too.
    EXPECT_FALSE(roomProportions(1e-30f, 1e30f, 1).ok());
}

TEST_F(RoomModesTest, RankingText) {
    setDecimalSeparator(',');  // the ranking keeps its points
    const std::string text = ratioRankingText();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF; start reaches the text's size only when the last line also ends with CR LF.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "       A         B");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "1:    1.9      1.4");
    EXPECT_EQ(lines[11], "10:   1.2      1.4");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "11:   1.6      1.2");
    EXPECT_EQ(lines[23], "");
    EXPECT_EQ(lines[30], "27:   1.4      2.0");
    EXPECT_EQ(lines[33], "30:   1.9      2.3");
}

}  // namespace
}  // namespace kavelo
