#pragma once
// Value forms shared by the element, box and settings files: quoted text,
// numbers with ".", integers, number-or-text, blank slots.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/designstate.h"
#include "core/errors.h"
#include "core/valuereader.h"

namespace kavelo {

/// The lines of values a format gained after its last line, in file form;
/// none when every value is 0, so a file without them stays as it was.
std::vector<std::string> trailingNumberLines(std::initializer_list<float> values);

/// Quoted text: a double quote, the text as the file can hold it (see
/// storableQuotedText: a double quote in it becomes two single quotes), a
/// double quote.
std::string quotedValue(std::string_view text);

/// A path as quoted text, written faithfully or not at all: a path the file
/// cannot hold exactly (a double quote, a character Windows-1252 lacks) is
/// written empty, as a damaged path would lead nowhere or somewhere else.
std::string quotedPathValue(std::string_view path);

/// A number-or-text value: a number in file form, text quoted (see
/// quotedValue), an empty value as a blank line.
std::string numberOrTextValue(const NumberOrText& value);

/// Reads values into record fields in order and keeps the first failure;
/// after a failure nothing more is read.
class FieldReader {
public:
    explicit FieldReader(ValueReader& reader) : r_(reader) {}

    void text(std::string& out) { take(r_.readText(), out); }
    void number(float& out) { take(r_.readNumber(), out); }
    void integer(std::int16_t& out) { take(r_.readInteger(), out); }
    void numberOrText(NumberOrText& out) { take(r_.readNumberOrText(), out); }
    /// A value read and dropped (a slot the type does not use).
    void skip() {
        std::string unused;
        take(r_.readText(), unused);
    }

    /// Optional values: read only while the file holds more data.
    void optionalNumber(std::optional<float>& out) { takeOptional(&ValueReader::readNumber, out); }
    void optionalInteger(std::optional<std::int16_t>& out) {
        takeOptional(&ValueReader::readInteger, out);
    }
    void optionalNumberOrText(std::optional<NumberOrText>& out) {
        takeOptional(&ValueReader::readNumberOrText, out);
    }
    void optionalSkip() {
        if (!failed() && !r_.atEnd()) {
            skip();
        }
    }

    /// Values a format gained after its last line: each read while the file
    /// holds more. A value that is not a number (what an older program left
    /// after the last line, which readers always ignored) drops them all; the
    /// outputs then keep their values.
    void trailingNumbers(std::initializer_list<float*> out) {
        if (failed()) {
            return;
        }
        std::vector<float> values;
        for (std::size_t i = 0; i < out.size() && !r_.atEnd(); ++i) {
            const Result<float> value = r_.readNumber();
            if (!value.ok()) {
                return;
            }
            values.push_back(value.value());
        }
        std::size_t i = 0;
        for (float* field : out) {
            if (i < values.size()) {
                *field = values[i++];
            }
        }
    }

    bool atEnd() const { return r_.atEnd(); }
    bool failed() const { return error_.has_value(); }
    const std::optional<Error>& error() const { return error_; }

private:
    template <typename T>
    void take(const Result<T>& value, T& out) {
        if (failed()) {
            return;
        }
        if (value.ok()) {
            out = value.value();
        } else {
            error_ = value.error();
        }
    }
    template <typename T>
    void takeOptional(Result<T> (ValueReader::*read)(), std::optional<T>& out) {
        if (failed() || r_.atEnd()) {
            return;
        }
        T value{};
        take((r_.*read)(), value);
        if (!failed()) {
            out = std::move(value);
        }
    }

    ValueReader& r_;
    std::optional<Error> error_;
};

/// The port block that the box and settings files share: four lines whose
/// meaning depends on the box type (blank for a closed box, none for an
/// unknown type), then the three end corrections. Files from older versions
/// may end anywhere in it; absent values leave the design's values as they
/// were.
struct PortBlock {
    std::optional<std::int16_t> portCount;                          // type 1
    std::optional<float> portDiameter;                              // type 1
    std::optional<NumberOrText> frontPortCount, frontPortDiameter;  // types 2, 3
    std::optional<NumberOrText> rearPortCount, rearPortDiameter;    // type 3
    std::optional<float> portEndCorr, frontPortEndCorr, rearPortEndCorr;

    bool operator==(const PortBlock&) const = default;
};

/// Reads the port block of a box type, each value only while the file holds
/// more.
void readPortBlock(FieldReader& in, int boxType, PortBlock& out);

/// Puts the values the block holds into the design.
void applyPortBlock(Design& d, const PortBlock& block);

/// The lines of the port block for the design's box type, end corrections
/// included.
std::vector<std::string> portBlockLines(const Design& d);

}  // namespace kavelo
