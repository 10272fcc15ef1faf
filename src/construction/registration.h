#pragma once

namespace kavelo {

class WindowRegistry;

/// Registers the box dimension window.
void registerConstructionWindows(WindowRegistry& registry);

}  // namespace kavelo
