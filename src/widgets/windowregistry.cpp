/*
 * Stores window entries in registration order. add refuses an entry that lacks a create function
 * or repeats an id, and find scans the entries in order.
 */
#include "widgets/windowregistry.h"

#include <QtGlobal>

#include <algorithm>

namespace kavelo {

bool WindowRegistry::add(WindowEntry entry) {
    if (!entry.create || contains(entry.id)) {
        qWarning(
            "WindowRegistry: window %d refused (registered twice or without a create function)",
            static_cast<int>(entry.id));
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

const WindowEntry* WindowRegistry::find(WindowId id) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [id](const WindowEntry& e) { return e.id == id; });
    // The pointer points into entries_, so a later add may invalidate it.
    return it == entries_.end() ? nullptr : &*it;
}

}  // namespace kavelo
