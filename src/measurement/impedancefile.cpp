/*
 * Turns the text of an impedance measurement into an ImpedanceCurve, one point per data line. Each
 * line is trimmed and split into fields by splitFields, which decides for that line alone whether
 * a comma separates fields or is the decimal mark. numberField then reads the frequency, the
 * magnitude and the optional phase, and parseImpedanceText checks their ranges and that the
 * frequencies rise. readImpedanceFile only fetches the bytes and hands them to parseImpedanceText,
 * so both paths give the same result and messages.
 */
#include "measurement/impedancefile.h"

#include <charconv>
#include <cmath>

#include "core/textfile.h"

namespace kavelo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

/// The field as a finite number, with a point or (decimalComma) a comma as
/// the decimal mark; nothing when it is not one.
std::optional<double> numberField(std::string_view field, bool decimalComma) {
    // Empty fields and fields longer than 64 characters are refused, because the field is copied
    // into the 64-character buffer below.
    if (field.empty() || field.size() > 64) {
        return std::nullopt;
    }
    char text[64];
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A decimal comma is turned into a point, because from_chars only takes a point.
        text[i] = decimalComma && field[i] == ',' ? '.' : field[i];
    }
    const char* begin = text;
    const char* end = text + field.size();
    // from_chars does not take a leading '+', so it is skipped here; a second '+' still reaches
    // from_chars and fails there.
    if (*begin == '+') {
        ++begin;
    }
    // Only digits, a point, a sign and an exponent: from_chars would also
    // take "inf", "nan" and hexadecimal forms.
    for (const char* p = begin; p != end; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // ptr != end refuses text that from_chars reads only in part. For example, in "1e" it stops
    // after the 1, and in "1.2.3" it stops at the second point.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// The fields of a line. A semicolon separates fields, and so do blanks;
/// a comma separates them only where no blank or semicolon does (or where
/// it stands beside one, as in "20.5, 8.1"), and is otherwise the decimal
/// mark.
struct Fields {
    std::vector<std::string_view> items;
    bool decimalComma = false;
};

// It first splits on blanks and semicolons only. For example, "20,5 8,1" gives two fields with no
// comma at either end, so the comma is the decimal mark. "20.5,8.1" gives one field, and "20.5,
// 8.1" gives "20.5,", so both are split again with the comma as a separator.
Fields splitFields(std::string_view line) {
    const auto split = [&](bool commaSeparates) {
        std::vector<std::string_view> out;
        std::size_t start = 0;
        bool inField = false;
        bool afterHard = false;  // a semicolon or separating comma since the last field
        for (std::size_t i = 0; i <= line.size(); ++i) {
            const bool hard =
                i < line.size() && (line[i] == ';' || (commaSeparates && line[i] == ','));
            if (i == line.size() || hard || isBlank(line[i])) {
                if (inField) {
                    out.push_back(line.substr(start, i - start));
                    inField = false;
                } else if (hard && afterHard) {
                    // Only separators that follow a field or another separator make an empty
                    // field. For example, "1;;2" gives "1", "" and "2", and the empty field then
                    // fails as a number. A leading or trailing separator adds nothing.
                    out.emplace_back();  // two separators with nothing between
                }
                // Blanks between hard separators keep afterHard set, so "1 ; ; 2" also gives an
                // empty field.
                afterHard = hard || (afterHard && i < line.size());
            } else if (!inField) {
                start = i;
                inField = true;
                afterHard = false;
            }
        }
        return out;
    };
    Fields f;
    f.items = split(false);
    bool commaBesideSeparator = false;
    for (const auto item : f.items) {
        if (!item.empty() && (item.front() == ',' || item.back() == ',')) {
            commaBesideSeparator = true;
        }
    }
    if (f.items.size() >= 2 && !commaBesideSeparator) {
        f.decimalComma = true;
        return f;
    }
    f.items = split(true);
    return f;
}

ImpedanceRead failure(std::size_t line, std::string message) {
    ImpedanceRead r;
    r.line = line;
    r.message = line > 0 ? "Rad " + std::to_string(line) + ": " + message : std::move(message);
    return r;
}

/// A number as the messages write it: a decimal comma, up to 6 significant
/// digits.
std::string shown(double v) {
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
    // If to_chars fails, the number is shown as empty text.
    std::string s(buffer, ec == std::errc() ? end : buffer);
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s;
}

}  // namespace

ImpedanceRead parseImpedanceText(std::string_view bytes) {
    if (bytes.size() > kMaxImpedanceFileBytes) {
        return failure(0, "Filen är större än 64 MiB.");
    }
    // A UTF-8 byte-order mark is dropped, so the first line's field is not mistaken for a header.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    ImpedanceCurve curve;
    bool phaseEverywhere = true;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') {
            ++end;
        }
        const std::string_view line = trimmed(bytes.substr(pos, end - pos));
        ++lineNumber;
        pos = end;
        if (pos < bytes.size()) {
            // CR LF is stepped over as one line end, so line numbers agree with editors whether
            // the file ends lines with LF, CR LF or CR.
            pos += bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
        }
        if (line.empty() || line.front() == '*' || line.front() == '#' || line.front() == ';' ||
            line.starts_with("//")) {
            continue;
        }
        const Fields fields = splitFields(line);
        if (fields.items.empty()) {
            continue;
        }
        const auto frequency = numberField(fields.items[0], fields.decimalComma);
        if (!frequency) {
            // A line whose first field is not a number is skipped anywhere in the file, not only
            // at the top.
            continue;  // a header line
        }
        if (fields.items.size() < 2) {
            return failure(lineNumber, "impedansen saknas efter frekvensen.");
        }
        const auto magnitude = numberField(fields.items[1], fields.decimalComma);
        if (!magnitude) {
            return failure(lineNumber, "impedansen är inget tal.");
        }
        std::optional<double> phase;
        if (fields.items.size() >= 3) {
            phase = numberField(fields.items[2], fields.decimalComma);
            if (!phase) {
                return failure(lineNumber, "fasen är inget tal.");
            }
            // The phase is checked before the frequency and the magnitude, so a line with several
            // faults reports the phase first.
            if (std::abs(*phase) > 360) {
                return failure(lineNumber,
                               "fasen " + shown(*phase) + "° ligger utanför -360 till 360 grader.");
            }
        }
        if (!(*frequency > 0)) {
            return failure(lineNumber, "frekvensen måste vara större än 0 Hz.");
        }
        if (!(*magnitude > 0)) {
            return failure(lineNumber, "impedansen måste vara större än 0 Ω.");
        }
        // Equal frequencies are refused as well, which keeps the curve strictly ascending.
        if (!curve.frequencyHz.empty() && !(*frequency > curve.frequencyHz.back())) {
            return failure(lineNumber, "frekvensen " + shown(*frequency) +
                                           " Hz är inte större än förra punktens " +
                                           shown(curve.frequencyHz.back()) +
                                           " Hz. Frekvenserna måste stiga.");
        }
        // The count is checked before appending, so the curve holds at most kMaxImpedancePoints
        // points.
        if (curve.size() == kMaxImpedancePoints) {
            return failure(lineNumber, "filen har fler än 1 000 000 mätpunkter.");
        }
        curve.frequencyHz.push_back(*frequency);
        curve.magnitudeOhm.push_back(*magnitude);
        // After the first point without a phase, no more phases are stored.
        if (phase && phaseEverywhere) {
            curve.phaseDeg.push_back(*phase);
        } else {
            phaseEverywhere = false;
        }
    }
    if (curve.size() == 0) {
        return failure(0, "Filen innehåller inga mätpunkter (frekvens i Hz och impedans i Ω).");
    }
    if (!phaseEverywhere) {
        // Any partial phase list is cleared, so phaseDeg is either as long as the curve or empty.
        curve.phaseDeg.clear();
    }
    ImpedanceRead r;
    r.curve = std::move(curve);
    return r;
}

ImpedanceRead readImpedanceFile(const std::string& path) {
    // The read limit is one byte above kMaxImpedanceFileBytes, which is the size above which
    // parseImpedanceText refuses the file.
    const auto bytes = readFileBytes(path, kMaxImpedanceFileBytes + 1);
    if (!bytes) {
        return failure(0, "Filen kan inte läsas. " + bytes.error().bracketed());
    }
    return parseImpedanceText(bytes.value());
}

}  // namespace kavelo
