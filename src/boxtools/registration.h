#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the box design tools' windows.
void registerBoxToolWindows(WindowRegistry& registry);

}  // namespace kavelo
