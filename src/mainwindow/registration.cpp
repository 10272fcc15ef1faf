/*
 * Registers three windows with the registry. Each entry has an id, a factory that builds the
 * window from the Services, a lifetime and a short name.
 */
#include "mainwindow/registration.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/settingswindow.h"
#include "mainwindow/tolerancewindow.h"
#include "widgets/services.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerMainWindows(WindowRegistry& registry) {
    registry.add({WindowId::Main, makeWindow<MainWindow>, WindowLifetime::KeptAlive,
                  QStringLiteral("main")});
    // The settings window's constructor takes the design and the messages rather than the
    // Services, so its factory is a lambda that passes those two on.
    registry.add({WindowId::Settings,
                  [](Services& s) -> std::unique_ptr<QWidget> {
                      return std::make_unique<SettingsWindow>(s.design(), s.messages());
                  },
                  WindowLifetime::KeptAlive, QStringLiteral("settings")});
    registry.add({WindowId::ToleranceBand, makeWindow<ToleranceWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("tolerance")});
}

}  // namespace kavelo
