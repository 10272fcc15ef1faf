#pragma once
// What every window may ask of the program, whatever its subsystem: the one
// design, the message service, help, the calculator, other windows by id, and
// the configuration folder. The application object implements it; window
// tests use a test host (tests/support). A window gets it handed in and never
// includes the main window's or the shell's headers.

#include <string>

#include "core/designstate.h"
#include "core/helptopic.h"
#include "widgets/messages.h"
#include "widgets/windowid.h"

class QWidget;

namespace kavelo {

class DesignHost;

/// Who opens a window: a command runs the window's check before opening
/// (WindowEntry::beforeOpen, for example "Lådförslag"'s Q checks); a
/// "Gå till..." link of the box tools opens it without.
enum class OpenedBy { Command, Link };

class Services {
public:
    virtual ~Services() = default;

    /// The program's one design.
    virtual Design& design() = 0;
    /// Messages and questions to the user.
    virtual Messages& messages() = 0;
    /// What the box tools share with the main design window: recalculation
    /// and its notification (see designhost.h).
    virtual DesignHost& designHost() = 0;

    /// Sets helpTopic and shows the help window modally.
    virtual void showHelp(QWidget* parent, HelpTopic topic) = 0;
    /// Starts the system calculator; shows "Kunde inte hitta miniräknaren."
    /// itself when it cannot.
    virtual void startCalculator(QWidget* parent) = 0;

    /// Whether a window exists in this version (it is registered).
    virtual bool canOpenWindow(WindowId id) const = 0;
    /// Opens a registered window modally; nothing when it is not registered
    /// or its check refuses (only when opened by a command).
    virtual void openWindow(WindowId id, QWidget* parent, OpenedBy by = OpenedBy::Command) = 0;
    /// A window that lives for the run, created on first use (so another
    /// window may rely on it before it was ever shown); nullptr when the id
    /// is not registered as kept alive.
    virtual QWidget* keptWindow(WindowId id) = 0;

    /// Full path of a file in the configuration folder ("kavelo.ini",
    /// "calc.ini", "mapp.ini"), as the file functions take it.
    virtual std::string configFilePath(const std::string& fileName) const = 0;
};

}  // namespace kavelo
