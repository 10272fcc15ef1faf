#pragma once
// The main window in a test, built through the window registry as the
// program builds it: the main and box tool windows registered, then any
// further subsystems a test needs, then the main window created.

#include <initializer_list>

#include "boxtools/registration.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/registration.h"
#include "support/testhost.h"

namespace kavelo {

using RegisterWindows = void (*)(WindowRegistry&);

inline MainWindow& openMainWindow(TestHost& host,
                                  std::initializer_list<RegisterWindows> more = {}) {
    registerMainWindows(host.registry());
    registerBoxToolWindows(host.registry());
    for (RegisterWindows registerMore : more) {
        registerMore(host.registry());
    }
    return host.kept<MainWindow>(WindowId::Main);
}

/// The main window over a configuration folder of the test's own (its
/// settings file is read when the window is built).
inline MainWindow& openMainWindow(TestHost& host, const QString& configFolder,
                                  std::initializer_list<RegisterWindows> more = {}) {
    host.useConfigFolder(configFolder);
    return openMainWindow(host, more);
}

}  // namespace kavelo
