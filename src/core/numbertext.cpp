/*
 * Converts between numbers and the text the user types or the files hold. Each formatter turns the
 * value into a Decimal with shortestDecimal, rounds its digits with roundDigits, then lays them
 * out plainly (plainFromDecimal) or by a pattern (patternFromDecimal). Each reader rewrites the
 * text with normalNumberText into the '.' form std::from_chars reads. g_separator serves the
 * user-facing functions; the file functions and roundToPattern always use '.'.
 */
#include "core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace kavelo {

namespace {

// A comma until setDecimalSeparator replaces it. It is read at each call, so a change applies from
// the next conversion on.
char g_separator = ',';

/// A decimal number as digits and the position of the decimal point:
/// value = 0.d1d2d3... × 10^pointPos, with the sign apart.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty means zero
    int pointPos = 0;    // digits before the decimal point (may be <= 0)
};

// T stays float for the float overloads, so to_chars gives the float's shortest form. For example,
// 0.35f yields "3.5e-01", digits "35", pointPos 0, not the long digits of its double widening.
template <typename T>
Decimal shortestDecimal(T value) {
    Decimal d;
    // Zero and non-finite values return empty digits, which callers treat as zero. -0.0 stops here
    // too, so it never gets a minus sign.
    if (value == 0 || !std::isfinite(value)) {
        return d;
    }
    d.negative = std::signbit(value);
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    const std::string_view exp = text.substr(e + 1);
    // from_chars rejects the '+' that to_chars writes for non-negative exponents ("e+02").
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    // Scientific form has one digit before the point, so "1.6e+03" gives pointPos 4: 0.16 × 10^4.
    d.pointPos = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

/// Keeps the first `keep` digits, rounding half away from zero.
void roundDigits(Decimal& d, int keep) {
    const int len = static_cast<int>(d.digits.size());
    if (keep >= len) {
        return;
    }
    // A negative keep means every digit lies below the rounding position, so the value becomes
    // zero: 0.004 (pointPos -2) under "#.#" asks for keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Rounds on the first dropped digit alone, half away from zero because the sign is kept apart.
    // keep 0 still works: 0.05 under "#.#" (pointPos -1, keep 0) rounds "5" up to "1" with
    // pointPos 0, giving 0.1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines; when all were nines, a new leading 1 and pointPos+1 keep the
        // value. For example, 9.96 kept to 2 digits becomes "100" with pointPos 2, trimmed to "1",
        // which is 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

/// Digit at a position relative to the point: position 0 is the first digit
/// after the point, -1 the units digit, and so on.
char digitAt(const Decimal& d, int afterPoint) {
    // Positions outside the stored digits read as '0'. This supplies the zeros between the last
    // digit and the point (1600 from "16", pointPos 4) and the padding that mandatory pattern
    // zeros ask for.
    const int index = d.pointPos + afterPoint;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) {
        return '0';
    }
    return d.digits[static_cast<std::size_t>(index)];
}

std::string plainFromDecimal(Decimal d, int significant, int sciFrom, char sep) {
    roundDigits(d, significant);
    if (d.digits.empty()) {
        return "0";
    }
    std::string out = d.negative ? "-" : "";
    const int exponent10 = d.pointPos - 1;
    // Uses E notation from 10^sciFrom up and below 10^-4. 12345678 rounds to "1234568" with
    // exponent10 7, giving "1,234568E+07"; 0.00001 gives "1E-05", with the exponent padded to two
    // digits.
    if (exponent10 >= sciFrom || exponent10 < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += sep;
            out.append(d.digits, 1);
        }
        out += exponent10 < 0 ? "E-" : "E+";
        const int absExp = std::abs(exponent10);
        if (absExp < 10) {
            out += '0';
        }
        out += std::to_string(absExp);
        return out;
    }
    if (d.pointPos <= 0) {
        out += '0';
    } else {
        for (int i = -d.pointPos; i < 0; ++i) {
            out += digitAt(d, i);
        }
    }
    // Trailing zeros were trimmed, so this counts only significant decimals. It is zero or
    // negative for whole numbers: 1600 gives -2, so no separator is written.
    const int fraction = static_cast<int>(d.digits.size()) - d.pointPos;
    if (fraction > 0) {
        out += sep;
        for (int i = 0; i < fraction; ++i) {
            out += digitAt(d, i);
        }
    }
    return out;
}

struct PatternShape {
    int intZeros = 0;  // mandatory digits before the point
    bool hasPoint = false;
    int decimals = 0;      // digits after the point
    int decimalZeros = 0;  // of which mandatory (the leading ones)
};

// Before the first '.', only '0' counts; after it, every character is a decimal place.
// decimalZeros is only the leading run of '0': "0.0#" gives decimals 2, decimalZeros 1, while
// "#.#0" gives decimalZeros 0.
PatternShape shapeOf(std::string_view pattern) {
    PatternShape s;
    for (char c : pattern) {
        if (c == '.') {
            s.hasPoint = true;
        } else if (!s.hasPoint) {
            s.intZeros += c == '0';
        } else {
            ++s.decimals;
            if (c == '0' && s.decimalZeros == s.decimals - 1) {
                ++s.decimalZeros;
            }
        }
    }
    return s;
}

std::string patternFromDecimal(Decimal d, std::string_view pattern, char sep) {
    const PatternShape s = shapeOf(pattern);
    // Rounds to s.decimals places whatever the magnitude. For example, 27.25 under "#.#" has
    // pointPos 2 and keeps 3 digits; the dropped '5' carries, giving "273", which is 27.3.
    roundDigits(d, d.pointPos + s.decimals);
    // The sign is written only when a digit survived rounding, so -0.04 under "#.#" prints "0".
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    // At least one digit before the separator, as people write numbers
    // ("0,5", "0"), whatever the pattern's "#" would allow.
    const int intDigits = std::max({d.digits.empty() ? 0 : d.pointPos, s.intZeros, 1});
    for (int i = -intDigits; i < 0; ++i) {
        out += digitAt(d, i);
    }
    if (s.hasPoint) {
        // Clamped up to the mandatory zeros and down to the pattern's places: 3 under "0.00" has
        // no decimals and is padded to "3,00"; 1600 gives -2, clamped to 0.
        int shown = d.digits.empty() ? 0 : static_cast<int>(d.digits.size()) - d.pointPos;
        shown = std::clamp(shown, s.decimalZeros, s.decimals);
        // The separator only before decimals: "27", not "27,".
        if (shown > 0) {
            out += sep;
        }
        for (int i = 0; i < shown; ++i) {
            out += digitAt(d, i);
        }
    }
    return out;
}

// Formats with '.' and reads the text back, so the stored number is exactly what the pattern
// shows. For example, 0.35f under "#.#" passes through "0.4" and returns 0.4f.
template <typename T>
T roundedValue(T value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return value;
    }
    const std::string text = patternFromDecimal(shortestDecimal(value), pattern, '.');
    return static_cast<T>(parseNumberWith(text, '.').value_or(0.0));
}

}  // namespace

char decimalSeparator() {
    return g_separator;
}

void setDecimalSeparator(char separator) {
    g_separator = separator;
}

namespace {

/// The text in the grammar of parseNumber rewritten for std::from_chars:
/// sign, digits, ".", digits, exponent ("-0.5e3" for "-,5E3"). Nothing when
/// the text is not a number.
std::optional<std::string> normalNumberText(std::string_view text, char separator) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::size_t i = 0;
    bool negative = false;
    // A '+' is dropped, not copied, since from_chars for doubles rejects a leading '+'.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string normal = negative ? "-" : "";
    std::size_t intStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    std::string_view intPart = text.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < text.size() && text[i] == separator) {
        ++i;
        const std::size_t fracStart = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        fracPart = text.substr(fracStart, i - fracStart);
    }
    const bool hasSeparator = i > intStart + intPart.size();
    if (intPart.empty() && fracPart.empty() && !(hasSeparator && i == text.size())) {
        // A lone separator is what the patterns write for 0 (",", "-,"
        // never: zero carries no sign), so it reads back as 0.
        return std::nullopt;
    }
    // Empty parts become "0": "33," reads as "33.0", ",5" as "0.5" and a lone "," as "0.0".
    normal.append(intPart.empty() ? "0" : intPart);
    normal += '.';
    normal.append(fracPart.empty() ? "0" : fracPart);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        std::string exp = "e";
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exp += text[i];
            ++i;
        }
        const std::size_t expStart = i;
        while (i < text.size() && isDigit(text[i])) {
            exp += text[i];
            ++i;
        }
        if (i == expStart) {
            return std::nullopt;
        }
        normal += exp;
    }
    // Anything left over, such as a second separator, letters or inner blanks, refuses the whole
    // text.
    if (i != text.size()) {
        return std::nullopt;
    }
    return normal;
}

/// True when a normal number text that std::from_chars finds out of range is
/// too small rather than too large: its first significant digit stands after
/// the point once the exponent is applied.
bool isTooSmall(std::string_view normal) {
    // normal comes from normalNumberText, so it always holds a '.'. A leading '-' stands before
    // all digits and shifts no power.
    const std::size_t point = normal.find('.');
    const std::size_t e = normal.find('e');
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t k = e + 1;
        const bool negativeExponent = k < normal.size() && normal[k] == '-';
        if (k < normal.size() && (normal[k] == '-' || normal[k] == '+')) {
            ++k;
        }
        for (; k < normal.size(); ++k) {
            // Clamped at 10^9 so a huge exponent cannot overflow; only its sign and rough size
            // matter.
            exponent = std::min(exponent * 10 + (normal[k] - '0'), 1'000'000'000LL);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    const std::string_view digits = normal.substr(0, std::min(e, normal.size()));
    const std::size_t firstSignificant = digits.find_first_of("123456789");
    if (firstSignificant == std::string_view::npos) {
        return true;  // zero, which is never out of range
    }
    // The power of ten of the first significant digit.
    const long long power = firstSignificant < point
                                ? static_cast<long long>(point - firstSignificant) - 1
                                : -static_cast<long long>(firstSignificant - point);
    // "1.0e-400" starts at power 0 and adds -400, so it is too small; "1.0e309" reaches 309, so it
    // is too large; "-0.5e-400" starts at power -1.
    return power + exponent < 0;
}

}  // namespace

std::optional<double> parseNumberWith(std::string_view text, char separator) {
    const auto normal = normalNumberText(text, separator);
    if (!normal) {
        return std::nullopt;
    }
    double value = 0;
    const auto res = std::from_chars(normal->data(), normal->data() + normal->size(), value);
    if (res.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

Result<double> readFileNumber(std::string_view text) {
    const auto normal = normalNumberText(text, '.');
    if (!normal) {
        return makeError(ErrorCode::TypeMismatch);
    }
    double value = 0;
    const auto res = std::from_chars(normal->data(), normal->data() + normal->size(), value);
    // On out-of-range, from_chars leaves value unchanged, so the text alone decides between
    // underflow (read as 0) and overflow (an error).
    if (res.ec == std::errc::result_out_of_range) {
        if (isTooSmall(*normal)) {
            return 0.0;
        }
        return makeError(ErrorCode::Overflow);
    }
    if (res.ec != std::errc() || !std::isfinite(value)) {
        return makeError(ErrorCode::TypeMismatch);
    }
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    return parseNumberWith(text, g_separator);
}

std::string notANumberMessage(std::string_view typed) {
    return std::string(typed) + " är inget tal!";
}

std::string unreasonableValueMessage(std::string_view typed) {
    return std::string(typed) + " är ett orimligt värde!";
}

std::string plainText(float value) {
    if (!std::isfinite(value)) {
        return "";
    }
    return plainFromDecimal(shortestDecimal(value), 7, 7, g_separator);
}

std::string plainText15(double value) {
    if (!std::isfinite(value)) {
        return "";
    }
    return plainFromDecimal(shortestDecimal(value), 15, 15, g_separator);
}

std::string formatPattern(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return "";
    }
    return patternFromDecimal(shortestDecimal(value), pattern, g_separator);
}

// Widening a float to the double overload would round 0.35f (0.3499999940…) under "#.#" to "0,3";
// this overload gives "0,4".
std::string formatPattern(float value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return "";
    }
    return patternFromDecimal(shortestDecimal(value), pattern, g_separator);
}

double roundToPattern(double value, std::string_view pattern) {
    return roundedValue(value, pattern);
}

float roundToPattern(float value, std::string_view pattern) {
    return roundedValue(value, pattern);
}

std::string fileNumber(float value) {
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    char buf[128];
    // With no precision, to_chars writes the shortest fixed text that reads back as the same
    // float: 28.5f gives "28.5". Values far from 1 give dozens of digits, hence the length check.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, res.ptr);
    if (text.size() > kLongestFixedFileNumber) {
        // Far from 1 (3e38, 1e-38): the exponent form, as the old files have it.
        const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        text.assign(buf, sci.ptr);
        std::replace(text.begin(), text.end(), 'e', 'E');
    }
    return text;
}

std::optional<double> parseFileNumber(std::string_view text) {
    return parseNumberWith(text, '.');
}

double decimalValue(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    double out = 0;
    // Reading the float's shortest text as a double gives the double nearest that decimal, not the
    // float's binary value.
    std::from_chars(buf, res.ptr, out);
    return out;
}

std::string printedInteger(long long value) {
    return (value >= 0 ? " " : "") + std::to_string(value) + " ";
}

}  // namespace kavelo
