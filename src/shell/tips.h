#pragma once
// The tips of the tips window ("Visste du att..."), and how it pages them.

#include <string_view>

namespace kavelo {

/// The number of tips.
inline constexpr int kTipCount = 47;

/// The tip text of an index 0..46 (empty for other indexes).
std::string_view tipText(int index);

/// The next tip, from 46 round to 0.
int nextTip(int index);
/// The previous tip, from 0 round to 46.
int previousTip(int index);

/// The tip shown first: the integer part of random × 46 + 1 for a random
/// number in [0, 1), so 1 to 46 and never tip 0.
int firstTip(double random);

}  // namespace kavelo
