/*
 * Checks that box files and text reports are written and read back exactly. writeBoxFile puts the
 * strings of boxFileLines on disk, and readBoxFile or applyBoxFile merge a file's values into an
 * existing Design. Designs are compared through fingerprint, which joins boxFileLines,
 * settingsLines and elemQtsFile. Expected bytes come from reference files read with dataFile,
 * while data only builds a path for the reader. The decimal separator is pinned to a comma,
 * because texts such as "7,5" and "28,5 Hz" depend on it.
 */
#include "files/boxfile.h"

#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "files/settingsfile.h"
#include "support/sampledesigns.h"
#include "support/tempdir.h"

namespace kavelo {
namespace {

using namespace std::chrono_literals;
using testing::dataFile;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Joins the test-data folder and a name into a path. dataFile, by contrast, yields the file's
// bytes, as the comparisons with readBytes show.
std::string data(const std::string& name) {
    return std::string(KAVELO_TEST_DATA) + "/" + name;
}

/// The design as the program holds it when the box file window opens.
Design createdDesign() {
    // Both reference designs set the same boxLossQ, so that field never makes two fingerprints
    // differ by itself.
    Design d;
    applyCreationValues(d);
    d.boxLossQ = kDefaultBoxLossQ;
    return d;
}

/// The bass reflex design of the example file.
Design exampleDesign() {
    Design d = testing::bas200BassReflex();
    d.boxLossQ = kDefaultBoxLossQ;
    return d;
}

/// Everything a box file or the settings file can hold, to compare designs.
std::vector<std::string> fingerprint(const Design& d) {
    // settingsLines and the Qts kept from the file are appended, so a field that a box file does
    // not hold still shows up in a comparison.
    auto lines = boxFileLines(d);
    const auto more = settingsLines(d);
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back(fileNumber(d.elemQtsFile));
    return lines;
}

class BoxFileTest : public ::testing::Test {
protected:
    // TearDown resets the separator as well, so a test that switches to '.' cannot change the
    // number texts of the next test.
    void SetUp() override { setDecimalSeparator(','); }
    void TearDown() override { setDecimalSeparator(','); }
};

TEST_F(BoxFileTest, TheExampleFileByteForByte) {
    TempDir dir;
    Design d = exampleDesign();
    d.boxFilePath = dir.file("bas200.box");
    ASSERT_TRUE(writeBoxFile(d).ok());
    EXPECT_EQ(readBytes(d.boxFilePath), dataFile("box-bassreflex.box"));

    // The port count 4 and diameter 5 are set beforehand. The fingerprint still has to match the
    // example afterwards, which proves that the file's values replace them.
    Design back = createdDesign();
    back.portCount = 4;
    back.portDiameter = 5;
    const auto read = readBoxFile(data("box-bassreflex.box"), back);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value.typeListIndex, kBassReflexBox);
    EXPECT_EQ(read.value.diagramTitle, "1 st Bas 200");
    EXPECT_EQ(fingerprint(back), fingerprint(exampleDesign()));
}

// Sd, Xmax, Pe and Le follow the end corrections only when one is given; a
// file without them leaves Sd as it was and clears the three that belong to
// the element alone.
TEST_F(BoxFileTest, SdXmaxPeAndLeOnLines25To28) {
    // With Sd, Xmax, Pe and Le given, the file gains four lines, so it must match a second
    // reference file instead of the plain example.
    TempDir dir;
    Design d = exampleDesign();
    d.elemSd = 220;
    d.elemXmax = 6.5f;
    d.elemPe = 80;
    d.elemLe = 0.85f;
    d.boxFilePath = dir.file("bas200.box");
    ASSERT_TRUE(writeBoxFile(d).ok());
    EXPECT_EQ(readBytes(d.boxFilePath), dataFile("box-bassreflex-driver.box"));

    Design back = createdDesign();
    ASSERT_TRUE(readBoxFile(data("box-bassreflex-driver.box"), back).ok());
    EXPECT_EQ(boxFileLines(back), boxFileLines(d));
    EXPECT_EQ(back.elemSd, 220.0f);
    EXPECT_EQ(back.elemXmax, 6.5f);
    EXPECT_EQ(back.elemPe, 80.0f);
    EXPECT_EQ(back.elemLe, 0.85f);

    // The same design is read again from the plain example, which lacks the four lines. Sd keeps
    // 220, while Xmax, Pe and Le fall to zero.
    ASSERT_TRUE(readBoxFile(data("box-bassreflex.box"), back).ok());
    EXPECT_EQ(back.elemSd, 220.0f) << "a file without Sd keeps the design's";
    EXPECT_EQ(back.elemXmax, 0.0f);
    EXPECT_EQ(back.elemPe, 0.0f);
    EXPECT_EQ(back.elemLe, 0.0f);

    // Type -1 writes four lines fewer than types 0, 2 and 3 (24 against 28), yet the four element
    // lines are still the last four in both cases.
    for (const std::int16_t type : {0, 2, 3, -1}) {
        SCOPED_TRACE(type);
        Design one = exampleDesign();
        one.boxType = type;
        one.elemPe = 100;
        const auto lines = boxFileLines(one);
        EXPECT_EQ(lines.size(), type >= 0 ? 28u : 24u);
        // Each line ends in CRLF, the last one included, as in the files the writer produces.
        writeBytes(dir.file("t.box"), [&] {
            std::string text;
            for (const auto& line : lines) {
                text += line + "\r\n";
            }
            return text;
        }());
        Design read = createdDesign();
        ASSERT_TRUE(readBoxFile(dir.file("t.box"), read).ok());
        EXPECT_EQ(read.elemPe, 100.0f);
        const auto tail = boxFileLines(read);
        // Only the final four entries are compared. Here they hold the element fields named in the
        // test, so Pe = 100 has to come back in the same place.
        EXPECT_EQ(std::vector(tail.end() - 4, tail.end()),
                  std::vector(lines.end() - 4, lines.end()));
    }
}

// None of the four element fields is set here. Types 0 to 3 therefore give 24 lines, and -1 and 9
// give 20.
TEST_F(BoxFileTest, EveryBoxTypeComesBack) {
    for (const std::int16_t type : {0, 1, 2, 3, -1, 9}) {
        SCOPED_TRACE(type);
        Design d = exampleDesign();
        d.boxType = type;
        // The model keeps a euro sign and Swedish letters through the round trip, so these
        // characters are ones the file can hold.
        d.elemModel = "Bas 200, ny € åäö";
        d.boxVolume = 45.5f;
        d.boxTuning = 0.35f;
        d.rearVolume = 30;
        d.frontVolume = 20.25f;
        d.rearTuning = 35;
        d.frontTuning = 90;
        d.elemCount = 2;
        d.isobaric = kTrue;
        d.seriesRes = 0.5f;
        d.useQmsQes = kFalse;
        d.portCount = 2;
        d.portDiameter = 7.5f;
        // The front ports are stored as texts and the rear ports as numbers. The round trip has to
        // keep each NumberOrText in its own form.
        d.frontPortCount = NumberOrText::text("2");
        d.frontPortDiameter = NumberOrText::text("7,5");
        d.rearPortCount = NumberOrText::number(3);
        d.rearPortDiameter = NumberOrText::number(6.25f);
        d.portEndCorr = 0.614f;
        d.frontPortEndCorr = 0.85f;
        d.rearPortEndCorr = 0.614f;
        TempDir dir;
        const std::string path = dir.file("låda.box");
        ASSERT_TRUE(writeBoxFile(d, path).ok());
        EXPECT_EQ(boxFileLines(d).size(), type >= 0 && type <= 3 ? 24u : 20u);

        Design back = createdDesign();
        const auto read = readBoxFile(path, back);
        ASSERT_TRUE(read.ok());
        // Types 0 to 3 map to the same list index, and any other type (-1, 9) falls back to the
        // bass reflex entry. Two elements give the title prefix "2 par", where one element gives
        // "1 st".
        EXPECT_EQ(read.value.typeListIndex,
                  type >= 0 && type <= 3 ? int{type} : int{kBassReflexBox});
        EXPECT_EQ(read.value.diagramTitle, "2 par Bas 200, ny € åäö");
        EXPECT_EQ(boxFileLines(back), boxFileLines(d));
        // The Qts read from the file is kept apart in elemQtsFile. That is why fingerprint
        // includes it.
        EXPECT_EQ(back.elemQtsFile, d.elemQts);
        // What the type does not store keeps the values the design had.
        const Design created = createdDesign();
        // storesBoxVolume decides which volume the type writes. The other volume, like the port
        // count outside bass reflex and the rear port diameter outside bandpass 2, must keep the
        // value of a freshly created design.
        if (storesBoxVolume(type)) {
            EXPECT_EQ(back.rearVolume, created.rearVolume);
        } else {
            EXPECT_EQ(back.boxVolume, created.boxVolume);
        }
        if (type != kBassReflexBox) {
            EXPECT_EQ(back.portCount, created.portCount);
        }
        if (type != kBandpass2Box) {
            EXPECT_EQ(back.rearPortDiameter, created.rearPortDiameter);
        }
    }
}

TEST_F(BoxFileTest, OlderAndUnusualFilesOpen) {
    {
        // A 17-line file ends before the port and end-correction lines. The values set just before
        // the read must therefore survive.
        SCOPED_TRACE("17 lines: ports and end corrections keep their values");
        Design d = createdDesign();
        d.portCount = 3;
        d.portDiameter = 12;
        d.frontPortDiameter = NumberOrText::text("7,5");
        d.portEndCorr = d.frontPortEndCorr = d.rearPortEndCorr = 0.85f;
        ASSERT_TRUE(readBoxFile(data("box-17-lines.box"), d).ok());
        EXPECT_EQ(d.boxVolume, 50.0f);
        EXPECT_EQ(d.useQmsQes, kTrue);
        EXPECT_EQ(d.portCount, 3);
        EXPECT_EQ(d.portDiameter, 12.0f);
        EXPECT_EQ(d.frontPortDiameter, NumberOrText::text("7,5"));
        EXPECT_EQ(d.portEndCorr, 0.85f);
        EXPECT_EQ(d.rearPortEndCorr, 0.85f);
    }
    {
        SCOPED_TRACE("21 lines, bandpass 2 with rear ports as texts");
        Design d = createdDesign();
        d.portEndCorr = d.frontPortEndCorr = d.rearPortEndCorr = 0.614f;
        ASSERT_TRUE(readBoxFile(data("box-bandpass2-text-ports.box"), d).ok());
        EXPECT_EQ(d.boxType, kBandpass2Box);
        EXPECT_EQ(d.rearVolume, 30.0f);
        EXPECT_EQ(d.frontVolume, 20.0f);
        EXPECT_EQ(d.rearTuning, 35.0f);
        EXPECT_EQ(d.frontTuning, 90.0f);
        EXPECT_EQ(d.frontPortCount, NumberOrText::number(1));
        EXPECT_EQ(d.frontPortDiameter, NumberOrText::number(8));
        EXPECT_EQ(d.rearPortCount, NumberOrText::text("2"));
        EXPECT_EQ(d.rearPortDiameter, NumberOrText::text("7,5"));
        // The rear port texts still convert to numbers. "7,5" gives 7.5 because the comma
        // separator is set in SetUp.
        EXPECT_EQ(d.rearPortCount.toNumber(), 2.0);
        EXPECT_EQ(d.rearPortDiameter.toNumber(), 7.5);
        EXPECT_EQ(d.portEndCorr, 0.614f);
    }
    {
        // A closed box still takes the tuning of 32 from the file. The rear tuning, however, is 0.
        SCOPED_TRACE("closed box with values in its unused lines 9 and 10");
        Design d = createdDesign();
        ASSERT_TRUE(readBoxFile(data("box-closed-filled.box"), d).ok());
        EXPECT_EQ(d.boxType, kClosedBox);
        EXPECT_EQ(d.boxVolume, 40.0f);
        EXPECT_EQ(d.boxTuning, 32.0f);
        EXPECT_EQ(d.rearTuning, 0.0f);
        EXPECT_EQ(d.elemCount, 2);
        EXPECT_EQ(d.isobaric, kTrue);
        EXPECT_EQ(d.portEndCorr, 0.614f);
        EXPECT_EQ(d.frontPortEndCorr, 0.85f);
    }
    {
        // A box type of -1 stays -1 in the design even though the list shows bass reflex.
        SCOPED_TRACE("type -1: chambers on lines 7-10, the factors right after line 17");
        Design d = createdDesign();
        const auto read = readBoxFile(data("box-type-minus1.box"), d);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(d.boxType, -1);
        EXPECT_EQ(read.value.typeListIndex, kBassReflexBox);
        EXPECT_EQ(d.rearVolume, 30.0f);
        EXPECT_EQ(d.frontTuning, 90.0f);
        EXPECT_EQ(d.portEndCorr, 0.85f);
        EXPECT_EQ(d.frontPortEndCorr, 0.614f);
        EXPECT_EQ(d.portCount, 1);
    }
}

// A bandpass type 2 file whose low tuning is not below its high tuning (a
// file written elsewhere, or by a version that let the pair cross) opens
// with the low tuning one hertz under the high one; the settings file too.
TEST_F(BoxFileTest, AnotherElementsBoxTakesNoConeArea) {
    // Whether the design's Sd survives depends on the file's model. If it names the design's own
    // element ("Bas 200"), Sd stays 220. Another model without an Sd clears it, and a file's own
    // Sd of 330 always replaces it.
    BoxFileContents b;
    b.boxType = kBassReflexBox;
    b.elemModel = "Bas 200";
    Design d = exampleDesign();
    d.elemSd = 220;
    applyBoxFile(d, b);
    EXPECT_EQ(d.elemSd, 220.0f) << "the same element keeps its Sd";
    b.elemModel = "Annan 8";
    applyBoxFile(d, b);
    EXPECT_EQ(d.elemSd, 0.0f) << "another element's box has no Sd given";
    b.elemModel = "Tredje 10";
    b.elemSd = 330;
    applyBoxFile(d, b);
    EXPECT_EQ(d.elemSd, 330.0f) << "a box file's own Sd";
}

// For bandpass 2 the low tuning is moved below the high one: rear 79.9 against front 79.5 becomes
// 79.5 - 1 = 78.5. A settings record with 90 against 80 likewise becomes 79.
TEST_F(BoxFileTest, BandpassTuningsOutOfOrderArePutInOrder) {
    BoxFileContents b;
    b.boxType = kBandpass2Box;
    b.rearTuning = 79.9f;
    b.frontTuning = 79.5f;
    Design d = createdDesign();
    applyBoxFile(d, b);
    EXPECT_EQ(d.rearTuning, 78.5f);
    EXPECT_EQ(d.frontTuning, 79.5f);

    // Type 1 applies the same numbers unchanged, so 79.9 stays above 79.5.
    b.boxType = kBandpass1Box;
    applyBoxFile(d, b);
    EXPECT_EQ(d.rearTuning, 79.9f) << "type 1 has no low tuning to keep in order";

    SettingsRecord s;
    s.boxType = kBandpass2Box;
    s.rearTuning = 90;
    s.frontTuning = 80;
    applySettingsRecord(d, s);
    EXPECT_EQ(d.rearTuning, 79.0f);
    EXPECT_EQ(d.frontTuning, 80.0f);
}

TEST_F(BoxFileTest, AFileThatFailsLeavesTheDesignAsItWas) {
    const std::string example = dataFile("box-bassreflex.box");
    const auto replaceLine = [&](int line, const std::string& with) {
        std::string bytes = example;
        std::size_t start = 0;
        for (int i = 1; i < line; ++i) {
            start = bytes.find("\r\n", start) + 2;
        }
        bytes.replace(start, bytes.find("\r\n", start) - start, with);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        ReadStatus status;
        int error;
    } cases[] = {
        {"element file", dataFile("element-bas200.elm"), ReadStatus::WrongMarker, 0},
        {"marker in other case", replaceLine(1, "\"KAVELO 2.0 BOX\""), ReadStatus::WrongMarker, 0},
        {"empty", "", ReadStatus::Failed, 62},
        {"ends after line 16", example.substr(0, example.find("-1\r\n")), ReadStatus::Failed, 62},
        {"a word for Vas", replaceLine(5, "stor"), ReadStatus::Failed, 13},
        {"a quoted number for Qms", replaceLine(11, "\"2.9\""), ReadStatus::Failed, 13},
        {"a word for the port diameter", replaceLine(19, "tio"), ReadStatus::Failed, 13},
        {"a word for the last factor", replaceLine(24, "x"), ReadStatus::Failed, 13},
        {"an element count beyond 16 bits", replaceLine(13, "70000"), ReadStatus::Failed, 6},
        {"a volume beyond a single", replaceLine(7, "1e40"), ReadStatus::Failed, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("trasig.box");
        writeBytes(path, c.bytes);
        Design d = createdDesign();
        // The factory design and a previous path give the design content of its own. Any partial
        // write into it during a failed read would then change the fingerprint.
        applyFactoryDesign(d);
        d.boxFilePath = "/hem/förra.box";
        const auto before = fingerprint(d);
        const auto read = readBoxFile(path, d);
        EXPECT_EQ(read.status, c.status);
        if (c.status == ReadStatus::Failed) {
            EXPECT_EQ(read.error.number, c.error);
        }
        // The check holds whatever the status: a wrong marker and a read failure must both leave
        // every field untouched.
        EXPECT_EQ(fingerprint(d), before);
    }
    Design d = createdDesign();
    // A file that does not exist fails with its own error number, 53, before any content is looked
    // at.
    const auto missing = readBoxFile(data("finns-inte.box"), d);
    EXPECT_EQ(missing.status, ReadStatus::Failed);
    EXPECT_EQ(missing.error.number, 53);
}

TEST_F(BoxFileTest, TextsAreWrittenAsTheFileCanHoldThem) {
    struct Case {
        const char* name;
        void (*change)(Design&);
        std::size_t line;
        const char* written;
    } cases[] = {
        {"quote in the model", [](Design& d) { d.elemModel = "Bas \"200\""; }, 2,
         "\"Bas ''200''\""},
        {"model outside the code page", [](Design& d) { d.elemModel = "Bas ŋ"; }, 2, "\"Bas ?\""},
        {"bandpass port text with a quote",
         [](Design& d) {
             d.boxType = kBandpass1Box;
             d.frontPortDiameter = NumberOrText::text("7\"5");
         },
         18, "\"7''5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Design d = exampleDesign();
        c.change(d);
        d.boxFilePath = dir.file("a.box");
        ASSERT_TRUE(writeBoxFile(d).ok());
        EXPECT_EQ(boxFileLines(d)[c.line], c.written);
        Design back = createdDesign();
        EXPECT_TRUE(readBoxFile(d.boxFilePath, back).ok());
    }
    Design noPath = exampleDesign();
    // A design without a file path cannot be written. The save returns error number 75 instead of
    // writing.
    const SaveResult saved = writeBoxFile(noPath);
    ASSERT_TRUE(saved.error.has_value());
    EXPECT_EQ(saved.error->number, 75);
}

TEST_F(BoxFileTest, TheTextReportOfABandpassDesign) {
    Design d = exampleDesign();
    d.boxType = kBandpass1Box;
    d.rearVolume = 30;
    d.frontVolume = 20;
    d.frontTuning = 80;
    d.elemCount = 2;
    d.isobaric = kTrue;
    d.seriesRes = 0.5f;
    d.elemQms = d.elemQes = 0;
    d.useQmsQes = kFalse;
    const std::string summary =
        "Främre kammare, Volym: 20 liter.   Port: 1 st  ø10 x 12,3cm (80 Hz)\r\n"
        "Bakre kammare, Volym: 30 liter.   System-Q: 0,512";
    TempDir dir;
    const std::string path = dir.file("rapport.txt");
    // The date is passed in, so the report is fixed and can be compared byte for byte with the
    // reference file.
    ASSERT_TRUE(exportDesignText(path, d, summary, 2024y / 3 / 7).ok());
    EXPECT_EQ(readBytes(path), dataFile("report-bandpass1.txt"));
}

TEST_F(BoxFileTest, TheTextReportOfTheOtherTypes) {
    Design d = exampleDesign();
    d.elemQts = 0.35f;
    d.elemQms = 0;
    d.elemQes = 0.4f;
    d.boxVolume = 45.5f;
    d.boxTuning = 28.25f;
    struct Case {
        std::int16_t type;
        std::vector<std::string> boxLines;
    } cases[] = {
        {kClosedBox,
         {"Sluten låda", "1 st Bas 200-element.", "Volym:          45,5 liter",
          "Avstämning:     28,25Hz"}},
        {kBassReflexBox,
         {"Basreflexlåda", "1 st Bas 200-element.", "Volym:          45,5 liter",
          "Avstämning:     28,25Hz"}},
        {kBandpass2Box,
         {"Bandpasslåda typ 2", "1 st Bas 200-element.", "Bakre kammare:  0liter",
          "Främre kammare: 0liter", "Låg avstämning: 0 Hz.", "Hög avstämning: 0 Hz."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        d.boxType = c.type;
        // The date argument appears at index 1 in year-month-day form, and the box section starts
        // at index 3.
        const auto lines = designTextLines(d, "Sammanfattning", 2025y / 12 / 31);
        ASSERT_GE(lines.size(), 19u);
        EXPECT_EQ(lines[1], "2025-12-31");
        const std::vector<std::string> box(
            lines.begin() + 3, lines.begin() + 3 + static_cast<long>(c.boxLines.size()));
        EXPECT_EQ(box, c.boxLines);
        // The last 11 lines are the summary, a blank line, the element properties and a closing
        // blank line, for every box type.
        const std::vector<std::string> tail(lines.end() - 11, lines.end());
        const std::vector<std::string> expectedTail = {
            "Sammanfattning",
            "",
            "Elememtegenskaper:",
            "Namn: Bas 200",
            "Fs:   28,5 Hz",
            "Vas:  62 liter",
            "Qts:  0,35",
            "Qms:  0",
            "Qes:  0,4",
            "Re:   5,6 ohm",
            "",
        };
        EXPECT_EQ(tail, expectedTail);
    }
    // The '.' separator takes effect at once. With an empty summary, the closed box report has 19
    // lines, so Qts sits at 19 - 11 + 6 = 14.
    setDecimalSeparator('.');
    d.boxType = kClosedBox;
    EXPECT_EQ(designTextLines(d, "", 2025y / 1 / 2)[14], "Qts:  0.35");

    // A model name with letters the code page lacks is written as it can hold it.
    TempDir dir;
    d.elemModel = "Bas ŋ";
    ASSERT_TRUE(exportDesignText(dir.file("r.txt"), d, "", 2025y / 1 / 2).ok());
    // The name line sits between CRLFs, with the letter the file cannot hold turned into '?'.
    EXPECT_NE(readBytes(dir.file("r.txt")).find("\r\nNamn: Bas ?\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kavelo
