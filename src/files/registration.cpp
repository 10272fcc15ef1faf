#include "files/registration.h"

#include <QListWidget>
#include <QTemporaryDir>

#include "files/boxfilewindow.h"
#include "files/elementeditorwindow.h"
#include "files/elementfile.h"
#include "files/elementpickerwindow.h"
#include "files/printwindow.h"
#include "files/savedcurvewindow.h"
#include "widgets/folderpanel.h"
#include "widgets/windowregistry.h"

namespace kavelo {

namespace {

template <BoxFileWindow::Mode mode>
std::unique_ptr<QWidget> makeBoxFileWindow(Services& services) {
    return std::make_unique<BoxFileWindow>(services, mode);
}

/// A folder of two element files for the element windows' screenshots; the
/// second one's Qts does not match its Qms and Qes.
QString screenshotElementFolder() {
    static QTemporaryDir folder;
    static const bool written = [] {
        ElementRecord e{.model = "Bas 200",
                        .fs = 28.5f,
                        .vas = 62,
                        .qts = 0.35f,
                        .qms = 2.9f,
                        .qes = 0.4f,
                        .re = 5.6f,
                        .useQmsQes = kTrue,
                        .sd = 220,
                        .sizeInch = 8};
        bool ok =
            writeElementFile(folder.filePath(QStringLiteral("bas200.elm")).toStdString(), e).ok();
        e.model = "Mellanregister 130";
        e.qts = 0.45f;
        e.sd = 85;
        e.sizeInch = 5;
        return ok &&
               writeElementFile(folder.filePath(QStringLiteral("mellan130.elm")).toStdString(), e)
                   .ok();
    }();
    return written ? folder.path() : QString();
}

void showElementOfScreenshot(QWidget& window) {
    const QString folder = screenshotElementFolder();
    const QString name = QStringLiteral("mellan130.elm");
    if (auto* editor = qobject_cast<ElementEditorWindow*>(&window); editor && !folder.isEmpty()) {
        editor->folderPanel().setFolder(folder);
        editor->openFile(name);
    } else if (auto* picker = qobject_cast<ElementPickerWindow*>(&window);
               picker && !folder.isEmpty()) {
        picker->show();  // showing refills the list: the choice comes after
        picker->folderPanel().setFolder(folder);
        auto* list = picker->findChild<QListWidget*>(QStringLiteral("fillista"));
        const auto items = list->findItems(name, Qt::MatchExactly);
        if (!items.isEmpty()) {
            list->setCurrentItem(items.first());  // selects it: the preview shows
        }
    }
}

}  // namespace

void registerFileWindows(WindowRegistry& registry) {
    registry.add({WindowId::BoxFileSave, makeBoxFileWindow<BoxFileWindow::Mode::Save>,
                  WindowLifetime::KeptAlive, QStringLiteral("boxfile")});
    registry.add({WindowId::BoxFileOpen, makeBoxFileWindow<BoxFileWindow::Mode::Open>,
                  WindowLifetime::KeptAlive, QStringLiteral("boxfileopen")});
    registry.add({WindowId::ElementEditor,
                  makeWindow<ElementEditorWindow>,
                  WindowLifetime::PerOpening,
                  QStringLiteral("elementeditor"),
                  {},
                  showElementOfScreenshot});
    registry.add({WindowId::ElementPicker,
                  makeWindow<ElementPickerWindow>,
                  WindowLifetime::PerOpening,
                  QStringLiteral("elementpicker"),
                  {},
                  showElementOfScreenshot});
    registry.add({WindowId::Print, makeWindow<PrintWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("print")});
    registry.add({WindowId::SavedCurve, makeWindow<SavedCurveWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("savedcurve")});
}

}  // namespace kavelo
