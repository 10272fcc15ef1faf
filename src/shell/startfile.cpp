#include "shell/startfile.h"

#include <QDir>
#include <QFileInfo>

#include "mainwindow/mainwindow.h"
#include "shell/application.h"

namespace kavelo {

void openAtStart(Application& app, const StartArguments& arguments) {
    if (arguments.kind == StartFileKind::None) {
        return;
    }
    // The design keeps the whole path, whatever folder the program runs in.
    const QString path =
        QDir::cleanPath(QFileInfo(QString::fromStdString(arguments.file)).absoluteFilePath());
    const StartFileKind kind = arguments.kind;
    QObject::connect(
        &app, &Application::started, &app,
        [&app, path, kind] {
            app.openWindow(WindowId::Main, &app.startMenu());
            auto* main = qobject_cast<MainWindow*>(app.keptWindow(WindowId::Main));
            if (!main) {
                return;
            }
            if (kind == StartFileKind::Box) {
                main->openBoxFile(path);
            } else if (main->openElementFile(path)) {
                main->addRecentElement(QDir::toNativeSeparators(path));
                app.setActiveElement(QString::fromStdString(app.design().elemModel));
            }
        },
        Qt::SingleShotConnection);
}

}  // namespace kavelo
