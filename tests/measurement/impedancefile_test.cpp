/*
 * Tests the impedance file reader: readImpedanceFile reads a path from disk, and
 * parseImpedanceText parses text in memory. Each result holds ok(), the curve, or a line number
 * and a message. The tests cover the exported formats from the test data, separators and decimal
 * marks read per line, and refusals with their lines. They also cover phase that all points must
 * share, the limits on points and bytes, and paths that are not regular files.
 */
#include "measurement/impedancefile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "support/tempdir.h"

namespace kavelo {
namespace {

using testing::TempDir;

// The order is frequencies, magnitudes and phases; each export fixture holds this same curve.
const ImpedanceCurve kExported{
    {10, 20, 30, 38.5, 45, 60, 100, 200},
    {6.95, 9.8, 21.4, 31.2, 24, 12.3, 7.9, 7.1},
    {12.1, 38.2, 52, 0.5, -40.2, -48.9, -22, 8.5},
};

TEST(ImpedanceFile, ReadsEveryExportFlavour) {
    struct Case {
        const char* file;
        bool phase;
    };
    for (const Case c : {Case{"impedance-tab.txt", true}, Case{"impedance-semicolon.csv", true},
                         Case{"impedance-comma.csv", true}, Case{"impedance-nophase.txt", false}}) {
        SCOPED_TRACE(c.file);
        const auto read = readImpedanceFile(std::string(KAVELO_TEST_DATA) + "/" + c.file);
        ASSERT_TRUE(read.ok()) << read.message;
        ImpedanceCurve expected = kExported;
        if (!c.phase) {
            // A file without a phase column gives an empty phase vector, not zeros.
            expected.phaseDeg.clear();
        }
        EXPECT_EQ(*read.curve, expected);
    }
}

TEST(ImpedanceFile, ReadsSeparatorsAndDecimalMarksPerLine) {
    struct Case {
        const char* text;
        ImpedanceCurve curve;
    };
    // A comma between dotted numbers separates them, while with spaces or semicolons it is a
    // decimal mark. Columns past the third are ignored, and bare \r and a missing last newline
    // still end lines. Header lines and lines such as "nan 5" or "-- x" are skipped; the line "20
    // 6" lacks phase, so no point keeps it.
    const Case cases[] = {
        {"20.5,8.25,-3\n", {{20.5}, {8.25}, {-3}}},
        {"20.5, 8.25, -3\n", {{20.5}, {8.25}, {-3}}},
        {"20,5 8,25 -3\n", {{20.5}, {8.25}, {-3}}},
        {"20,5;8,25;-3\n", {{20.5}, {8.25}, {-3}}},
        {"20.5 ; 8.25\n", {{20.5}, {8.25}, {}}},
        {"+2.05E+01\t8.25e0\t-3.0\t99\t1\n", {{20.5}, {8.25}, {-3}}},
        {"10 5 1\r20 6\r\n30 7 3", {{10, 20, 30}, {5, 6, 7}, {}}},
        {"Hz Ohm\nnan 5\n-- x\n10 5\n", {{10}, {5}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = parseImpedanceText(c.text);
        ASSERT_TRUE(read.ok()) << read.message;
        EXPECT_EQ(*read.curve, c.curve);
    }
}

TEST(ImpedanceFile, RefusesWithTheLine) {
    struct Case {
        const char* text;
        std::size_t line;
        const char* message;
    };
    const Case cases[] = {
        {"# f z\n10 5\n20 6\n20 7\n", 4,
         "Rad 4: frekvensen 20 Hz är inte större än förra punktens 20 Hz. Frekvenserna måste "
         "stiga."},
        {"10 5\n5,5 6\n", 2,
         "Rad 2: frekvensen 5,5 Hz är inte större än förra punktens 10 Hz. Frekvenserna måste "
         "stiga."},
        {"10 5\n20\n", 2, "Rad 2: impedansen saknas efter frekvensen."},
        {"10;;5\n", 1, "Rad 1: impedansen är inget tal."},
        {"10 abc\n", 1, "Rad 1: impedansen är inget tal."},
        {"10 5 x\n", 1, "Rad 1: fasen är inget tal."},
        {"10 5 400\n", 1, "Rad 1: fasen 400° ligger utanför -360 till 360 grader."},
        {"0 5\n", 1, "Rad 1: frekvensen måste vara större än 0 Hz."},
        {"10 0\n", 1, "Rad 1: impedansen måste vara större än 0 Ω."},
        {"10 1e400\n", 1, "Rad 1: impedansen är inget tal."},
        {"# bara rubriker\nHz Ohm\n", 0,
         "Filen innehåller inga mätpunkter (frekvens i Hz och impedans i Ω)."},
        {"", 0, "Filen innehåller inga mätpunkter (frekvens i Hz och impedans i Ω)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = parseImpedanceText(c.text);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(read.message, c.message);
    }
}

TEST(ImpedanceFile, KeepsPhaseOnlyWhenEveryPointHasIt) {
    const auto read = parseImpedanceText("10 5 1\n20 6\n30 7 3\n");
    ASSERT_TRUE(read.ok());
    // The middle point has no phase, so the phase is dropped for all points while all three points
    // stay.
    EXPECT_FALSE(read.curve->hasPhase());
    EXPECT_EQ(read.curve->size(), 3u);
}

TEST(ImpedanceFile, TakesAMillionPointsAndNoMore) {
    std::string text;
    // Each line is at most "1000000 8\n", ten bytes, so 14 MB leaves room for the whole text.
    text.reserve(14'000'000);
    for (std::size_t i = 1; i <= kMaxImpedancePoints; ++i) {
        text += std::to_string(i) + " 8\n";
    }
    const auto full = parseImpedanceText(text);
    ASSERT_TRUE(full.ok()) << full.message;
    EXPECT_EQ(full.curve->size(), kMaxImpedancePoints);
    // One point past kMaxImpedancePoints is refused, and the message names the line of the extra
    // point.
    text += "1000001 8\n";
    const auto over = parseImpedanceText(text);
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.message, "Rad 1000001: filen har fler än 1 000 000 mätpunkter.");
}

TEST(ImpedanceFile, RefusesFilesOver64MiBAndWhatIsNotAFile) {
    TempDir dir;
    const std::string large = dir.file("large.txt");
    {
        std::string text = "10 5\n";
        // The size is padded with spaces after one valid line; one byte over the limit is refused,
        // while the exact limit below is accepted.
        text.resize(kMaxImpedanceFileBytes + 1, ' ');
        testing::writeBytes(large, text);
    }
    EXPECT_EQ(readImpedanceFile(large).message, "Filen är större än 64 MiB.");
    std::string exact = "10 5\n";
    exact.resize(kMaxImpedanceFileBytes, ' ');
    testing::writeBytes(large, exact);
    EXPECT_TRUE(readImpedanceFile(large).ok());

    const std::string fifo = dir.file("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {fifo, dir.path().string(), std::string("/dev/zero"), dir.file("missing.txt")}) {
        SCOPED_TRACE(path);
        // Reading on another thread with a 10 s wait makes a read that blocks fail the test
        // instead of hanging it.
        auto done = std::async(std::launch::async, [&] { return readImpedanceFile(path); });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const auto read = done.get();
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.message.starts_with("Filen kan inte läsas. [")) << read.message;
    }
}

}  // namespace
}  // namespace kavelo
