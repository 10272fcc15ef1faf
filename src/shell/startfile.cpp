#include "shell/startfile.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "mainwindow/mainwindow.h"
#include "shell/application.h"

namespace kavelo {

namespace {

/// The file's whole path, cleaned ("." and ".." taken out), with the
/// system's separators.
std::string absoluteFilePath(const std::string& file) {
#ifdef _WIN32
    // Arguments arrive as UTF-8 here (see the program's main).
    return QDir::toNativeSeparators(
               QDir::cleanPath(QFileInfo(QString::fromStdString(file)).absoluteFilePath()))
        .toStdString();
#else
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(file, ec);
    return (ec ? std::filesystem::path(file) : whole).lexically_normal().string();
#endif
}

}  // namespace

void openAtStart(Application& app, const StartArguments& arguments) {
    if (arguments.kind == StartFileKind::None) {
        return;
    }
    // The design keeps the whole path, whatever folder the program runs in,
    // as the system names the file: its bytes, which need not be UTF-8.
    const std::string path = absoluteFilePath(arguments.file);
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
                main->addRecentElement(path);
                app.setActiveElement(QString::fromStdString(app.design().elemModel));
            }
        },
        Qt::SingleShotConnection);
}

}  // namespace kavelo
