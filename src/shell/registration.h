#pragma once

#include <functional>

namespace kavelo {

class WindowRegistry;

/// Registers the shell's windows: about, help (at the design's helpTopic)
/// and tips (whose first tip comes from `random`, numbers in [0, 1); the
/// clock-seeded generator when empty). The application object does this.
void registerShellWindows(WindowRegistry& registry, std::function<double()> random = {});

}  // namespace kavelo
