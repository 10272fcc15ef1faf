/*
 * Tests printPageContent, which turns a design, a pair of choices (current, saved) and free text
 * into an optional page whose columns each carry a heading, a general block and a box block of
 * named rows. Every test first sets the decimal separator to a comma, so expected numbers read
 * "28,5". values() turns a block into a map by control name, so rows are compared by name and not
 * by order. A parameterized suite checks the box block of each of the four box types in the saved
 * column and through currentPrintColumn.
 */
#include "files/printpage.h"

#include <gtest/gtest.h>

#include <map>

#include "core/numbertext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

class PrintPageTest : public ::testing::Test {
protected:
    // Runs before each test because every expected text, such as "0,35" or "20,5 liter", is
    // written with a comma.
    void SetUp() override { setDecimalSeparator(','); }
};

/// The values of a block by their control names.
std::map<std::string, std::string> values(const std::vector<PrintRow>& rows) {
    std::map<std::string, std::string> m;
    for (const PrintRow& r : rows) {
        // A later row with the same name overwrites an earlier one, so duplicate names would only
        // be compared once.
        m[r.name] = r.value;
    }
    return m;
}

TEST_F(PrintPageTest, NeitherChoiceGivesNoPage) {
    // With both choices false there is no page at all, not an empty one.
    EXPECT_FALSE(printPageContent(testing::bas200(), {false, false}, "").has_value());
}

TEST_F(PrintPageTest, GeneralBlockOfTheCurrentDesign) {
    Design d = testing::bas200();
    // isobaric shows as "pushpull" "Ja" and elemCount as "onetwo" "2" below.
    d.isobaric = kTrue;
    d.elemCount = 2;
    const auto page = printPageContent(d, {true, false}, "");
    // Stops the test before page->current is dereferenced when the page or the column is missing.
    ASSERT_TRUE(page && page->current);
    EXPECT_FALSE(page->saved);  // not chosen: hidden whole
    EXPECT_EQ(page->current->heading, "Konstruktionsdata");
    const auto v = values(page->current->general);
    EXPECT_EQ(v.at("model"), "Bas 200");
    EXPECT_EQ(v.at("resfreq"), "28,5 Hz");
    EXPECT_EQ(v.at("eqvol"), "62 liter");
    EXPECT_EQ(v.at("qval"), "0,35");
    EXPECT_EQ(v.at("boxtype"), "Sluten");
    EXPECT_EQ(v.at("onetwo"), "2");
    EXPECT_EQ(v.at("pushpull"), "Ja");
}

// box is the whole expected box block: since whole maps are compared, an extra or missing row
// fails.
struct BoxCase {
    const char* name;
    int boxType;
    PrintBoxBlock block;
    const char* principle;
    std::map<std::string, std::string> box;
};

// Deriving from PrintPageTest gives each parameter the same comma separator.
class PrintBoxBlockTest : public PrintPageTest, public ::testing::WithParamInterface<BoxCase> {};

/// One design holding values for every box type; the type picks what shows.
/// One port of 10 cm in the box and one port in the front chamber, as a new
/// design has them.
Design everyBox(int boxType) {
    // Both chambers and both port sets are filled, so boxType alone decides which rows show: 50
    // and 40 appear as "50 liter" and "40 Hz" for a bass reflex box, 30/35 and 20,5/90 for the
    // bandpass chambers.
    Design d = testing::inBox(
        testing::bas200(), static_cast<std::int16_t>(boxType), 50, 40,
        {.rearVolume = 30, .rearTuning = 35, .frontVolume = 20.5f, .frontTuning = 90});
    d.portLength = 12.3f;
    d.frontPortDiameter = NumberOrText::number(8);
    d.frontPortLength = NumberOrText::number(3.5f);
    // Count and diameter given as text are printed as typed, while the number 15 is formatted: "2
    // st 7,5 x 15 cm".
    d.rearPortCount = NumberOrText::text("2");
    d.rearPortDiameter = NumberOrText::text("7,5");
    d.rearPortLength = NumberOrText::number(15);
    return d;
}

TEST_P(PrintBoxBlockTest, CurrentAndSavedColumnShowTheBlockOfTheirType) {
    const BoxCase& c = GetParam();
    Design d = everyBox(c.boxType);
    saveCurve(d);
    // The current design changes after saving; the saved column keeps the copy.
    d.boxType = c.boxType == kClosedBox ? kBandpass2Box : kClosedBox;

    const auto page = printPageContent(d, {true, true}, "");
    ASSERT_TRUE(page && page->current && page->saved);
    EXPECT_EQ(page->saved->heading, "Konstruktionsdata - sparad");
    // The saved column must follow the saved type, not the type the current design was switched
    // to.
    EXPECT_EQ(page->saved->boxBlock, c.block);
    EXPECT_EQ(values(page->saved->general).at("boxtype"), c.principle);
    EXPECT_EQ(values(page->saved->box), c.box);

    // currentPrintColumn is checked on a fresh design of the same type, so no save is needed for
    // the current column.
    const PrintColumn current = currentPrintColumn(everyBox(c.boxType));
    EXPECT_EQ(current.boxBlock, c.block);
    EXPECT_EQ(values(current.box), c.box);
}

// Each case is named by BoxCase::name; "---" stands where a type has no port, such as the rear of
// bandpass type 1.
INSTANTIATE_TEST_SUITE_P(
    BoxTypes, PrintBoxBlockTest,
    ::testing::Values(
        // A saved closed box is kept 1.2 times larger for its curve; the page
        // shows the box as built: 60 × 0.83335 = 50.001 → 50.
        BoxCase{"closed",
                kClosedBox,
                PrintBoxBlock::ClosedOrBassReflex,
                "Sluten",
                {{"boxvolym", "50 liter"}, {"portsizee", "---"}, {"portresonans", "---"}}},
        BoxCase{"bassReflex",
                kBassReflexBox,
                PrintBoxBlock::ClosedOrBassReflex,
                "Basreflex",
                {{"boxvolym", "50 liter"},
                 {"portsizee", "1 st 10 x 12,3 cm"},
                 {"portresonans", "40 Hz"}}},
        BoxCase{"bandpass1",
                kBandpass1Box,
                PrintBoxBlock::Bandpass,
                "Bandpass typ 1",
                {{"boxvolymbak", "30 liter"},
                 {"boxvolymfram", "20,5 liter"},
                 {"portbak", "---"},
                 {"portfram", "1 st 8 x 3,5 cm"},
                 {"portresbak", "---"},
                 {"portresfram", "90 Hz"}}},
        BoxCase{"bandpass2",
                kBandpass2Box,
                PrintBoxBlock::Bandpass,
                "Bandpass typ 2",
                {{"boxvolymbak", "30 liter"},
                 {"boxvolymfram", "20,5 liter"},
                 {"portbak", "2 st 7,5 x 15 cm"},
                 {"portfram", "1 st 8 x 3,5 cm"},
                 {"portresbak", "35 Hz"},
                 {"portresfram", "90 Hz"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintPageTest, SavedColumnAloneAndFreeTextLines) {
    Design d = testing::bas200();
    saveCurve(d);
    // CRLF, a lone CR and LF all become LF, and the trailing newline is kept.
    const auto page = printPageContent(d, {false, true}, "Rad ett\r\nRad två\rRad tre\n");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->current);
    EXPECT_TRUE(page->saved);
    EXPECT_EQ(page->freeText, "Rad ett\nRad två\nRad tre\n");
}

TEST_F(PrintPageTest, SavedClosedVolumeAsBuilt) {
    Design d = testing::bas200();
    d.savedBoxType = kClosedBox;
    d.savedVolume = 60;
    // Only the closed type is scaled; a bass reflex volume of 60 stays 60.
    EXPECT_NEAR(savedBoxVolumeAsBuilt(d), 50.001, 1e-9);
    d.savedBoxType = kBassReflexBox;
    EXPECT_EQ(savedBoxVolumeAsBuilt(d), 60);
}

}  // namespace
}  // namespace kavelo
