#include "shell/toolwindows.h"

#include "shell/application.h"

namespace kavelo {

void registerToolWindows(Application& app) {
    // One entry per window, for example:
    //
    //     app.registerWindow(StartCommand::Crossover,
    //                        {.create = [](Application& a) -> std::unique_ptr<QWidget> {
    //                             return std::make_unique<CrossoverWindow>(a.design(),
    //                                                                      a.messages(), a);
    //                         },
    //                         .lifetime = WindowLifetime::PerOpening,
    //                         .screenshotName = QStringLiteral("crossover")});
    //
    // The main design window is KeptAlive (created on first use, only hidden).
    (void)app;
}

}  // namespace kavelo
