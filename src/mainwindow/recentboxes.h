#pragma once
// The box files opened or saved last, newest first, as the Arkiv menu lists
// them and the program's own settings keep them between runs.

#include <cstddef>
#include <string>
#include <vector>

namespace kavelo {

class RecentBoxes {
public:
    static constexpr std::size_t kMaxEntries = 8;

    RecentBoxes() = default;
    /// A list as stored: empty paths and repeats are dropped, at most eight
    /// kept.
    explicit RecentBoxes(const std::vector<std::string>& stored);

    /// Puts a file first; a file already listed moves up instead of standing
    /// twice, and the ninth falls off.
    void add(const std::string& path);
    /// Takes a file off the list (a file found missing).
    void remove(const std::string& path);

    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace kavelo
