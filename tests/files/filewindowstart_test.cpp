// Where the file windows start: a copy of Kavelo run from its build folder
// keeps its settings beside the program, and then the box file window, the
// element editor and the element picker all start in the program's folder;
// an installed Kavelo keeps them in the user's folder, and the three windows
// start together in the user's documents (or home).

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "files/boxfilewindow.h"
#include "files/elementeditorwindow.h"
#include "files/elementpickerwindow.h"
#include "files/registration.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/folderpanel.h"

using namespace kavelo;

namespace {

/// The folder a file window shows when it opens.
QString startedIn(TestHost& host, WindowId id) {
    if (id == WindowId::BoxFileSave || id == WindowId::BoxFileOpen) {
        auto& w = host.kept<BoxFileWindow>(id);
        w.show();
        const QString folder = w.folderPanel().folder();
        w.hide();
        return folder;
    }
    const std::unique_ptr<QWidget> w = host.create(id);
    if (auto* editor = qobject_cast<ElementEditorWindow*>(w.get())) {
        return editor->folderPanel().folder();
    }
    if (auto* picker = qobject_cast<ElementPickerWindow*>(w.get())) {
        return picker->folderPanel().folder();
    }
    return {};
}

}  // namespace

class FileWindowStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        useSwedishLocale();
    }

    void fileWindowsStartTogether_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Spara låda") << static_cast<int>(WindowId::BoxFileSave);
        QTest::newRow("Hämta låda") << static_cast<int>(WindowId::BoxFileOpen);
        QTest::newRow("Skapa element") << static_cast<int>(WindowId::ElementEditor);
        QTest::newRow("Sök element") << static_cast<int>(WindowId::ElementPicker);
    }
    void fileWindowsStartTogether() {
        QFETCH(int, window);
        const auto id = static_cast<WindowId>(window);

        // Settings beside the program: the program's folder.
        const QString program = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
        {
            TestHost host;
            registerFileWindows(host.registry());
            host.useConfigFolder(QCoreApplication::applicationDirPath());
            QCOMPARE(startedIn(host, id), program);
        }
        // Settings in a folder of the user's: the start folder of an
        // installed program, the same for every file window.
        QTemporaryDir config;
        TestHost host;
        registerFileWindows(host.registry());
        host.useConfigFolder(config.path());
        QCOMPARE(startedIn(host, id), startFolder(config.path()));
        QVERIFY(startedIn(host, id) != program);
    }
};

QTEST_MAIN(FileWindowStartTest)
#include "filewindowstart_test.moc"
