/*
 * Checks readsAsDesignFile, which decides from a file's bytes alone whether it is one of the
 * program's box or element files. The accepted cases have the "Kavelo 2.0" marker on the first
 * line, quoted or not, after blanks or followed by more, with CRLF or LF. Another version's
 * marker, a marker on a later line, other formats and an empty file are rejected. Paths that
 * cannot be read give false.
 */
#include "files/designfilekind.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace kavelo {
namespace {

using testing::dataFile;
using testing::TempDir;
using testing::writeBytes;

TEST(DesignFileKind, TheProgramsFilesAndOthers) {
    struct Case {
        const char* what;
        std::string bytes;
        bool design;
    };
    const Case cases[] = {
        {"box file", dataFile("box-bassreflex.box"), true},
        {"old short box file", dataFile("box-17-lines.box"), true},
        {"element file", dataFile("element-bas200.elm"), true},
        {"damaged box file: the marker alone", "\"Kavelo 2.0 box\"\r\n", true},
        {"marker unquoted, lone LF", "Kavelo 2.0\n1\n", true},
        {"marker after blanks, more on its line", "  \"Kavelo 2.0 box\",3\r\n", true},
        {"text report", dataFile("report-bandpass1.txt"), false},
        {"settings file", dataFile("settings-closed.ini"), false},
        {"PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", false},
        {"PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {"another version's marker", "\"Kavelo 2.1 box\"\r\n", false},
        {"marker on the second line", "\r\n\"Kavelo 2.0 box\"\r\n", false},
        {"empty file", "", false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        // Every case overwrites the same f.box, so the ".box" name plays no part: the PDF and PNG
        // bytes are rejected by their contents alone.
        const std::string path = dir.file("f.box");
        writeBytes(path, c.bytes);
        EXPECT_EQ(readsAsDesignFile(path), c.design) << c.what;
    }
}

TEST(DesignFileKind, WhatCannotBeReadIsNone) {
    TempDir dir;
    EXPECT_FALSE(readsAsDesignFile(dir.file("missing.box")));
    // A folder and an empty path both answer false rather than raising an error.
    std::filesystem::create_directory(dir.file("folder.box"));
    EXPECT_FALSE(readsAsDesignFile(dir.file("folder.box")));
    EXPECT_FALSE(readsAsDesignFile(""));
}

}  // namespace
}  // namespace kavelo
