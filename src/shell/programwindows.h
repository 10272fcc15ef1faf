#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the windows of every subsystem (the shell's own are registered
/// by the application object).
void registerProgramWindows(WindowRegistry& registry);

}  // namespace kavelo
