#pragma once
// Reads the values of the program's text files (element, box and settings
// files) the way they were written: one value per line, or several separated
// by commas.
//
// A value ends at the end of its line or at a comma outside quotes. Blanks
// before a value are skipped, and after an unquoted one. A value that starts
// with a double quote runs to the next double quote; what follows it up to the
// next comma or line end is dropped. A quote left open ends at the line end,
// so a damaged line cannot swallow the rest of the file. A blank line is a
// value of its own: it reads as 0 or as empty text.
//
// A text cut at the read limit (TextEnd::Cut) ends early: a value needed
// beyond it fails with error 60, the file is too large.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/designstate.h"
#include "core/errors.h"
#include "core/textfile.h"

namespace kavelo {

class ValueReader {
public:
    /// `text` is program text (UTF-8, lines ended by LF, see decodeFileText);
    /// it must outlive the reader.
    explicit ValueReader(std::string_view text, TextEnd end = TextEnd::Complete)
        : text_(text), end_(end) {}

    /// True when the file holds no more data (a last line end included); never
    /// for a cut text, whose file goes on.
    bool atEnd() const { return exhausted() && end_ == TextEnd::Complete; }

    /// The next value as text, quoted or not. Past the end: error 62 (60 for
    /// a cut text).
    Result<std::string> readText();

    /// The next value as a number with "." ("0.35" and ".35" alike; a blank
    /// value is 0). Past the end: 62; not a number (quoted text included): 13;
    /// beyond the range of a single (1e39, 1e309 alike): 6. A value too small
    /// for a single reads as 0.
    Result<float> readNumber();

    /// The next value as a 16-bit integer ("-1", "0", "3"; a blank value is 0;
    /// a fraction is rounded to the nearest, halves to even). Errors as
    /// readNumber; outside -32768 … 32767: 6.
    Result<std::int16_t> readInteger();

    /// A number-or-text value: quoted text stays text exactly as written
    /// ("7,5"), anything else reads as readNumber does.
    Result<NumberOrText> readNumberOrText();

    /// The rest of the current line whole, commas and quotes included, without
    /// its line end. Past the end: as readText.
    Result<std::string> readLine();

private:
    struct Field {
        std::string_view text;
        bool quoted = false;
    };
    /// The next field; false past the end.
    bool next(Field& field);
    bool exhausted() const { return pos_ >= text_.size(); }
    /// The failure of a read past the end.
    Error pastEnd() const;

    std::string_view text_;
    TextEnd end_;
    std::size_t pos_ = 0;
};

}  // namespace kavelo
