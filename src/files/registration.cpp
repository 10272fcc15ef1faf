/*
 * Registers the file windows with the window registry: each entry pairs a window id with a factory
 * and a lifetime, and some add a string key, a check run before opening, or a hook that fills the
 * window for screenshots. The screenshot hook writes two element files into a temporary folder
 * once per run. It then opens the second file in the element editor, or selects it in the element
 * picker. The print preview builds its page from the curves the main window shows, and its check
 * refuses to open it with a warning when neither curve is shown.
 */
#include "files/registration.h"

#include <QListWidget>
#include <QTemporaryDir>

#include "files/boxfilewindow.h"
#include "files/elementeditorwindow.h"
#include "files/elementfile.h"
#include "files/elementpickerwindow.h"
#include "files/printpage.h"
#include "files/printpreviewwindow.h"
#include "files/printwindow.h"
#include "files/savedcurvewindow.h"
#include "widgets/designhost.h"
#include "widgets/folderpanel.h"
#include "widgets/messages.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowregistry.h"

namespace kavelo {

namespace {

// The mode is a template argument so that each mode of BoxFileWindow gets its own plain factory
// function, the shape the registry takes.
template <BoxFileWindow::Mode mode>
std::unique_ptr<QWidget> makeBoxFileWindow(Services& services) {
    return std::make_unique<BoxFileWindow>(services, mode);
}

/// A folder of two element files for the element windows' screenshots; the
/// second one's Qts does not match its Qms and Qes.
QString screenshotElementFolder() {
    // Static, so the folder and its files last until the program ends and stay readable while any
    // element window uses them; it is created on the first call only.
    static QTemporaryDir folder;
    // The lambda runs once, on the first call, as part of the static's initialisation; later calls
    // reuse its result and write nothing.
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
        // The second record reuses the first and keeps its Qms 2.9 and Qes 0.4. Combined, those
        // give 2.9·0.4/3.3 ≈ 0.35, the first file's Qts, so the Qts of 0.45 set here does not
        // match them.
        e.model = "Mellanregister 130";
        e.qts = 0.45f;
        e.sd = 85;
        e.sizeInch = 5;
        // Short-circuit: when the first write failed the second file is not written, and the
        // result is false.
        return ok &&
               writeElementFile(folder.filePath(QStringLiteral("mellan130.elm")).toStdString(), e)
                   .ok();
    }();
    // An empty path when either write failed; showElementOfScreenshot tests for it and leaves the
    // window unfilled.
    return written ? folder.path() : QString();
}

void showElementOfScreenshot(QWidget& window) {
    const QString folder = screenshotElementFolder();
    const QString name = QStringLiteral("mellan130.elm");
    // The editor gets the folder before the name, so openFile is called only after the folder
    // panel shows the screenshot folder.
    if (auto* editor = qobject_cast<ElementEditorWindow*>(&window); editor && !folder.isEmpty()) {
        editor->folderPanel().setFolder(folder);
        editor->openFile(name);
    } else if (auto* picker = qobject_cast<ElementPickerWindow*>(&window);
               picker && !folder.isEmpty()) {
        picker->show();  // showing refills the list: the choice comes after
        picker->folderPanel().setFolder(folder);
        auto* list = picker->findChild<QListWidget*>(QStringLiteral("fillista"));
        // The list entries are matched exactly against the file name; when none matches, nothing
        // is selected.
        const auto items = list->findItems(name, Qt::MatchExactly);
        if (!items.isEmpty()) {
            list->setCurrentItem(items.first());  // selects it: the preview shows
        }
    }
}

/// The curves the main window shows, as the page prints them.
PrintChoice shownCurves(Services& services) {
    // The curve choice may be absent (the main window clears it when destroyed); then both flags
    // are false, as if no curve were shown.
    const CurveChoice* curves = services.designHost().curveChoice();
    return {curves && curves->currentShown(), curves && curves->savedShown()};
}

/// "Förhandsgranska" of the main window: the page of the curves it shows,
/// without free text.
std::unique_ptr<QWidget> makePrintPreview(Services& services) {
    // A static empty list, so the reference the preview window receives stays valid when there is
    // no curve choice to take a diagram from.
    static const DisplayList kEmpty;
    const CurveChoice* curves = services.designHost().curveChoice();
    // The empty last argument leaves the free text out; when printPageContent yields nothing, the
    // preview gets a default-constructed page.
    auto content = printPageContent(services.design(), shownCurves(services), {});
    return std::make_unique<PrintPreviewWindow>(curves ? curves->diagram() : kEmpty,
                                                content ? std::move(*content) : PrintPageContent{});
}

/// The preview needs a curve to show, as printing does.
bool somethingToPreview(Services& services, QWidget* parent) {
    const PrintChoice choice = shownCurves(services);
    if (choice.current || choice.saved) {
        return true;
    }
    // Returning false stops the registry from opening the preview; the user sees the same
    // nothing-to-print message that printing gives.
    services.messages().warn(parent, qs(kNothingToPrintMessage), programTitle());
    return false;
}

}  // namespace

// The two box file modes are kept alive between openings; every other window here is created anew
// for each opening.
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
    // Designated initialisers: the preview has no string key and no screenshot hook, only the
    // check run before it opens.
    registry.add({.id = WindowId::PrintPreview,
                  .create = makePrintPreview,
                  .lifetime = WindowLifetime::PerOpening,
                  .beforeOpen = somethingToPreview});
    registry.add({WindowId::SavedCurve, makeWindow<SavedCurveWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("savedcurve")});
}

}  // namespace kavelo
