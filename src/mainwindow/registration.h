#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the main design window and the settings window.
void registerMainWindows(WindowRegistry& registry);

}  // namespace kavelo
