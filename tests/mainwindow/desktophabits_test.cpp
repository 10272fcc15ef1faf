// The main window's desktop habits, used as a person would: the menu commands
// and their keys, a window that grows with the diagram taking the room, and
// the recent box files kept from run to run.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "files/boxfile.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/diagramview.h"

using namespace kavelo;

namespace {

/// The main window over a settings folder, the file and print windows
/// openable (their openings are recorded).
struct Session : Controls<MainWindow> {
    // The host starts from the bass reflex sample design. Only the listed windows are set as
    // openable, and the tests read host.opened to see which of them a command opened.
    explicit Session(const QString& folder)
        : host(testing::bas200BassReflex()), main(openMainWindow(host, folder)) {
        host.openable = {WindowId::BoxFileOpen, WindowId::BoxFileSave, WindowId::Print,
                         WindowId::PrintPreview, WindowId::BoxDimensions};
        // Points the Controls helpers, such as show and find, at the main window.
        window = &main;
    }
    TestHost host;
    MainWindow& main;

    /// The texts of the Arkiv menu's visible recent-box entries.
    QStringList recentBoxTexts() {
        QStringList texts;
        // Looks at the eight slots mnuRecentBox0 to mnuRecentBox7 and skips any that are absent or
        // hidden, so the list holds only the shown entries in menu order.
        for (int k = 0; k < 8; ++k) {
            auto* action = main.findChild<QAction*>(QStringLiteral("mnuRecentBox%1").arg(k));
            if (action && action->isVisible()) {
                texts << action->text();
            }
        }
        return texts;
    }
};

}  // namespace

class DesktopHabitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // Each row pairs a key sequence with the window it must open. The id is stored as an int for
    // the data column.
    void theDesktopsKeysReachTheCommands_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("window");
        QTest::newRow("Ctrl+O opens a box")
            << QKeySequence(QKeySequence::Open) << static_cast<int>(WindowId::BoxFileOpen);
        QTest::newRow("Ctrl+Shift+S saves as") << QKeySequence(QStringLiteral("Ctrl+Shift+S"))
                                               << static_cast<int>(WindowId::BoxFileSave);
        // On a design never saved, Ctrl+S opens the save-as window, the same window as
        // Ctrl+Shift+S.
        QTest::newRow("Ctrl+S saves a new design as")
            << QKeySequence(QKeySequence::Save) << static_cast<int>(WindowId::BoxFileSave);
        QTest::newRow("Ctrl+P prints")
            << QKeySequence(QKeySequence::Print) << static_cast<int>(WindowId::Print);
    }
    void theDesktopsKeysReachTheCommands() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, window);
        Session s(dir_->path());
        QVERIFY(s.show());
        QTest::keySequence(&s.main, keys);
        // Exactly one window opened, so the keys reached one command once.
        QCOMPARE(s.host.opened, QList<WindowId>{static_cast<WindowId>(window)});
    }

    void everyToolBarCommandIsInAMenu() {
        Session s(dir_->path());
        QVERIFY(s.show());
        QList<QAction*> inMenus;
        for (QMenu* menu : s.main.menuBar()->findChildren<QMenu*>()) {
            inMenus += menu->actions();
        }
        const auto named = [&](const char* name) {
            return s.main.findChild<QAction*>(QString::fromUtf8(name));
        };
        // Each of these commands must be in some menu of the menu bar, not only on the tool bar.
        for (const char* menuCommand :
             {"mnuForhandsgranska", "mnuSkrivUt", "mnuAvsluta", "mnuKopiera", "mnuLadmatt"}) {
            QVERIFY2(inMenus.contains(named(menuCommand)), menuCommand);
        }
        // Triggering the two commands opens the box dimensions window and then the preview, in
        // that order.
        QVERIFY(named("mnuLadmatt")->isEnabled());
        named("mnuLadmatt")->trigger();
        named("mnuForhandsgranska")->trigger();
        QCOMPARE(s.host.opened, (QList<WindowId>{WindowId::BoxDimensions, WindowId::PrintPreview}));
        // The tool tips name the keys.
        QCOMPARE(named("cmdskrivut")->toolTip(), QStringLiteral("Skriv ut (Ctrl+P)"));
        QCOMPARE(named("cmdöppna")->toolTip(), QStringLiteral("Öppna låda (Ctrl+O)"));
        QCOMPARE(named("mnuAvsluta")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    void ctrlCCopiesTheDiagram() {
        Session s(dir_->path());
        QVERIFY(s.show());
        // Clearing first ensures that an image found afterwards came from the copy.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(&s.main, QKeySequence(QKeySequence::Copy));
        // QTRY_VERIFY polls, allowing the clipboard to be filled while events are processed.
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
    }

    void theDiagramTakesTheRoomTheWindowGrows() {
        Session s(dir_->path());
        QVERIFY(s.show());
        const QSize first = s.main.size();
        // The first size shown is also the minimum, so the window cannot shrink below its starting
        // layout.
        QCOMPARE(s.main.minimumSize(), first);
        auto* graph = s.find<DiagramView>("graph");
        auto* summary = s.find<QLabel>("lab");
        auto* side = s.find<QWidget>("frameShow");
        const QSize graphBefore = graph->size();
        const int sideWidth = side->width();
        const int summaryHeight = summary->height();

        s.main.resize(first + QSize(400, 300));
        // All the extra room, 400 by 300, goes to the diagram; the side frame keeps its width and
        // the summary label its height.
        QTRY_COMPARE(graph->size(), graphBefore + QSize(400, 300));
        QCOMPARE(side->width(), sideWidth);
        QCOMPARE(summary->height(), summaryHeight);
    }

    void theWindowsSizeIsKeptForTheNextRun() {
        QSize grown;
        {
            Session s(dir_->path());
            QVERIFY(s.show());
            grown = s.main.size() + QSize(120, 80);
            s.main.resize(grown);
            QTRY_COMPARE(s.main.size(), grown);
            // Leaving writes the settings, and the next session over the same folder must open at
            // the grown size.
            s.main.leave();
        }
        Session next(dir_->path());
        QCOMPARE(next.main.size(), grown);
    }

    void recentBoxesAreKeptAndAGoneOneIsTakenOff() {
        const QString first = dir_->filePath(QStringLiteral("första.box"));
        const QString second = dir_->filePath(QStringLiteral("andra & tredje.box"));
        {
            Session s(dir_->path());
            QVERIFY(s.main.saveBoxFile(first));
            QVERIFY(s.main.saveBoxFile(second));
            // Reopening first moves it to the top, so the list holds two entries, not three.
            QVERIFY(s.main.openBoxFile(first));  // moves up, does not stand twice
            // The &1 and &2 prefixes are the entries' shortcut markers. The ampersand in the file
            // name is doubled so that the menu shows it rather than taking it as a marker.
            QCOMPARE(s.recentBoxTexts(),
                     (QStringList{
                         QStringLiteral("&1 ") + QDir::toNativeSeparators(first),
                         QStringLiteral("&2 ") + QDir::toNativeSeparators(second).replace(
                                                     QStringLiteral("&"), QStringLiteral("&&"))}));
        }
        Session next(dir_->path());
        QCOMPARE(next.recentBoxTexts().size(), 2);
        // Choosing the second opens it.
        next.host.design().boxVolume = 99;
        next.main.findChild<QAction*>(QStringLiteral("mnuRecentBox1"))->trigger();
        QCOMPARE(next.main.windowTitle(), QStringLiteral("Kavelo - andra & tredje.box"));
        QCOMPARE(next.host.design().boxVolume, 50.0f);

        // A file that is gone: a message, and the entry goes.
        QVERIFY(QFile::remove(first));
        // Opening the second file moved it to the top, so slot 1 now holds first, which has just
        // been removed.
        next.main.findChild<QAction*>(QStringLiteral("mnuRecentBox1"))->trigger();
        QCOMPARE(next.host.messages().count(), 1);
        QVERIFY(next.host.messages().last().text.contains(QDir::toNativeSeparators(first)));
        // The missing file's entry is taken off and only one entry remains.
        QCOMPARE(next.recentBoxTexts().size(), 1);
    }

private:
    // init creates a fresh temporary folder for each test function, so settings written by one
    // test do not reach the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(DesktopHabitsTest)
#include "desktophabits_test.moc"
