/*
 * Splits file text into fields separated by commas or line ends, and converts each field to text,
 * a single-precision number, a 16-bit integer or a number-or-text value. Every typed read goes
 * through next, which advances the shared position past the field and its delimiter. readLine
 * takes the rest of the line unsplit. A read past the end fails with the error that matches how
 * the text ended.
 */
#include "core/valuereader.h"

#include <cmath>
#include <limits>

#include "core/numbertext.h"

namespace kavelo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanksRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// A field's number: blank is 0, quoted text is a type mismatch.
Result<double> fieldNumber(std::string_view text, bool quoted) {
    // Quoted fields are refused before any parsing, even when the text inside them is a number.
    if (quoted) {
        return makeError(ErrorCode::TypeMismatch);
    }
    if (text.empty()) {
        return 0.0;
    }
    return readFileNumber(text);
}

Result<float> toSingle(double value) {
    // Only magnitudes above the largest float fail, so 1e39 is an overflow; a value too small for
    // a float passes and the cast rounds it towards 0.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return makeError(ErrorCode::Overflow);
    }
    return static_cast<float>(value);
}

}  // namespace

Error ValueReader::pastEnd() const {
    return makeError(end_ == TextEnd::Cut ? ErrorCode::FileTooLarge : ErrorCode::InputPastEnd);
}

bool ValueReader::next(Field& field) {
    if (exhausted()) {
        return false;
    }
    // Leading blanks are skipped before the quote test, so a field written as blanks then "a"
    // still reads as quoted.
    while (pos_ < text_.size() && isBlank(text_[pos_])) {
        ++pos_;
    }
    const auto endOfLine = [&](std::size_t from) {
        const std::size_t nl = text_.find('\n', from);
        return nl == std::string_view::npos ? text_.size() : nl;
    };
    if (pos_ < text_.size() && text_[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        const std::size_t lineEnd = endOfLine(start);
        std::size_t close = text_.find('"', start);
        if (close == std::string_view::npos || close > lineEnd) {
            close = lineEnd;  // an open quote ends with its line
        }
        field = {text_.substr(start, close - start), true};
        // After a real closing quote, step past it; when the quote ran open to the line end, stay
        // on that line end so it is consumed below as the delimiter.
        pos_ = close < lineEnd ? close + 1 : close;
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') {
            ++pos_;
        }
    } else {
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != ',' && text_[end] != '\n') {
            ++end;
        }
        // Only unquoted fields lose their trailing blanks; quoted text keeps its blanks as
        // written.
        field = {trimBlanksRight(text_.substr(pos_, end - pos_)), false};
        pos_ = end;
    }
    // A final line end is consumed together with the last field, so "1\n" yields one value and the
    // reader is then exhausted.
    if (pos_ < text_.size()) {
        ++pos_;  // the comma or the line end
    }
    return true;
}

Result<std::string> ValueReader::readText() {
    Field f;
    if (!next(f)) {
        return pastEnd();
    }
    return std::string(f.text);
}

Result<float> ValueReader::readNumber() {
    Field f;
    if (!next(f)) {
        return pastEnd();
    }
    const auto value = fieldNumber(f.text, f.quoted);
    if (!value) {
        return value.error();
    }
    return toSingle(value.value());
}

Result<std::int16_t> ValueReader::readInteger() {
    Field f;
    if (!next(f)) {
        return pastEnd();
    }
    const auto value = fieldNumber(f.text, f.quoted);
    if (!value) {
        return value.error();
    }
    // In the default rounding mode halves go to even: 2.5 gives 2 and 3.5 gives 4. The range test
    // runs on the rounded value, so 32767.5 becomes 32768 and overflows.
    const double rounded = std::nearbyint(value.value());
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return makeError(ErrorCode::Overflow);
    }
    return static_cast<std::int16_t>(rounded);
}

Result<NumberOrText> ValueReader::readNumberOrText() {
    Field f;
    if (!next(f)) {
        return pastEnd();
    }
    if (f.quoted) {
        return NumberOrText::text(std::string(f.text));
    }
    const auto value = fieldNumber(f.text, false);
    if (!value) {
        return value.error();
    }
    const auto single = toSingle(value.value());
    if (!single) {
        return single.error();
    }
    return NumberOrText::number(single.value());
}

Result<std::string> ValueReader::readLine() {
    if (exhausted()) {
        return pastEnd();
    }
    const std::size_t nl = text_.find('\n', pos_);
    const std::size_t end = nl == std::string_view::npos ? text_.size() : nl;
    std::string line(text_.substr(pos_, end - pos_));
    // Step past the line end so the next read starts on the following line; with no line end, stop
    // at the end of the text.
    pos_ = end < text_.size() ? end + 1 : end;
    return line;
}

}  // namespace kavelo
