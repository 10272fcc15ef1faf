/*
 * Registers the three shell windows with the registry. Each factory builds a fresh window for
 * every opening and takes what it needs from Services at that moment.
 */
#include "shell/registration.h"

#include "shell/aboutwindow.h"
#include "shell/helpwindow.h"
#include "shell/tipswindow.h"
#include "widgets/services.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerShellWindows(WindowRegistry& registry, std::function<double()> random) {
    registry.add(
        {WindowId::About,
         [](Services&) -> std::unique_ptr<QWidget> { return std::make_unique<AboutWindow>(); },
         WindowLifetime::PerOpening, QStringLiteral("about")});
    registry.add({WindowId::Help,
                  [](Services& s) -> std::unique_ptr<QWidget> {
                      // HelpWindow keeps a reference to the design and reads helpTopic each time
                      // it is shown.
                      return std::make_unique<HelpWindow>(s.design());
                  },
                  WindowLifetime::PerOpening, QStringLiteral("help")});
    // random is moved into the Tips factory once, and that factory passes it to every TipsWindow
    // it builds.
    registry.add({WindowId::Tips,
                  [random = std::move(random)](Services& s) -> std::unique_ptr<QWidget> {
                      return std::make_unique<TipsWindow>(s.messages(), nullptr, random);
                  },
                  WindowLifetime::PerOpening, QStringLiteral("tips")});
}

}  // namespace kavelo
