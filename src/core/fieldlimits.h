#pragma once
// The range test of a number field, as data: the windows' fields and the
// command line's options read their fixed limits from the same rows, so a
// value one refuses the other refuses too.

#include <optional>

namespace kavelo {

/// The form of the range test: none, open (zero and negative numbers pass),
/// or closed.
enum class RangeForm { None, Open, Closed };

/// A field's fixed limits: U, L and the form.
struct FieldLimits {
    RangeForm form = RangeForm::None;
    double upper = 0;
    double lower = 0;
};

/// Open form: v is unreasonable when v ≥ U, or v > 0 and v ≤ L.
constexpr FieldLimits openLimits(double upper, double lower) {
    return {RangeForm::Open, upper, lower};
}
/// Closed form: v is unreasonable when v ≥ U or v ≤ L.
constexpr FieldLimits closedLimits(double upper, double lower) {
    return {RangeForm::Closed, upper, lower};
}

/// Whether v passes a range test whose limits are read now; a limit that
/// cannot be read (nullopt) does not apply.
constexpr bool withinLimits(double v, RangeForm form, std::optional<double> upper,
                            std::optional<double> lower) {
    if (form == RangeForm::None) {
        return true;
    }
    if (upper && v >= *upper) {
        return false;
    }
    if (!lower) {
        return true;
    }
    if (form == RangeForm::Open) {
        return !(v > 0 && v <= *lower);
    }
    return v > *lower;
}

/// Whether v passes a field's fixed range test.
constexpr bool withinLimits(double v, const FieldLimits& limits) {
    return withinLimits(v, limits.form, limits.upper, limits.lower);
}

}  // namespace kavelo
