/*
 * Keeps the recently used box paths newest first: add moves a path to the front and trims the list
 * to kMaxEntries, and the constructor rebuilds the list from stored paths.
 */
#include "mainwindow/recentboxes.h"

#include <algorithm>

namespace kavelo {

RecentBoxes::RecentBoxes(const std::vector<std::string>& stored) {
    // Adding the stored paths in reverse keeps their stored order. Where a path repeats, its
    // earliest position wins.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        if (!it->empty()) {
            add(*it);
        }
    }
}

void RecentBoxes::add(const std::string& path) {
    remove(path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > kMaxEntries) {
        entries_.resize(kMaxEntries);
    }
}

void RecentBoxes::remove(const std::string& path) {
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
}

}  // namespace kavelo
