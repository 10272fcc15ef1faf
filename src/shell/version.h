#pragma once
// The program's version: the start menu's caption ("Kavelo 3.20") and the
// version labels of the splash and about windows ("v3.20") all use it.

namespace kavelo {

inline constexpr const char* kVersionText = "3.20";

}  // namespace kavelo
