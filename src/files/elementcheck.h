#pragma once
// A check of a datasheet: Qts, Qms and Qes belong together
// (Qts = Qms·Qes / (Qms + Qes)), and a value typed wrong from a datasheet is
// the most common fault in an element file. The element windows show the
// line under the values; nothing is refused.

#include <optional>
#include <string>

namespace kavelo {

/// The relative difference above which Qts no longer matches Qms and Qes.
inline constexpr double kQtsTolerance = 0.03;

/// Qms·Qes / (Qms + Qes); nothing unless both are above 0.
std::optional<double> qtsFromQmsQes(double qms, double qes);

/// "Qts stämmer inte med Qms och Qes: 0,36 mot 0,38." when Qts, Qms and Qes
/// are all given (above 0) and Qts differs from Qms·Qes/(Qms + Qes) by more
/// than 3 % of the latter; nothing otherwise. Numbers with the program's
/// decimal separator.
std::optional<std::string> qtsMismatchLine(float qts, float qms, float qes);

}  // namespace kavelo
