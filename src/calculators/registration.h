#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the small calculators' windows: room resonances, "Smått & gott"
/// and unit conversion.
void registerCalculatorWindows(WindowRegistry& registry);

}  // namespace kavelo
