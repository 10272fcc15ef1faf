/*
 * Tests the text-file layer and the value reader over it. Text is converted between UTF-8 and the
 * Windows-1252 code page with CRLF line ends. Reads are capped at kMaxTextFileBytes. Saves go
 * through a short-named temporary file in the target's folder that replaces the target, so the
 * tests check what a save leaves behind: the old file after a refusal or failure, the file's
 * permissions, stale temporaries of interrupted saves, the file of a save still running under
 * lock, and files the user may not write. The last tests cover ValueReader, which splits decoded
 * text into comma- and line-separated texts and numbers.
 */
#include "core/textfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include "core/valuereader.h"
#include "support/tempdir.h"
#include "support/unprivileged.h"

namespace kavelo {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::Unprivileged;
using testing::writeBytes;

TEST(Cp1252Test, EveryByteConvertsAndComesBackUnchanged) {
    std::string all;
    // Builds every byte value in order, 0 to 255, including the zero byte, which std::string holds
    // as an ordinary character.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = cp1252ToUtf8(all);
    const auto back = utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    EXPECT_FALSE(firstUnstorableCharacter(utf8).has_value());
}

TEST(Cp1252Test, TheCharactersOfTheHighBytes) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x80, "€"},
        {0x8A, "Š"},
        {0x9E, "ž"},
        {0x85, "…"},
        {0x96, "–"},
        {0x9F, "Ÿ"},
        {0xE5, "å"},
        {0xC4, "Ä"},
        {0xF6, "ö"},
        {0xA0, "\u00A0"},
        {0xFF, "ÿ"},
        // Unassigned bytes keep their number as control characters.
        {0x81, "\u0081"},
        {0x9D, "\u009D"},
    };
    for (const auto& c : cases) {
        // The byte is streamed as an int so that a failing case names it as a number rather than
        // as a raw character.
        EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    }
}

// For broken UTF-8 the reported character is U+FFFD (bytes EF BF BD), so a cut, an overlong or a
// surrogate sequence are all reported alike. U+0080 is refused even though byte 0x80 exists,
// because that byte decodes to the euro sign, not to U+0080.
TEST(Cp1252Test, RefusesWhatTheCodePageLacksAndBrokenUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string reported;
    } cases[] = {
        {"eng", "Bas ŋ 200", "ŋ"},
        {"cjk", "日本", "日"},
        {"emoji", "a\U0001F50Ab", "\U0001F50A"},
        {"C1 control that is the euro byte", "\u0080", "\u0080"},
        {"cut sequence", "ab\xC3", "\xEF\xBF\xBD"},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(utf8ToCp1252(c.text).has_value()) << c.name;
        // value_or("none") turns a missing report into a visible mismatch with the expected
        // character.
        EXPECT_EQ(firstUnstorableCharacter(c.text).value_or("none"), c.reported) << c.name;
    }
}

// Only CRLF and a lone LF end a line, and a lone CR stays in the text. Decoding also converts from
// the code page, so 0x80 followed by CRLF becomes the euro sign and LF. joinCrLf ends every line
// with CRLF, the last one included, so {"a", "", "b"} gives a, CRLF, a bare CRLF for the empty
// line, b, CRLF.
TEST(TextFileTest, LineEndsAreCrLfOrLoneLf) {
    EXPECT_EQ(decodeFileText("a\r\nb\nc\r\n"), "a\nb\nc\n");
    EXPECT_EQ(decodeFileText("a\rb"), "a\rb");
    EXPECT_EQ(decodeFileText("\x80\r\n"), "€\n");
    EXPECT_EQ(joinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(TextFileTest, WritesWindows1252WithCrLfAndReadsItBack) {
    TempDir dir;
    // The target's own name is non-ASCII, so the save also has to handle a UTF-8 path.
    const std::string path = dir.file("å.txt");
    const SaveResult saved = writeTextFile(path, {"Räksmörgås €", "", "Š,ž"});
    ASSERT_TRUE(saved.ok());
    // Each Swedish letter, the euro sign, Š and ž become one byte. Each of the three lines ends in
    // CRLF, so the empty middle line gives two CRLFs in a row.
    EXPECT_EQ(readBytes(path), "R\xE4ksm\xF6rg\xE5s \x80\r\n\r\n\x8A,\x9E\r\n");
    const auto text = readTextFile(path);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value().text, "Räksmörgås €\n\nŠ,ž\n");
    // A count of one means only the target is in the folder.
    EXPECT_EQ(dir.entryCount(), 1u) << "no temporary file is left behind";
}

TEST(TextFileTest, RefusedTextWritesNothing) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    writeBytes(path, "old\r\n");
    // The line holds ŋ, which the code page lacks, so the whole save is refused before anything is
    // written.
    const SaveResult saved = writeTextFile(path, {"Bas ŋ"});
    // A refusal comes in the refusal field, not in error, and its message names the character.
    ASSERT_TRUE(saved.refusal.has_value());
    EXPECT_EQ(*saved.refusal, "Texten innehåller tecknet \"ŋ\", som inte kan sparas i filen.");
    // The old content and line end are untouched, and no temporary file was created.
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(dir.entryCount(), 1u);
}

// quotedTextRefusal refuses a double quote or a line break in text that is written as a quoted
// value, and names which one it found; commas, the euro sign and Swedish letters pass.
// lineTextRefusal, for text written as a whole line, accepts quotes and commas.
TEST(TextFileTest, RefusalMessagesNameTheText) {
    EXPECT_EQ(quotedTextRefusal("Modellnamnet", "Bas \"200\"").value_or(""),
              "Modellnamnet innehåller ett citattecken (\"), som inte kan sparas i filen.");
    EXPECT_EQ(quotedTextRefusal("Modellnamnet", "a\nb").value_or(""),
              "Modellnamnet innehåller en radbrytning, som inte kan sparas i filen.");
    EXPECT_FALSE(quotedTextRefusal("Modellnamnet", "Bas 200, ny € åäö").has_value());
    EXPECT_FALSE(lineTextRefusal("Mappen", "/hem/\"x\",y").has_value());
}

// A missing file and a file under a missing folder give the same number, 53. A folder read as a
// file gives 75. A write into a missing folder gives 76 with its catalogue text.
TEST(TextFileTest, FailuresCarryTheCatalogueEntry) {
    TempDir dir;
    struct Case {
        const char* name;
        Result<std::string> result;
        int number;
    } reads[] = {
        {"missing file", readFileBytes(dir.file("nej.elm")), 53},
        {"missing folder", readFileBytes(dir.file("nej/a.elm")), 53},
        {"a folder", readFileBytes(dir.path().string()), 75},
    };
    for (const auto& c : reads) {
        ASSERT_FALSE(c.result.ok()) << c.name;
        EXPECT_EQ(c.result.error().number, c.number) << c.name;
    }

    const SaveResult noFolder = writeTextFile(dir.file("nej/a.txt"), {"x"});
    ASSERT_TRUE(noFolder.error.has_value());
    EXPECT_EQ(noFolder.error->bracketed(), "[76] Sökvägen hittades inte");

    // The target is a folder: the rename fails, the folder and its contents stay.
    std::filesystem::create_directory(dir.path() / "mapp");
    writeBytes(dir.file("mapp/inne.txt"), "kvar");
    // Saving over a folder fails. The one entry left afterwards is the folder mapp itself.
    const SaveResult overFolder = writeTextFile(dir.file("mapp"), {"x"});
    ASSERT_TRUE(overFolder.error.has_value());
    EXPECT_EQ(readBytes(dir.file("mapp/inne.txt")), "kvar");
    EXPECT_EQ(dir.entryCount(), 1u) << "the temporary file is removed";
}

// Only the nine permission bits are compared. The replaced file must keep 0640.
TEST(TextFileTest, ReplacingKeepsThePermissionsOfTheFile) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeTextFile(path, {"new"}).ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST(TextFileTest, AFailedSaveLeavesThePreviousFileWhole) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    writeBytes(path, "previous\r\n");
    // Limit the size of files this process may write, so the save fails half
    // way as on a full disk.
    struct rlimit old {};
    // The current limit is saved first so that it can be put back whatever the save does.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default a write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process. With the
    // signal ignored, the write fails with an error instead.
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, to 16 bytes, well below the 202 bytes of the 200-character
    // line plus CRLF, so the write stops part way.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult saved = writeTextFile(path, {std::string(200, 'x')});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(saved.error.has_value());
    EXPECT_EQ(readBytes(path), "previous\r\n");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(TextFileTest, OnlyTheStartOfAHugeFileIsRead) {
    TempDir dir;
    const std::string path = dir.file("big");
    // Two short lines, then a run of 'c' 100 bytes longer than the limit, so the cut falls inside
    // that run.
    writeBytes(path, "a\r\nb\r\n" + std::string(kMaxTextFileBytes + 100, 'c'));
    const auto bytes = readFileBytes(path);
    ASSERT_TRUE(bytes.ok());
    // The read is not an error; it stops at exactly kMaxTextFileBytes.
    EXPECT_EQ(bytes.value().size(), kMaxTextFileBytes);

    // The text keeps the complete lines within the limit and says it is cut:
    // a reader that needs the long line learns that the file is too large.
    const auto text = readTextFile(path);
    ASSERT_TRUE(text.ok());
    // The partial last line is dropped, leaving only the two complete lines, each ending in LF.
    EXPECT_EQ(text.value().text, "a\nb\n");
    EXPECT_EQ(text.value().end, TextEnd::Cut);
    ValueReader r(text.value().text, text.value().end);
    EXPECT_EQ(r.readText().value(), "a");
    EXPECT_EQ(r.readText().value(), "b");
    EXPECT_FALSE(r.atEnd()) << "the file goes on";
    EXPECT_EQ(r.readText().error().bracketed(), "[60] Filen är för stor");
    // readLine at the cut reports the same number as readText.
    EXPECT_EQ(r.readLine().error().number, 60);

    // A file of exactly kMaxTextFileBytes is complete, so the limit is inclusive.
    writeBytes(path, std::string(kMaxTextFileBytes, 'c'));
    EXPECT_EQ(readTextFile(path).value().end, TextEnd::Complete) << "exactly at the limit";
}

// The length is kTemporaryNameLength whether the target is one letter, ten or 240 bytes, and at
// both ends of the 32-bit number. The name still differs by target and by number, and it starts
// with ".kavelo-".
TEST(TextFileTest, TemporaryNamesAreShortWhateverTheTarget) {
    const std::string longName = std::string(240, 'x');
    for (const std::string& target : {std::string("a"), std::string("kavelo.ini"), longName}) {
        EXPECT_EQ(temporaryName(target, 0).size(), kTemporaryNameLength);
        EXPECT_EQ(temporaryName(target, 0xFFFFFFFFu).size(), kTemporaryNameLength);
    }
    EXPECT_NE(temporaryName("a.box", 1), temporaryName("b.box", 1));
    EXPECT_NE(temporaryName("a.box", 1), temporaryName("a.box", 2));
    EXPECT_EQ(temporaryName("a.box", 0x2a).substr(0, 8), ".kavelo-");
}

TEST(TextFileTest, TheLongestNamesCanBeSaved) {
    // 118 Swedish letters and ".txt" (240 bytes), and a name of exactly 255
    // bytes, the most the file system takes.
    std::string swedish;
    // 118 two-byte "ö" make 236 bytes; with ".txt" that is 240.
    for (int i = 0; i < 118; ++i) {
        swedish += "ö";
    }
    // The second name is 1 + 236 + 14 + 4 = 255 bytes.
    for (const std::string& name :
         {swedish + ".txt", "a" + swedish + std::string(14, 'b') + ".txt"}) {
        SCOPED_TRACE(name.size());
        TempDir dir;
        const std::string path = dir.file(name);
        const SaveResult saved = writeTextFile(path, {"ny"});
        ASSERT_TRUE(saved.ok()) << saved.error->bracketed();
        // The second save replaces the file the first one created, so each name is tested both as
        // a new file and as an existing target.
        ASSERT_TRUE(writeTextFile(path, {"nyare"}).ok());
        EXPECT_EQ(readBytes(path), "nyare\r\n");
        EXPECT_EQ(dir.entryCount(), 1u);
    }
}

TEST(TextFileTest, ASaveRemovesWhatInterruptedSavesLeftAndNoLiveSavesFile) {
    TempDir dir;
    const std::string path = dir.file("låda.box");
    // What saves killed between writing and renaming leave: complete
    // temporary files, of this target and of another file in the folder; a
    // live save's file, which it holds locked; and files not ours to remove.
    const std::string stale1 = dir.file(temporaryName("låda.box", 0x1234));
    const std::string stale2 = dir.file(temporaryName("låda.box", 0xABCDEF01));
    const std::string otherTarget = dir.file(temporaryName("annan.box", 0x1234));
    const std::string live = dir.file(temporaryName("låda.box", 0x5678));
    const std::string usersOwn = dir.file(".kavelo-anteckningar.tmp");
    // All five files get the same content, the first line of a box file. Which of them go is
    // therefore decided by name and lock, not by what they hold.
    for (const auto& f : {stale1, stale2, otherTarget, live, usersOwn}) {
        writeBytes(f, "\"Kavelo 2.0 box\"\r\n");
    }
    // The exclusive flock held on this descriptor is what makes the file a live save's; the
    // cleanup must leave a locked temporary where it is.
    const int liveSave = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(liveSave, 0);
    ASSERT_EQ(::flock(liveSave, LOCK_EX | LOCK_NB), 0);
    // A directory under a temporary name, to check that only regular files are removed.
    std::filesystem::create_directory(dir.file(temporaryName("låda.box", 0x77)));

    ASSERT_TRUE(writeTextFile(path, {"ny"}).ok());
    ::close(liveSave);
    EXPECT_FALSE(std::filesystem::exists(stale1));
    EXPECT_FALSE(std::filesystem::exists(stale2));
    EXPECT_FALSE(std::filesystem::exists(otherTarget)) << "another file's killed save";
    EXPECT_TRUE(std::filesystem::exists(live)) << "a live save's file stays";
    EXPECT_TRUE(std::filesystem::exists(usersOwn));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file(temporaryName("låda.box", 0x77))))
        << "only files are removed";
    // The four left are the target, the live file, the user's own file and the directory.
    EXPECT_EQ(dir.entryCount(), 4u);
}

TEST(TextFileTest, SavesOfOneFileAtOnceAllSucceed) {
    // Each save cleans the folder of stale temporary files; the other
    // saves' live ones must survive it.
    TempDir dir;
    const std::string path = dir.file("rapport.txt");
    // 300 saves in each thread, 600 in all, each racing the other thread's cleanup.
    constexpr int kSaves = 300;
    std::atomic<int> failed{0};
    auto saver = [&](const char* text) {
        for (int i = 0; i < kSaves; ++i) {
            if (!writeTextFile(path, {text}).ok()) {
                // The counter is atomic because both threads increment it.
                ++failed;
            }
        }
    };
    std::thread a(saver, "a");
    std::thread b(saver, "b");
    a.join();
    b.join();
    EXPECT_EQ(failed.load(), 0);
    const std::string last = readBytes(path);
    // Either thread may finish last, but the file must hold one whole save, never a mix of the
    // two.
    EXPECT_TRUE(last == "a\r\n" || last == "b\r\n") << last;
    EXPECT_EQ(dir.entryCount(), 1u) << "no temporary file is left behind";
}

TEST(TextFileTest, AFileTheUserMayNotWriteIsNotReplaced) {
    TempDir dir;
    // The folder is opened to all so that the unprivileged user can create the temporary file in
    // it.
    Unprivileged::openToAll(dir.path());
    const std::string readOnly = dir.file("keep.pdf");
    const std::string link = dir.file("länk.pdf");
    const std::string writable = dir.file("öppen.txt");
    writeBytes(readOnly, "keep");
    ::chmod(readOnly.c_str(), 0444);
    // A relative link to the read-only file. Saving through it must be refused like saving to the
    // file, and the link stays.
    std::filesystem::create_symlink("keep.pdf", link);
    writeBytes(writable, "old");
    ::chmod(writable.c_str(), 0666);

    // The checks below run while this object lives. If it cannot be set up, the test is skipped
    // with its reason.
    Unprivileged user;
    if (!user.ok()) {
        GTEST_SKIP() << user.why();
    }
    for (const auto& target : {readOnly, link}) {
        const SaveResult saved = writeTextFile(target, {"new"});
        ASSERT_TRUE(saved.error.has_value()) << target;
        EXPECT_EQ(saved.error->bracketed(), "[70] Åtkomst nekad") << target;
    }
    EXPECT_TRUE(writeTextFile(writable, {"new"}).ok()) << "a file open to all is replaced";
    EXPECT_TRUE(writeTextFile(dir.file("ny.txt"), {"new"}).ok()) << "a new file is created";
    EXPECT_EQ(readBytes(readOnly), "keep");
    EXPECT_EQ(readBytes(writable), "new\r\n");
    // The four entries are the read-only file, the link, the replaced file and the new one.
    EXPECT_EQ(dir.entryCount(), 4u) << "no temporary file is left behind";
}

// ---- The value reader ------------------------------------------------------

TEST(ValueReaderTest, SplitsValuesAsTheyWereWritten) {
    // The input mixes the cases. A quoted value keeps its comma, spaces around unquoted values are
    // dropped, and an empty line is one empty value. After a closing quote, the rest up to the
    // comma is discarded ("å" then x). An unclosed quote runs to the end of its line, and the last
    // line needs no line end.
    ValueReader r("\"Bas 200, ny\"\n28.5,62 , .35\n\n  \"å\"tail,x\n\"open, quote\nlast");
    std::vector<std::string> values;
    while (!r.atEnd()) {
        values.push_back(r.readText().value());
    }
    const std::vector<std::string> expected = {"Bas 200, ny", "28.5", "62",          ".35", "",
                                               "å",           "x",    "open, quote", "last"};
    EXPECT_EQ(values, expected);
    // Reading past the last value gives 62.
    EXPECT_EQ(r.readText().error().number, 62);
}

TEST(ValueReaderTest, Numbers) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"0.35", 0.35f},
        {".35", 0.35f},
        {"28.5", 28.5f},
        {"-1", -1},
        {"\n", 0},
        {"  7 ", 7},
        {"1600", 1600},
        {"1e3", 1000},
        {"-.5", -0.5f},
        {"3.4e38", 3.4e38f},
        // Too small for a single or even a double: 0.
        {"1e-50", 0},
        {"1e-400", 0},
        {"-0.0001e-99999", 0},
    };
    // readNumber accepts a leading dot, a sign, an exponent and surrounding spaces, and an empty
    // line reads as 0. A value too small even for a double reads as 0 rather than as an error.
    for (const auto& c : cases) {
        ValueReader r(c.text);
        const auto v = r.readNumber();
        ASSERT_TRUE(v.ok()) << c.text;
        EXPECT_EQ(v.value(), c.value) << c.text;
    }
    // 13 is text that is not a number: letters, a semicolon, a quoted number, nan, inf, two
    // numbers split by a space, or a bare exponent. 6 is a magnitude beyond a single float,
    // whether or not a double could hold it.
    struct Bad {
        const char* text;
        int number;
    } bad[] = {
        {"abc", 13},
        {"0;35", 13},
        {"\"12\"", 13},
        {"1e39", 6},
        {"-1e300", 6},
        {"nan", 13},
        {"inf", 13},
        {"12 3", 13},
        // Beyond a double's range too: the same rule as beyond a single's.
        {"1e309", 6},
        {"-1e309", 6},
        {"1e99999999999999999999", 6},
        {"1e", 13},
    };
    for (const auto& c : bad) {
        ValueReader r(c.text);
        const auto v = r.readNumber();
        ASSERT_FALSE(v.ok()) << c.text;
        EXPECT_EQ(v.error().number, c.number) << c.text;
    }
    // "0,35" is read as two values, as the file was written; the first is 0.
    ValueReader comma("0,35");
    // The comma splits "0,35" into two values, 0 and 35, rather than acting as a decimal sign.
    EXPECT_EQ(comma.readNumber().value(), 0.0f);
    EXPECT_EQ(comma.readNumber().value(), 35.0f);
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is that of a
// 16-bit integer: 32767 is read, while 32768 and -32769 give 6, as does 1e10.
TEST(ValueReaderTest, Integers) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"-1", -1}, {"0", 0},   {"\n", 0},       {"9", 9},
                 {"2.5", 2}, {"3.5", 4}, {"32767", 32767}};
    for (const auto& c : cases) {
        ValueReader r(c.text);
        EXPECT_EQ(r.readInteger().value(), c.value) << c.text;
    }
    for (const char* text : {"32768", "-32769", "1e10"}) {
        ValueReader r(text);
        EXPECT_EQ(r.readInteger().error().number, 6) << text;
    }
}

// An unquoted value is a number, and an empty line is the number 0. A quoted value stays text even
// when it looks numeric ("7,5") or is empty.
TEST(ValueReaderTest, NumberOrTextKeepsQuotedTextAsWritten) {
    ValueReader r("2\n\"7,5\"\n\n\"\"");
    EXPECT_EQ(r.readNumberOrText().value(), NumberOrText::number(2));
    EXPECT_EQ(r.readNumberOrText().value(), NumberOrText::text("7,5"));
    EXPECT_EQ(r.readNumberOrText().value(), NumberOrText::number(0));
    EXPECT_EQ(r.readNumberOrText().value(), NumberOrText::text(""));
    EXPECT_TRUE(r.atEnd());
}

// readLine takes the whole line, commas and quotes included, and past the last line gives 62 like
// readText.
TEST(ValueReaderTest, WholeLines) {
    ValueReader r("/hem/a, b/\"c\"\nnästa");
    EXPECT_EQ(r.readLine().value(), "/hem/a, b/\"c\"");
    EXPECT_EQ(r.readLine().value(), "nästa");
    EXPECT_EQ(r.readLine().error().number, 62);
}

}  // namespace
}  // namespace kavelo
