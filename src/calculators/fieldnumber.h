#pragma once
// The calculators read some fields only when they compute: the text as a
// single precision number.

#include <QLineEdit>

#include <cmath>
#include <limits>
#include <optional>

#include "core/numbertext.h"

namespace kavelo {

/// The field's text read as a number that a single holds; nothing for a text
/// that is no number or a number beyond a single's range.
inline std::optional<float> singleFromField(const QLineEdit* field) {
    const std::optional<double> v = parseNumber(field->text().toStdString());
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

}  // namespace kavelo
