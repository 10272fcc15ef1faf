#pragma once
// The program's version and desktop identity. The start menu's caption
// ("Kavelo 3.20") and the version labels of the splash and about windows
// ("v3.20") show the version; the build reads both values from here for the
// package, the menu entry, the icon and the software-centre description.

namespace kavelo {

inline constexpr const char* kVersionText = "3.20";

/// The reverse-DNS name of the desktop entry, the icon and the metainfo.
inline constexpr const char* kApplicationId = "se.kavelo.Kavelo";

}  // namespace kavelo
