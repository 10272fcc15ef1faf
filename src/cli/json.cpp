/*
 * Turns a Json value into compact JSON text and implements its object and array access. A value is
 * a variant: operator[] and push first turn a null into an empty object or array. Objects are
 * vectors of name/value pairs searched linearly, so members stay in the order they were added and
 * each lookup scans them all. dumpTo walks the variant recursively. It hands numbers to
 * appendNumber, which writes the shortest text that reads back as the same double, and it hands
 * strings and member names to appendString. appendString escapes quotes, backslashes and control
 * characters, and writes each byte that is not UTF-8 as U+DC00 plus the byte.
 */
#include "cli/json.h"

#include <charconv>
#include <cmath>

#include "core/textfile.h"

namespace kavelo::cli {

namespace {

void appendEscape(std::string& out, unsigned code) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(code >> shift) & 0xF];
    }
}

void appendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        // The five characters with a short escape are handled byte by byte before UTF-8 decoding;
        // continue skips the decode for them.
        switch (ch) {
            case '"':
                out += "\\\"";
                ++pos;
                continue;
            case '\\':
                out += "\\\\";
                ++pos;
                continue;
            case '\n':
                out += "\\n";
                ++pos;
                continue;
            case '\r':
                out += "\\r";
                ++pos;
                continue;
            case '\t':
                out += "\\t";
                ++pos;
                continue;
            default:
                break;
        }
        const std::size_t start = pos;
        // On a decode failure the code below steps over exactly one byte itself, so one bad byte
        // yields one escape.
        const auto c = nextUtf8Character(text, pos);
        if (!c) {
            // A byte that is not UTF-8 (a file name's): U+DC00 + the byte,
            // as Python's "surrogateescape" reads such bytes.
            appendEscape(out, 0xDC00u + static_cast<unsigned char>(ch));
            ++pos;
        } else if (*c < 0x20 || (*c >= 0x7F && *c <= 0x9F)) {
            appendEscape(out, static_cast<unsigned>(*c));  // control characters
        } else {
            // The original bytes of a valid character are copied unchanged.
            out.append(text.substr(start, pos - start));
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Zero, negative zero included, is written as "0" instead of the "-0" that to_chars gives.
    if (value == 0) {
        out += '0';  // also for -0
        return;
    }
    char buf[32];
    // to_chars with no format chosen gives the shortest text that reads back as the same double,
    // which always fits in 32 characters.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

}  // namespace

Json::Json(std::optional<double> value) {
    if (value) {
        value_ = *value;
    }
}

// An existing key returns its value; a missing key is appended as null. Members live in a vector,
// so a returned reference can be invalidated by a later addition. On a value that is neither null
// nor an object, std::get throws std::bad_variant_access.
Json& Json::operator[](std::string_view key) {
    if (isNull()) {
        value_ = Object{};
    }
    auto& members = std::get<Object>(value_);
    for (auto& [name, value] : members) {
        if (name == key) {
            return value;
        }
    }
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

// Returns nullptr for a missing key and also for any value that is not an object.
const Json* Json::find(std::string_view key) const {
    if (const auto* members = std::get_if<Object>(&value_)) {
        for (const auto& [name, value] : *members) {
            if (name == key) {
                return &value;
            }
        }
    }
    return nullptr;
}

// On a value that is neither null nor an array, std::get throws std::bad_variant_access.
void Json::push(Json value) {
    if (isNull()) {
        value_ = Array{};
    }
    std::get<Array>(value_).push_back(std::move(value));
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

void Json::dumpTo(std::string& out) const {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                appendNumber(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendString(out, v);
            } else if constexpr (std::is_same_v<T, Array>) {
                // Elements are separated by commas with no whitespace; an empty array gives "[]"
                // and an empty object "{}".
                out += '[';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i > 0) {
                        out += ',';
                    }
                    v[i].dumpTo(out);
                }
                out += ']';
            } else {
                out += '{';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i > 0) {
                        out += ',';
                    }
                    appendString(out, v[i].first);
                    out += ':';
                    v[i].second.dumpTo(out);
                }
                out += '}';
            }
        },
        value_);
}

}  // namespace kavelo::cli
