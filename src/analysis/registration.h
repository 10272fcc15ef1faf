#pragma once
// The analysis window's entry in the window registry.

namespace kavelo {

class WindowRegistry;

void registerAnalysisWindows(WindowRegistry& registry);

}  // namespace kavelo
