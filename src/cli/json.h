#pragma once
// A small JSON value for kavelo-cli's --json output: objects keep the order
// in which their members were added, numbers are written in full precision
// (the shortest text that reads back as the same double). Strings are
// written as valid UTF-8 always: control characters (C0, DEL and C1) as
// \u escapes, and a byte that is not UTF-8 (in a file name) as the escape
// of U+DC00 + the byte, \udcff for 0xFF, as Python's "surrogateescape"
// reads such bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kavelo::cli {

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// null
    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    /// A non-finite number is written as null.
    Json(double value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}
    /// A number, or null when absent.
    Json(std::optional<double> value);

    static Json object() { return Json(Object{}); }
    static Json array() { return Json(Array{}); }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    /// The member `key` of an object, added as null when missing (a null value
    /// becomes an empty object first).
    Json& operator[](std::string_view key);
    /// The member `key` of an object, or nothing.
    const Json* find(std::string_view key) const;
    /// Appends to an array (a null value becomes an empty array first).
    void push(Json value);

    /// Compact JSON text.
    std::string dump() const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;

    void dumpTo(std::string& out) const;
};

}  // namespace kavelo::cli
