#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the crossover window.
void registerCrossoverWindows(WindowRegistry& registry);

}  // namespace kavelo
