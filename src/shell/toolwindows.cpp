#include "shell/toolwindows.h"

#include <QObject>

#include "boxtools/boxwindow.h"
#include "boxtools/designhost.h"
#include "mainwindow/mainwindow.h"
#include "shell/application.h"

namespace kavelo {

namespace {

/// Keeps the box tools' host for as long as the main window lives (the main
/// window lets go of it in its destructor).
class HostHolder final : public QObject {
public:
    DesignHostProxy proxy;
};

/// The main design window with the box window it drives; both live for the
/// run and are only hidden.
std::unique_ptr<QWidget> createMainWindow(Application& app) {
    auto holder = std::make_unique<HostHolder>();
    auto box = std::make_unique<BoxWindow>(app.design(), app.messages(), holder->proxy);
    auto main =
        std::make_unique<MainWindow>(app.design(), app.messages(), *box, holder->proxy, app);
    holder.release()->setParent(main.get());
    box->setParent(main.get(), box->windowFlags());
    box.release();
    return main;
}

}  // namespace

void registerToolWindows(Application& app) {
    // One entry per window of another subsystem. A window that lives for the
    // run is KeptAlive (created on first use, only hidden); the others are
    // built for each opening. For example:
    //
    //     app.registerWindow(StartCommand::Crossover,
    //                        {.create = [](Application& a) -> std::unique_ptr<QWidget> {
    //                             return std::make_unique<CrossoverWindow>(a.messages(), a);
    //                         },
    //                         .screenshotName = QStringLiteral("crossover")});
    app.registerWindow(StartCommand::Boxes, {.create = createMainWindow,
                                             .lifetime = WindowLifetime::KeptAlive,
                                             .screenshotName = QStringLiteral("main")});
}

}  // namespace kavelo
