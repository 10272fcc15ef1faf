/*
 * Tests the settings file that holds the design between runs, and the two one-line files that hold
 * a calculation folder and an element folder. Designs start from the creation values and are
 * written with writeSettings. They are then compared byte for byte with golden files, or read back
 * with readSettings and compared through settingsLines, the list of text lines the file holds. A
 * failed read must leave the factory design and an error number. Values the code page cannot hold
 * are written replaced or empty, and each test works in its own TempDir.
 */
#include "files/settingsfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace kavelo {
namespace {

using testing::dataFile;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

/// The design as the main window holds it before it reads the settings.
Design createdDesign() {
    Design d;
    // readSettings keeps these creation values for every field the file does not cover, so each
    // test starts from them rather than from a default-built Design.
    applyCreationValues(d);
    return d;
}

std::string data(const std::string& name) {
    // KAVELO_TEST_DATA is the test data folder, supplied as a compile-time definition.
    return std::string(KAVELO_TEST_DATA) + "/" + name;
}

TEST(SettingsFileTest, TheFactoryDesignWritesTheGoldenFile) {
    TempDir dir;
    Design d = createdDesign();
    applyFactoryDesign(d);
    const std::string path = dir.file("kavelo.ini");
    ASSERT_TRUE(writeSettings(path, d).ok());
    // Bytes are compared, not text, so line ends and the code page must match the golden file
    // exactly.
    EXPECT_EQ(readBytes(path), dataFile("settings-factory.ini"));
}

TEST(SettingsFileTest, EveryBoxTypeComesBack) {
    // Types 0 to 3 each have a port block; 7 and -1 lie outside that range and must still be
    // stored and come back.
    for (const std::int16_t type : {0, 1, 2, 3, 7, -1}) {
        SCOPED_TRACE(type);
        TempDir dir;
        Design d = createdDesign();
        // The euro sign and åäö test the code-page conversion, and the comma in the box path on
        // the lines below tests quoting.
        d.elemModel = "Bas 200, ny € åäö";
        d.elemFs = 28.5f;
        d.elemVas = 62;
        d.elemQts = 0.35f;
        d.boxVolume = 50.25f;
        d.boxTuning = 32;
        d.rearVolume = 30;
        d.frontVolume = 20;
        d.rearTuning = 35;
        d.frontTuning = 90;
        d.elemQms = 2.9f;
        d.elemQes = 0.4f;
        d.boxType = type;
        d.elemCount = 2;
        d.isobaric = kTrue;
        d.elemRe = 5.6f;
        d.seriesRes = 0.3f;
        d.useQmsQes = kTrue;
        d.elemSd = 220;
        d.elemXmax = 6.5f;
        d.elemPe = 150;
        d.elemLe = 0.85f;
        d.boxFilePath = "/hem/lådor/a, b.box";
        d.elemFilePath = "C:\\element\\bas.elm";
        d.portCount = 3;
        d.portDiameter = 7.5f;
        // The bandpass port fields may hold a number or a text, and both forms are set here to
        // check that each comes back as the same kind.
        d.frontPortCount = NumberOrText::number(2);
        d.frontPortDiameter = NumberOrText::text("7,5");
        d.rearPortCount = NumberOrText::text("2");
        d.rearPortDiameter = NumberOrText::number(6.25f);
        d.portEndCorr = 0.614f;
        d.frontPortEndCorr = 0.85f;
        d.rearPortEndCorr = 0.614f;
        const std::string path = dir.file("kavelo.ini");
        ASSERT_TRUE(writeSettings(path, d).ok());

        Design back = createdDesign();
        const SettingsRead read = readSettings(path, back);
        ASSERT_EQ(read.source, SettingsSource::File);
        Design expected = d;
        // Reading also copies the read Qts into elemQtsFile and sets calcDirect, so the expected
        // design gets both.
        expected.elemQtsFile = d.elemQts;
        expected.calcDirect = kTrue;
        // Only the port block of the type is stored; the rest keeps the
        // creation values.
        const Design created = createdDesign();
        // Type 1 stores the single port, type 2 the front port, and type 3 the front and rear
        // ports. Type 0, 7 and -1 store none of them, so all three blocks keep the creation
        // values.
        if (type != 1) {
            expected.portCount = created.portCount;
            expected.portDiameter = created.portDiameter;
        }
        if (type != 2 && type != 3) {
            expected.frontPortCount = created.frontPortCount;
            expected.frontPortDiameter = created.frontPortDiameter;
        }
        if (type != 3) {
            expected.rearPortCount = created.rearPortCount;
            expected.rearPortDiameter = created.rearPortDiameter;
        }
        const auto lines = settingsLines(d);
        // Xmax, Pe and Le follow the port block.
        EXPECT_EQ(lines.size(), (type >= 0 && type <= 3) ? 32u : 28u);
        EXPECT_EQ(back.elemXmax, 6.5f);
        EXPECT_EQ(back.elemPe, 150.0f);
        EXPECT_EQ(back.elemLe, 0.85f);
        // Comparing the line lists covers every field in its written form; the checks below then
        // test the port fields directly, since a type's unstored port fields appear in no line.
        EXPECT_EQ(settingsLines(back), settingsLines(expected));
        EXPECT_EQ(back.elemQtsFile, expected.elemQtsFile);
        EXPECT_EQ(back.portCount, expected.portCount);
        EXPECT_EQ(back.portDiameter, expected.portDiameter);
        EXPECT_EQ(back.frontPortCount, expected.frontPortCount);
        EXPECT_EQ(back.rearPortCount, expected.rearPortCount);
        EXPECT_EQ(back.rearPortDiameter, expected.rearPortDiameter);
    }
}

TEST(SettingsFileTest, OlderAndShorterFiles) {
    {
        SCOPED_TRACE("closed box: four empty port lines, then the end corrections");
        Design d = createdDesign();
        ASSERT_EQ(readSettings(data("settings-closed.ini"), d).source, SettingsSource::File);
        EXPECT_EQ(d.elemModel, "Bas 200");
        EXPECT_EQ(d.elemQts, 0.35f);
        EXPECT_EQ(d.elemQtsFile, 0.35f);
        EXPECT_EQ(d.boxType, 0);
        EXPECT_EQ(d.elemCount, 2);
        EXPECT_EQ(d.isobaric, kTrue);
        EXPECT_EQ(d.boxFilePath, "/hem/lådor/bas, 200.box");
        EXPECT_EQ(d.portCount, 1);
        EXPECT_EQ(d.portDiameter, 10.0f);
        EXPECT_EQ(d.portEndCorr, 0.614f);
        EXPECT_EQ(d.frontPortEndCorr, 0.85f);
        // The creation design is read over directly, so this checks that the file's fields replace
        // its values.
        EXPECT_EQ(d.calcDirect, kTrue) << "true at every start, whatever line 20 held";
    }
    {
        SCOPED_TRACE("ends after line 22, lone LF line ends");
        Design d = createdDesign();
        // The 22-line file ends before the end-correction lines, so this non-creation value must
        // survive while frontPortEndCorr keeps kDefaultEndCorrection.
        d.portEndCorr = 0.5f;  // not the creation value: must stay
        ASSERT_EQ(readSettings(data("settings-22-lines.ini"), d).source, SettingsSource::File);
        EXPECT_EQ(d.boxVolume, 50.0f);
        EXPECT_EQ(d.portEndCorr, 0.5f);
        EXPECT_EQ(d.frontPortEndCorr, kDefaultEndCorrection);
        EXPECT_EQ(d.portCount, 1);
    }
    {
        SCOPED_TRACE("bandpass 2 with ports as text");
        Design d = createdDesign();
        ASSERT_EQ(readSettings(data("settings-bandpass2.ini"), d).source, SettingsSource::File);
        EXPECT_EQ(d.frontPortCount, NumberOrText::number(2));
        EXPECT_EQ(d.frontPortDiameter, NumberOrText::text("7,5"));
        EXPECT_EQ(d.rearPortCount, NumberOrText::text("2"));
        EXPECT_EQ(d.rearPortDiameter, NumberOrText::number(10));
        EXPECT_EQ(d.portEndCorr, 0.85f);
        EXPECT_EQ(d.rearPortEndCorr, 0.732f);
    }
}

TEST(SettingsFileTest, WhatCannotBeReadGivesTheFactoryDesign) {
    TempDir dir;
    // An empty file must fail with the same error number as the 21-line file.
    writeBytes(dir.file("empty.ini"), "");
    struct Case {
        const char* name;
        std::string path;
        int error;
    } cases[] = {
        {"21 lines", data("settings-21-lines.ini"), 62},
        {"a value that does not convert", data("settings-damaged.ini"), 13},
        {"missing", dir.file("nej.ini"), 53},
        {"empty", dir.file("empty.ini"), 62},
        {"a folder", dir.path().string(), 75},
    };
    Design factory = createdDesign();
    applyFactoryDesign(factory);
    // Every read sets calcDirect, failed ones included, so the expected factory design has it set
    // too.
    factory.calcDirect = kTrue;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Design d = createdDesign();
        // Cleared first so that the check on calcDirect below shows the failed read set it again.
        d.calcDirect = kFalse;
        const SettingsRead read = readSettings(c.path, d);
        EXPECT_EQ(read.source, SettingsSource::Factory);
        ASSERT_TRUE(read.error.has_value());
        EXPECT_EQ(read.error->number, c.error);
        // Nothing read before the failure is left behind.
        EXPECT_EQ(settingsLines(d), settingsLines(factory));
        EXPECT_EQ(d.boxFilePath, "");
        EXPECT_EQ(d.calcDirect, kTrue);
    }
}

TEST(SettingsFileTest, WhateverWasReadCanBeWrittenBack) {
    // Values from a file or from the file system, never typed in this run: the
    // file is written with what it can hold, and the rest of the design kept.
    struct Case {
        const char* name;
        std::string line1;   // elemModel as the file holds it
        std::string line21;  // boxFilePath
        const char* writtenModel;
        const char* writtenPath;
    } cases[] = {
        {"unquoted model with a quote", "Bas 2\"00", "\"/hem/a.box\"", "\"Bas 2''00\"",
         "\"/hem/a.box\""},
        {"quote after the closing quote", "\"Bas\" 200\"", "\"\"", "\"Bas\"", "\"\""},
        {"path with a quote", "\"Bas\"", "/hem/\"a\".box", "\"Bas\"", "\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("kavelo.ini");
        std::string file = dataFile("settings-bandpass2.ini");
        std::vector<std::string> lines;
        // Splits the golden file on CRLF; the loop stops at the last CRLF, so every line,
        // including the final one, must end with it. Index 0 is the model line and index 20 the
        // box path.
        for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos;
             at = end + 2) {
            lines.push_back(file.substr(at, end - at));
        }
        lines[0] = c.line1;
        lines[20] = c.line21;
        writeBytes(path, joinCrLf(lines));
        Design d = createdDesign();
        ASSERT_EQ(readSettings(path, d).source, SettingsSource::File);

        ASSERT_TRUE(writeSettings(path, d).ok());
        lines[0] = c.writtenModel;
        lines[20] = c.writtenPath;
        // The expected lines are written in UTF-8 here and converted to the file's code page
        // before the byte comparison.
        EXPECT_EQ(readBytes(path), *utf8ToCp1252(joinCrLf(lines)));
    }

    // A path from the file system with letters the code page lacks, and text
    // from a window that slipped past its field: written as the file can
    // hold them, the rest kept.
    Design d = createdDesign();
    applyFactoryDesign(d);
    d.boxFilePath = "/hem/Głośniki/bas.box";
    d.elemFilePath = "/hem/element/bas.elm";
    d.elemModel = "Bas ŋ \"200\"";
    d.boxType = kBandpass2Box;
    d.rearPortDiameter = NumberOrText::text("7\"5");
    const std::vector<std::string> lines = settingsLines(d);
    // ŋ has no place in the code page and becomes "?", each quote becomes two apostrophes, and the
    // result is quoted.
    EXPECT_EQ(lines[0], "\"Bas ? ''200''\"");
    // The box path with Polish letters cannot be held exactly, so it is written empty, while the
    // element path on the next line is kept.
    EXPECT_EQ(lines[20], "\"\"");
    EXPECT_EQ(lines[21], "\"/hem/element/bas.elm\"");
    // Index 25 is the rear port diameter: text from a window gets the same quote replacement as
    // the model.
    EXPECT_EQ(lines[25], "\"7''5\"");
    TempDir dir;
    EXPECT_TRUE(writeSettings(dir.file("kavelo.ini"), d).ok());
}

TEST(CalcPathTest, ReadingAndTheDefaultFolder) {
    TempDir dir;
    const std::string path = dir.file("calc.ini");
    EXPECT_EQ(defaultCalcPath(), "/usr/bin");

    // Missing: the default, and the file is created with it.
    EXPECT_EQ(readCalcPath(path), "/usr/bin");
    // Reading a missing file writes the default back, quoted, with CRLF.
    EXPECT_EQ(readBytes(path), "\"/usr/bin\"\r\n");

    ASSERT_TRUE(writeCalcPath(path, "/opt/räknare, ny").ok());
    // ä is stored as the single code-page byte E4, and the comma stays inside the quotes.
    EXPECT_EQ(readBytes(path), "\"/opt/r\xE4knare, ny\"\r\n");
    EXPECT_EQ(readCalcPath(path), "/opt/räknare, ny");

    // An empty value gives the default; the file stays as it was.
    writeBytes(path, "\"\"\r\n");
    EXPECT_EQ(readCalcPath(path), "/usr/bin");
    EXPECT_EQ(readBytes(path), "\"\"\r\n");

    // An empty file cannot be read: the default, written anew.
    writeBytes(path, "");
    EXPECT_EQ(readCalcPath(path), "/usr/bin");
    EXPECT_EQ(readBytes(path), "\"/usr/bin\"\r\n");

    // A folder that cannot be written: still the default, the failure ignored.
    EXPECT_EQ(readCalcPath(dir.file("nej/calc.ini")), "/usr/bin");

    // A folder the file cannot hold exactly is written empty: the default
    // then holds at the next start.
    ASSERT_TRUE(writeCalcPath(path, "/a\"b").ok());
    // A quote cannot be held inside the quoted value, so an empty value is stored, which reads as
    // the default.
    EXPECT_EQ(readBytes(path), "\"\"\r\n");
    EXPECT_EQ(readCalcPath(path), "/usr/bin");
}

TEST(ElementFolderTest, TheWholeFirstLine) {
    TempDir dir;
    const std::string path = dir.file("mapp.ini");
    // Unlike readCalcPath, a missing file gives no value and no default.
    EXPECT_FALSE(readElementFolder(path).has_value());

    ASSERT_TRUE(writeElementFolder(path, "/hem/element, gamla/\"bästa\"").ok());
    // The element folder is written unquoted, so the comma and the quotes stay as they are; only ä
    // changes to its code-page byte.
    EXPECT_EQ(readBytes(path), "/hem/element, gamla/\"b\xE4sta\"\r\n");
    EXPECT_EQ(readElementFolder(path).value_or(""), "/hem/element, gamla/\"bästa\"");

    writeBytes(path, "C:\\Element\nannat\n");
    // Only the first line counts, and a lone LF ends it as well as CRLF does.
    EXPECT_EQ(readElementFolder(path).value_or(""), "C:\\Element");
    writeBytes(path, "\r\nannat\r\n");
    // An empty first line gives no value, even though a later line has text.
    EXPECT_FALSE(readElementFolder(path).has_value());

    // A folder the file cannot hold exactly is written empty.
    ASSERT_TRUE(writeElementFolder(path, "/hem/ŋ").ok());
    // ŋ cannot be held in the code page, so the whole folder is dropped and only the line end is
    // written.
    EXPECT_EQ(readBytes(path), "\r\n");
    EXPECT_FALSE(readElementFolder(path).has_value());
}

}  // namespace
}  // namespace kavelo
