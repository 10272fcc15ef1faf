#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the file windows: the box file window (save and open), the
/// element editor and the element picker.
void registerFileWindows(WindowRegistry& registry);

}  // namespace kavelo
