/*
 * Checks the element file format from both sides. Writing bas200 gives the example file byte for
 * byte, and every record read back equals the one written. The parser accepts loose input but
 * reports a wrong marker apart from a numbered read failure, and model names are rewritten into
 * what a line of the file can hold. applyElementToDesign copies an element into a Design and works
 * out the diagram title and a corrected Qts.
 */
#include "files/elementfile.h"

#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "support/tempdir.h"

namespace kavelo {
namespace {

using testing::dataFile;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// This record matches the data file element-bas200.elm; its Xmax, Pe and Le are left unset, so the
// file keeps its eleven lines.
ElementRecord bas200() {
    ElementRecord e;
    e.model = "Bas 200";
    e.fs = 28.5f;
    e.vas = 62;
    e.qts = 0.35f;
    e.qms = 2.9f;
    e.qes = 0.4f;
    e.re = 5.6f;
    e.useQmsQes = kTrue;
    e.sd = 220;
    e.sizeInch = 8;
    return e;
}

TEST(ElementFileTest, TheExampleFileByteForByte) {
    TempDir dir;
    const std::string path = dir.file("bas200.elm");
    // The byte comparison checks the writer; reading the stored data file then checks the reader
    // against the same example.
    ASSERT_TRUE(writeElementFile(path, bas200()).ok());
    EXPECT_EQ(readBytes(path), dataFile("element-bas200.elm"));

    const auto read = readElementFile(std::string(KAVELO_TEST_DATA) + "/element-bas200.elm");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, bas200());
}

// Xmax, Pe and Le follow the size line only when one of them is given, so a
// file without them is written as it always was; each alone brings all three.
TEST(ElementFileTest, XmaxPeAndLeOnLines12To14) {
    ElementRecord e = bas200();
    // Eleven lines are the marker, the model, Fs, Vas, Qts, Qms, Qes, Re, the Qms & Qes flag, Sd
    // and the size. The three extra values bring the count to 14.
    EXPECT_EQ(elementFileLines(e).size(), 11u);
    e.xmax = 6.5f;
    e.pe = 80;
    e.le = 0.85f;
    TempDir dir;
    const std::string path = dir.file("bas200.elm");
    ASSERT_TRUE(writeElementFile(path, e).ok());
    EXPECT_EQ(readBytes(path), dataFile("element-bas200-xmax.elm"));
    const auto read = readElementFile(std::string(KAVELO_TEST_DATA) + "/element-bas200-xmax.elm");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, e);

    // A pointer to member lets each of the three fields be set alone to 2. Each still yields 14
    // lines, and joining those lines with LF and parsing them returns the same record.
    for (float ElementRecord::*field :
         {&ElementRecord::xmax, &ElementRecord::pe, &ElementRecord::le}) {
        ElementRecord one = bas200();
        one.*field = 2;
        const auto lines = elementFileLines(one);
        ASSERT_EQ(lines.size(), 14u);
        std::string text;
        for (const auto& line : lines) {
            text += line + "\n";
        }
        const auto back = parseElementFile(text);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.value, one);
    }

    Design d;
    applyElementToDesign(d, e);
    EXPECT_EQ(d.elemXmax, 6.5f);
    EXPECT_EQ(d.elemPe, 80.0f);
    EXPECT_EQ(d.elemLe, 0.85f);
    // Applying an element without the extras must overwrite the earlier 6.5 with 0.
    applyElementToDesign(d, bas200());
    EXPECT_EQ(d.elemXmax, 0.0f) << "an element without Xmax does not keep the last one's";
}

TEST(ElementFileTest, RecordsComeBackUnchanged) {
    // Returns a copy of bas200 with one change applied, so each case differs from the example in a
    // single respect.
    const auto with = [](auto change) {
        ElementRecord e = bas200();
        change(e);
        return e;
    };
    // These round-trip exactly, including the blanks around a model name, an empty name, seven
    // significant float digits and a negative Re. The writer must therefore keep every float's
    // full precision and the model text as it is.
    const ElementRecord cases[] = {
        bas200(),
        with([](ElementRecord& e) { e.model = "Bas 200, ny"; }),
        with([](ElementRecord& e) { e.model = "Räksmörgås € Š ž …"; }),
        with([](ElementRecord& e) { e.model = ""; }),
        with([](ElementRecord& e) { e.model = "  inledande och avslutande  "; }),
        with([](ElementRecord& e) { e.sizeInch = 6.5f; }),
        with([](ElementRecord& e) {
            // With the flag off and Qms, Qes, Fs and size all zero, the zeros must survive as
            // written, not as blanks.
            e.useQmsQes = kFalse;
            e.qms = e.qes = e.fs = 0;
            e.sizeInch = 0;
        }),
        with([](ElementRecord& e) { e.pe = 1000; }),
        with([](ElementRecord& e) {
            e.xmax = 12.75f;
            e.le = 1.5e-3f;
        }),
        with([](ElementRecord& e) {
            e.qts = 0.1234567f;
            e.vas = 1234567.0f;
            e.sd = 1e-5f;
            e.re = -1.5f;
        }),
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(e.model);
        TempDir dir;
        const std::string path = dir.file("e.elm");
        ASSERT_TRUE(writeElementFile(path, e).ok());
        const auto read = readElementFile(path);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value, e);
    }
}

TEST(ElementFileTest, WhatReadersAccept) {
    // parseElementFile takes the text directly, so these cases need no file on disk.
    const auto parse = [](const char* text) { return parseElementFile(text); };
    {
        SCOPED_TRACE("ten values, lone LF, no zero before the point");
        // The tenth value, Sd, ends the required part, so the missing size reads as 0. Values such
        // as ".35" need no zero before the point.
        const auto r = parse("\"Kavelo 2.0\"\n\"Bas 200\"\n28.5\n62\n.35\n2.9\n.4\n5.6\n-1\n220\n");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.qts, 0.35f);
        EXPECT_EQ(r.value.qes, 0.4f);
        EXPECT_EQ(r.value.sizeInch, 0.0f);
    }
    {
        SCOPED_TRACE("blank lines read as 0, what is not a number after line 11 is ignored");
        const auto r = parse("\"Kavelo 2.0\"\n\n\n62\n0.35\n\n\n5.6\n\n220\n8\nskräp\n\"mer\"\n");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.xmax, 0.0f);
        EXPECT_EQ(r.value.model, "");
        EXPECT_EQ(r.value.fs, 0.0f);
        EXPECT_EQ(r.value.useQmsQes, kFalse);
        EXPECT_EQ(r.value.sizeInch, 8.0f);
    }
    {
        SCOPED_TRACE("Xmax alone on line 12; a damaged line 14 drops the three, 15 on is ignored");
        auto r = parse("\"Kavelo 2.0\"\n\"B\"\n28.5\n62\n0.35\n\n\n5.6\n0\n220\n8\n6.5\n");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.xmax, 6.5f);
        EXPECT_EQ(r.value.pe, 0.0f);
        r = parse("\"Kavelo 2.0\"\n\"B\"\n28.5\n62\n0.35\n\n\n5.6\n0\n220\n8\n6.5\n80\nx\n");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.xmax, 0.0f);
        EXPECT_EQ(r.value.pe, 0.0f);
        r = parse("\"Kavelo 2.0\"\n\"B\"\n28.5\n62\n0.35\n\n\n5.6\n0\n220\n8\n6.5\n80\n1\nx\n");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.le, 1.0f);
    }
    {
        SCOPED_TRACE("several values on a line, separated by commas");
        // Values separated by commas on one line count as separate lines, and the quoted model
        // keeps its own comma.
        const auto r = parse("\"Kavelo 2.0\",\"Bas, 200\",28.5,62,0.35,2.9,0.4,5.6,-1,220,8\n");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.model, "Bas, 200");
        EXPECT_EQ(r.value.sizeInch, 8.0f);
    }
}

// The marker must match exactly in case and spacing; a box file's marker is also a WrongMarker.
// Read failures carry a number: 62 when the text ends before the tenth value, 13 when a value is a
// word or a quoted number, and 6 for the flag 99999.
TEST(ElementFileTest, WrongMarkerAndReadFailuresAreKeptApart) {
    struct Case {
        const char* name;
        const char* text;
        ReadStatus status;
        int error;
    } cases[] = {
        {"marker in other case", "\"kavelo 2.0\"\n\"Bas\"\n1\n1\n1\n1\n1\n1\n0\n1\n",
         ReadStatus::WrongMarker, 0},
        {"box file", "\"Kavelo 2.0 box\"\n1\n\"Bas\"\n1\n1\n1\n1\n1\n1\n1\n1\n",
         ReadStatus::WrongMarker, 0},
        {"marker with a blank", "\"Kavelo 2.0 \"\n\"Bas\"\n1\n1\n1\n1\n1\n1\n0\n1\n",
         ReadStatus::WrongMarker, 0},
        {"empty file", "", ReadStatus::Failed, 62},
        {"nine values", "\"Kavelo 2.0\"\n\"Bas\"\n28.5\n62\n0.35\n2.9\n0.4\n5.6\n-1\n",
         ReadStatus::Failed, 62},
        {"a word for a number",
         "\"Kavelo 2.0\"\n\"Bas\"\n28.5\nstor\n0.35\n2.9\n0.4\n5.6\n-1\n220\n", ReadStatus::Failed,
         13},
        {"a quoted number", "\"Kavelo 2.0\"\n\"Bas\"\n\"28.5\"\n62\n0.35\n2.9\n0.4\n5.6\n-1\n220\n",
         ReadStatus::Failed, 13},
        {"size not a number",
         "\"Kavelo 2.0\"\n\"Bas\"\n28.5\n62\n0.35\n2.9\n0.4\n5.6\n-1\n220\ntum\n",
         ReadStatus::Failed, 13},
        {"flag out of range",
         "\"Kavelo 2.0\"\n\"Bas\"\n28.5\n62\n0.35\n2.9\n0.4\n5.6\n99999\n220\n", ReadStatus::Failed,
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = parseElementFile(c.text);
        EXPECT_EQ(r.status, c.status);
        // Only failures carry an error number worth checking; WrongMarker cases leave it out.
        if (c.status == ReadStatus::Failed) {
            EXPECT_EQ(r.error.number, c.error);
        }
    }
    TempDir dir;
    // A missing file fails with number 53, and its bracketed text is the one the editor later
    // shows.
    const auto missing = readElementFile(dir.file("nej.elm"));
    EXPECT_EQ(missing.status, ReadStatus::Failed);
    EXPECT_EQ(missing.error.bracketed(), "[53] Filen hittades inte");
}

TEST(ElementFileTest, ModelNamesAreWrittenAsTheFileCanHoldThem) {
    struct Case {
        const char* model;
        const char* line;
    } cases[] = {
        {"Bas 2\"00", "\"Bas 2''00\""},  // as an unquoted model line reads
        {"Bas ŋ", "\"Bas ?\""},         {"Bas 日本", "\"Bas ??\""},
        {"Bas\r\n200", "\"Bas  200\""}, {"Bas \xC3", "\"Bas ?\""},  // broken UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TempDir dir;
        const std::string path = dir.file("e.elm");
        ElementRecord e = bas200();
        e.model = c.model;
        ASSERT_TRUE(writeElementFile(path, e).ok());
        const std::string bytes = readBytes(path);
        // Cutting at the line that starts with Fs isolates the marker and model lines. Reading the
        // file back with Fs intact shows that the rewritten name still takes exactly one line.
        EXPECT_EQ(bytes.substr(0, bytes.find("\r\n28.5")),
                  "\"Kavelo 2.0\"\r\n" + std::string(c.line));
        const auto back = readElementFile(path);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.value.fs, e.fs);
    }
}

// The design's element count, tuning and series resistance feed the results of the apply: the
// title uses the count, and the corrected Qts uses the series resistance.
TEST(ElementFileTest, ApplyingPutsTheElementIntoTheDesign) {
    Design d;
    d.elemCount = 2;
    d.boxVolume = 50;
    d.boxTuning = 32;
    d.seriesRes = 0.5f;
    d.elemQtsCorr = 0.77f;
    ElementRecord e = bas200();
    const ElementApplied applied = applyElementToDesign(d, e);
    EXPECT_EQ(d.elemModel, "Bas 200");
    EXPECT_EQ(d.elemFs, 28.5f);
    EXPECT_EQ(d.elemVas, 62.0f);
    EXPECT_EQ(d.elemQts, 0.35f);
    EXPECT_EQ(d.elemQtsFile, 0.35f);
    EXPECT_EQ(d.elemQms, 2.9f);
    EXPECT_EQ(d.elemQes, 0.4f);
    EXPECT_EQ(d.elemRe, 5.6f);
    EXPECT_EQ(d.useQmsQes, kTrue);
    EXPECT_EQ(d.elemSd, 220.0f);
    // 2.9·0.4/3.3 = 0.35152 × 6.1/5.6 = 0.3829 → 0.38
    EXPECT_EQ(d.elemQtsCorr, 0.38f);
    // The title is the element count, "st", and the model.
    EXPECT_EQ(applied.diagramTitle, "2 st Bas 200");
    EXPECT_TRUE(applied.showCurrent);

    // An isobaric design switches the title to "par"; with the tuning also at 0, showCurrent turns
    // false.
    d.isobaric = kTrue;
    d.boxTuning = 0;
    const ElementApplied second = applyElementToDesign(d, e);
    EXPECT_EQ(second.diagramTitle, "2 par Bas 200");
    EXPECT_FALSE(second.showCurrent);
}

// The corrected Qts scales the element's Qts by (Re + series resistance) / Re. With Qms and Qes in
// use, that Qts comes from them, and a missing Qes or Re leaves the former 0.77 untouched. Without
// them, a missing Re gives the file's 0.35 uncorrected.
TEST(ElementFileTest, TheCorrectedQts) {
    struct Case {
        const char* name;
        Flag useQmsQes;
        float qms, qes, re;
        float expected;
    } cases[] = {
        // Qts 0.35, series resistance 0.5 ohm, former value 0.77.
        {"from Qms and Qes", kTrue, 2.9f, 0.4f, 5.6f, 0.38f},
        {"Qms and Qes, Qes missing: kept", kTrue, 2.9f, 0, 5.6f, 0.77f},
        {"Qms and Qes, Re missing: kept", kTrue, 2.9f, 0.4f, 0, 0.77f},
        {"from Qts", kFalse, 0, 0, 5.6f, 0.38f},  // 0.35 × 6.1/5.6 = 0.381
        {"from Qts, Re missing: uncorrected", kFalse, 0, 0, 0, 0.35f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh Design so the former value is always 0.77 and never the
        // last case's result.
        Design d;
        d.seriesRes = 0.5f;
        d.elemQtsCorr = 0.77f;
        ElementRecord e = bas200();
        e.useQmsQes = c.useQmsQes;
        e.qms = c.qms;
        e.qes = c.qes;
        e.re = c.re;
        applyElementToDesign(d, e);
        EXPECT_EQ(d.elemQtsCorr, c.expected);
    }
}

}  // namespace
}  // namespace kavelo
