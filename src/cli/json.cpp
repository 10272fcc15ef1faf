#include "cli/json.h"

#include <charconv>
#include <cmath>

namespace kavelo::cli {

namespace {

void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;  // UTF-8 bytes pass as they are
                }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) {
        out += '0';  // also for -0
        return;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

}  // namespace

Json::Json(std::optional<double> value) {
    if (value) {
        value_ = *value;
    }
}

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
