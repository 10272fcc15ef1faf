#pragma once
// The windows the start menu opens that other subsystems build. Each
// subsystem adds its window to registerToolWindows (toolwindows.cpp) when it
// lands; until then its start-menu button stays disabled.

namespace kavelo {

class Application;

/// Registers every tool window this version of the program has.
void registerToolWindows(Application& app);

}  // namespace kavelo
