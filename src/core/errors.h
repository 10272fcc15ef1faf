#pragma once
// The error catalogue: every failure the program reports carries a number and
// a Swedish description in the classic numbering Swedish users know.

#include <string>

namespace kavelo {

/// Error numbers of the catalogue.
enum class ErrorCode : int {
    InvalidArgument = 5,  // a logarithm or root of a bad value
    Overflow = 6,         // a non-finite or too large result
    DivisionByZero = 11,
    TypeMismatch = 13,  // a text that is not a number
    FileNotFound = 53,
    DeviceIoError = 57,
    FileTooLarge = 60,  // beyond what the readers take in or the system lets us write
    DiskFull = 61,
    InputPastEnd = 62,  // fewer values in a file than expected
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    PrinterError = 482,  // the printer refused the page
};

/// A failure: its catalogue number and description.
struct Error {
    int number = 0;
    std::string description;

    /// "[number] description", the tail of many messages.
    std::string bracketed() const;
    bool operator==(const Error&) const = default;
};

/// The catalogue's description of a number; unknown numbers get a generic text.
std::string errorDescription(int number);

/// The catalogue entry for a code.
Error makeError(ErrorCode code);

/// The nearest catalogue entry for a system error (errno value).
Error errorFromErrno(int systemError);

}  // namespace kavelo

#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace kavelo {

/// A value or the failure that prevented it.
template <typename T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}      // NOLINT: implicit by design
    Result(Error error) : v_(std::move(error)) {}  // NOLINT: implicit by design

    bool ok() const { return std::holds_alternative<T>(v_); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(v_); }
    T& value() { return std::get<T>(v_); }
    const Error& error() const { return std::get<Error>(v_); }

private:
    std::variant<T, Error> v_;
};

/// Double arithmetic that remembers the first failure instead of producing
/// inf or NaN: a zero divisor, the logarithm or root of a bad value, a
/// non-finite result. After a failure every operation returns 0.
class CheckedMath {
public:
    double div(double a, double b) {
        if (b == 0) {
            fail(ErrorCode::DivisionByZero);
        }
        return finite(failed() ? 0 : a / b);
    }
    double log10(double x) {
        if (!(x > 0)) {
            fail(ErrorCode::InvalidArgument);
        }
        return finite(failed() ? 0 : std::log10(x));
    }
    /// 20 × log10(ratio), the level of an amplitude ratio in dB (through
    /// the natural logarithm, which is cheaper than log10).
    double decibels(double ratio) {
        constexpr double k20OverLn10 = 8.6858896380650365530;  // 20 / ln 10
        if (!(ratio > 0)) {
            fail(ErrorCode::InvalidArgument);
        }
        return finite(failed() ? 0 : k20OverLn10 * std::log(ratio));
    }
    double sqrt(double x) {
        if (x < 0) {
            fail(ErrorCode::InvalidArgument);
        }
        return finite(failed() ? 0 : std::sqrt(x));
    }
    double pow(double base, double exponent) {
        if (base < 0 && exponent != std::floor(exponent)) {
            fail(ErrorCode::InvalidArgument);
        } else if (base == 0 && exponent < 0) {
            fail(ErrorCode::DivisionByZero);
        }
        return finite(failed() ? 0 : std::pow(base, exponent));
    }
    /// Checks a result of plain arithmetic.
    double finite(double x) {
        if (!failed() && !std::isfinite(x)) {
            fail(ErrorCode::Overflow);
        }
        return failed() ? 0 : x;
    }
    bool failed() const { return error_.has_value(); }
    const std::optional<Error>& error() const { return error_; }

private:
    void fail(ErrorCode code) {
        if (!error_) {
            error_ = makeError(code);
        }
    }
    std::optional<Error> error_;
};

}  // namespace kavelo
