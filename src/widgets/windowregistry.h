#pragma once
// The window registry: every window of the program is registered once, by the
// subsystem that builds it, with its id, how it is made, whether it lives for
// the run, and the name of its screenshot. Whoever opens a window asks for it
// by id (Services::openWindow); start-menu buttons, main-window commands and
// "Gå till..." links are enabled exactly when their window is registered, and
// the screenshot tool walks the registry.
//
// A subsystem registers its windows in its own folder, one line per window:
//
//     // src/crossover/registration.cpp
//     void registerCrossoverWindows(WindowRegistry& registry) {
//         registry.add({WindowId::Crossover, makeWindow<CrossoverWindow>,
//                       WindowLifetime::PerOpening, QStringLiteral("crossover")});
//     }
//
// and src/shell/programwindows.cpp calls each subsystem's register function.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "widgets/windowid.h"

namespace kavelo {

class Services;

/// Whether a window is created once and only hidden afterwards (its fields
/// keep their texts for the run; the application object owns it), or built
/// anew for each opening.
enum class WindowLifetime { KeptAlive, PerOpening };

/// How one window is made.
struct WindowEntry {
    WindowId id;
    /// Creates the window (without showing it). A QDialog is shown with
    /// exec(); any other window is shown application-modal.
    std::function<std::unique_ptr<QWidget>(Services&)> create;
    WindowLifetime lifetime = WindowLifetime::PerOpening;
    /// The screenshot's file name without ".png" ("main", "crossover", ...);
    /// empty for none.
    QString screenshotName = {};
    /// Runs before each opening; the window does not open when it returns
    /// false (it has told the user why). None: always opens.
    std::function<bool(Services&, QWidget* parent)> beforeOpen = {};
    /// Puts the window into the state its screenshot shows (a result
    /// computed from the window's own first values); none: as it opens.
    std::function<void(QWidget&)> screenshotState = {};
};

/// The create function of a window whose constructor takes the services.
template <typename Window>
std::unique_ptr<QWidget> makeWindow(Services& services) {
    return std::make_unique<Window>(services);
}

/// The registered windows, in the order they were registered.
class WindowRegistry {
public:
    /// Registers a window. An id is registered once: a second entry for the
    /// same id is a programming error and is refused (false).
    bool add(WindowEntry entry);
    /// The entry of an id; nullptr when that window is not registered.
    const WindowEntry* find(WindowId id) const;
    bool contains(WindowId id) const { return find(id) != nullptr; }
    const std::vector<WindowEntry>& entries() const { return entries_; }

private:
    std::vector<WindowEntry> entries_;
};

}  // namespace kavelo
