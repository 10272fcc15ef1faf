// The start: splash, then the start menu with its three tabs, its picture
// buttons and the way out; the buttons open the windows that exist.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/numbertext.h"
#include "files/settingsfile.h"
#include "mainwindow/settingswindow.h"
#include "shell/aboutwindow.h"
#include "shell/application.h"
#include "shell/calculator.h"
#include "shell/helpwindow.h"
#include "shell/programwindows.h"
#include "shell/tipswindow.h"
#include "support/fakemessages.h"
#include "support/modalwatch.h"
#include "support/userinput.h"
#include "widgets/qtmessages.h"

using namespace kavelo;

namespace {

class FakeCalculator final : public Calculator {
public:
    bool start() override {
        ++starts;
        return found;
    }
    bool found = true;
    int starts = 0;
};

/// An application as a test uses it: fake messages and calculator, its own
/// configuration folder, a short splash.
struct Run {
    // The fields are declared before `app`, so the application, which holds pointers to the
    // messages, calculator and folder path, is built after them and destroyed before them.
    explicit Run(int splashMs = 0) {
        ApplicationOptions options;
        options.splashMilliseconds = splashMs;
        options.messages = &messages;
        options.calculator = &calculator;
        options.configFolder = folder.path();
        app = std::make_unique<Application>(options);
    }
    // Returns false when the start menu does not become the active window before the wait times
    // out.
    bool startAndShow() {
        app->start();
        return QTest::qWaitForWindowActive(&app->startMenu());
    }
    QTemporaryDir folder;
    FakeMessages messages;
    FakeCalculator calculator;
    std::unique_ptr<Application> app;
};

// Returns null when no child has that object name, or when the child is not a T.
template <typename T = QWidget>
T* child(QWidget& parent, const char* name) {
    return parent.findChild<T*>(QString::fromUtf8(name));
}

/// A tool window that notes when it is made and closed.
class ToolWindow final : public QDialog {
public:
    // The counter is held by reference, so it must outlive the window. The object name "tool" is
    // what the modal watches record.
    explicit ToolWindow(int& closes) : closes_(closes) { setObjectName(QStringLiteral("tool")); }

protected:
    // The close is counted before the base class handles the event.
    void closeEvent(QCloseEvent* event) override {
        ++closes_;
        QDialog::closeEvent(event);
    }

private:
    int& closes_;
};

}  // namespace

class StartMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // The splash shows first, then the start menu loads: caption, calc.ini.
    void splashThenStartMenu() {
        // A 150 ms splash leaves enough time to find the splash while the start menu is still
        // hidden.
        Run run(150);
        QElapsedTimer clock;
        clock.start();
        run.app->start();
        // start() returns while the splash is showing; the start menu follows later from the event
        // loop.
        QVERIFY(!run.app->startMenu().isVisible());
        QWidget* splash = nullptr;
        // The splash is found by its object name among the top-level windows, because the
        // application gives no handle to it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("welcome") && w->isVisible()) {
                splash = w;
            }
        }
        QVERIFY(splash);
        QCOMPARE(child<QLabel>(*splash, "Label2")->text(), QStringLiteral("v3.20"));
        QCOMPARE(child<QLabel>(*splash, "Label3")->text(),
                 QStringLiteral("Beräkningsprogram för högtalare."));
        // The spy is connected before the wait, so the started signal cannot be missed.
        QSignalSpy started(run.app.get(), &Application::started);
        QVERIFY(started.wait(2000));
        // The start menu appears only after the full splash time has passed.
        QVERIFY(clock.elapsed() >= 150);
        QVERIFY(run.app->startMenu().isVisible());
        QCOMPARE(run.app->startMenu().windowTitle(), QStringLiteral("Kavelo 3.20"));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY(!(w->objectName() == QStringLiteral("welcome") && w->isVisible()));
        }
        // calc.ini was read, and made when it was missing.
        QCOMPARE(run.app->design().calcPath, defaultCalcPath());
        // With no calc.ini in the folder, the default path is used and the file is written out.
        QVERIFY(QFile::exists(run.folder.filePath(QStringLiteral("calc.ini"))));
    }

    void calcIniIsRead() {
        Run run;
        // The file is written before start(), so start() reads it rather than creating the
        // default.
        QVERIFY(writeCalcPath(run.app->configFilePath("calc.ini"), "/opt/calc").ok());
        QVERIFY(run.startAndShow());
        QCOMPARE(run.app->design().calcPath, std::string("/opt/calc"));
    }

    // Three tabs over three pages; clicking the tab in front keeps its page.
    void tabs() {
        Run run;
        QVERIFY(run.startAndShow());
        StartMenu& menu = run.app->startMenu();
        auto* frames = child<QStackedWidget>(menu, "Frame");
        const QStringList captions{QStringLiteral("Beräkningar"), QStringLiteral("Element"),
                                   QStringLiteral("Hjälp")};
        QCOMPARE(frames->currentWidget()->objectName(), QStringLiteral("Frame(0)"));
        // Tabs 1 and 0 are each clicked twice in a row, so the second click hits the tab already
        // in front and must leave its page in place.
        for (int i : {1, 1, 2, 0, 0}) {
            auto* tab =
                child<QAbstractButton>(menu, qPrintable(QStringLiteral("OptionTab(%1)").arg(i)));
            QVERIFY(tab);
            QCOMPARE(tab->text(), captions[i]);
            QTest::mouseClick(tab, Qt::LeftButton);
            QVERIFY(tab->isChecked());
            QCOMPARE(frames->currentWidget()->objectName(), QStringLiteral("Frame(%1)").arg(i));
            QCOMPARE(menu.currentTab(), i);
        }
    }

    // `page` is the tab that holds the button; the button is visible only while that page is in
    // front.
    void pictureButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("Command1") << "Command1" << 0 << "Lådor"
                                  << "Beräkna en låda. Välj bland fyra olika lådtyper.";
        QTest::newRow("Command2") << "Command2" << 0 << "Lådmått"
                                  << "Ta fram dina lådmått, exakt med sågmått och allt.";
        QTest::newRow("Command3") << "Command3" << 0 << "Delningsfilter"
                                  << "Beräkna ditt delningsfilter, med dämpning och konjugatlänk.";
        QTest::newRow("Command4") << "Command4" << 0 << "Rumsresonanser"
                                  << "Har du ett bra lyssningsrum? Beräkna resonanserna.";
        QTest::newRow("Command5") << "Command5" << 0 << "Smått & gott"
                                  << "Lite diverseberäkningar som kan vara av intresse.";
        QTest::newRow("Command13") << "Command13" << 1 << "Skapa element"
                                   << "Skapa eller ändra elementfiler.";
        QTest::newRow("Command15") << "Command15" << 2 << "Om programmet"
                                   << "Dialogruta med information om programmet.";
        QTest::newRow("Command14") << "Command14" << 2 << "Allmän hjälp"
                                   << "Hjälp om hur du använder programmet.";
        QTest::newRow("Command11") << "Command11" << 2 << "Tips"
                                   << "Diverse mer eller mindre nyttiga tips i ämnet högtalare.";
        QTest::newRow("Command10") << "Command10" << 2 << "Inledning"
                                   << "Varför finns detta program, kan man undra.";
    }
    // Each picture button has its picture, its bold title and its text.
    void pictureButtons() {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Run run;
        QVERIFY(run.startAndShow());
        StartMenu& menu = run.app->startMenu();
        menu.selectTab(page);
        auto* b = menu.findChild<QAbstractButton*>(button);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        // A non-null icon is the button's picture.
        QVERIFY(!b->icon().isNull());
        // The labels are found by the button's object name with "Title" or "Text" appended.
        auto* titleLabel = menu.findChild<QLabel*>(button + QStringLiteral("Title"));
        auto* textLabel = menu.findChild<QLabel*>(button + QStringLiteral("Text"));
        QCOMPARE(titleLabel->text(), title);
        QVERIFY(titleLabel->font().bold());
        QVERIFY(titleLabel->isVisible());
        QCOMPARE(textLabel->text(), text);
        QVERIFY(!textLabel->font().bold());
    }

    void elementPageAndButtons() {
        Run run;
        QVERIFY(run.startAndShow());
        StartMenu& menu = run.app->startMenu();
        menu.selectTab(1);
        QCOMPARE(child<QLabel>(menu, "Label6")->text(), QStringLiteral("Aktivt element:"));
        QCOMPARE(child<QLabel>(menu, "lblaktivbas")->text(), QStringLiteral("(inget)"));
        // "Sök element" and its labels are shown: the picker is reached from here.
        QVERIFY(child(menu, "Command12")->isVisible());
        QCOMPARE(child<QLabel>(menu, "Command12Title")->text(), QStringLiteral("Sök element"));
        QVERIFY(child(menu, "Command12Text")->isVisible());
        // The label changes as soon as the active element is set, with no reopening needed.
        run.app->setActiveElement(QStringLiteral("Seas P17RCY"));
        QCOMPARE(child<QLabel>(menu, "lblaktivbas")->text(), QStringLiteral("Seas P17RCY"));
        QCOMPARE(child<QAbstractButton>(menu, "Command7")->text(), QStringLiteral("Hjälp"));
        QCOMPARE(child<QAbstractButton>(menu, "Command8")->text(), QStringLiteral("Avsluta"));
    }

    // A button whose window is not there yet is disabled; once registered it
    // opens the window modally: kept alive once, or built for each opening.
    void toolWindowsOpenWhenTheyExist() {
        // The start menu exists before start(), so the buttons can be checked before any window is
        // registered.
        Run run;
        StartMenu& menu = run.app->startMenu();
        for (const char* name :
             {"Command1", "Command2", "Command3", "Command4", "Command5", "Command13"}) {
            QVERIFY2(!child(menu, name)->isEnabled(), name);
        }
        int made = 0;
        int closes = 0;
        // Main is kept alive; Crossover is given no lifetime, and the count of 3 below shows that
        // it is built again for each opening.
        run.app->registerWindow({WindowId::Main,
                                 [&](Services&) -> std::unique_ptr<QWidget> {
                                     ++made;
                                     return std::make_unique<ToolWindow>(closes);
                                 },
                                 WindowLifetime::KeptAlive});
        run.app->registerWindow({WindowId::Crossover, [&](Services&) -> std::unique_ptr<QWidget> {
                                     ++made;
                                     return std::make_unique<ToolWindow>(closes);
                                 }});
        // Registering enables the matching buttons at once, while Command2, with nothing
        // registered for it, stays disabled.
        QVERIFY(child(menu, "Command1")->isEnabled());
        QVERIFY(child(menu, "Command3")->isEnabled());
        QVERIFY(!child(menu, "Command2")->isEnabled());
        QVERIFY(run.startAndShow());

        QStringList opened;
        // The watch only records each modal window's object name; four names after four clicks
        // show that every click opened a window modally.
        ModalWatch watch([&](QWidget* w) -> QAbstractButton* {
            opened << w->objectName();
            return nullptr;
        });
        QTest::mouseClick(child<QAbstractButton>(menu, "Command1"), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(menu, "Command1"), Qt::LeftButton);
        QCOMPARE(made, 1);  // kept alive: the same window again
        QTest::mouseClick(child<QAbstractButton>(menu, "Command3"), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(menu, "Command3"), Qt::LeftButton);
        // 1 kept window plus 2 built ones gives 3.
        QCOMPARE(made, 3);  // built for each opening
        QCOMPARE(opened, QStringList(4, QStringLiteral("tool")));
    }

    // "Lådor" opens the main design window, created once; leaving it writes
    // kavelo.ini and brings the start menu back; "Avsluta" unloads it.
    void ladorOpensTheMainWindow() {
        Run run;
        run.app->registerWindows(registerProgramWindows);
        StartMenu& menu = run.app->startMenu();
        QVERIFY(child(menu, "Command1")->isEnabled());
        // A button is there only when its window is.
        QCOMPARE(child(menu, "Command3")->isEnabled(), run.app->canOpenWindow(WindowId::Crossover));
        QVERIFY(run.startAndShow());
        QTest::mouseClick(child<QAbstractButton>(menu, "Command1"), Qt::LeftButton);
        // A QPointer becomes null when the window is deleted, which the last check relies on.
        QPointer<QWidget> main = run.app->keptWindow(WindowId::Main);
        QVERIFY(main);
        QTRY_VERIFY(main->isVisible());
        QCOMPARE(main->windowModality(), Qt::ApplicationModal);
        QVERIFY(main->windowTitle().startsWith(QStringLiteral("Kavelo - ")));
        main->close();
        QVERIFY(!main->isVisible());
        // Closing the main window writes kavelo.ini into the run's configuration folder.
        QVERIFY(QFile::exists(run.folder.filePath(QStringLiteral("kavelo.ini"))));
        QTest::mouseClick(child<QAbstractButton>(menu, "Command1"), Qt::LeftButton);
        // The second click brings back the same object, not a new one.
        QCOMPARE(run.app->keptWindow(WindowId::Main), main.data());
        QTRY_VERIFY(main->isVisible());
        main->close();
        QTest::mouseClick(child<QAbstractButton>(menu, "Command8"), Qt::LeftButton);
        // "Avsluta" deletes the kept main window, so the QPointer is null.
        QVERIFY(main.isNull());
    }

    void helpButtonsOpenTheirTopics_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("topic");
        // Each row gives the button, the tab it sits on, and the help topic it should open.
        QTest::newRow("Hjälp") << "Command7" << 0 << 0;
        QTest::newRow("Allmän hjälp") << "Command14" << 2 << 1;
        QTest::newRow("Inledning") << "Command10" << 2 << 2;
    }
    void helpButtonsOpenTheirTopics() {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(int, topic);
        Run run;
        QVERIFY(run.startAndShow());
        run.app->startMenu().selectTab(page);
        int row = -1;
        QString title;
        // The watch reads the title and the selected row while the modal help is open, then
        // returns the OK button to close it.
        ModalWatch watch([&](QWidget* w) -> QAbstractButton* {
            title = w->windowTitle();
            row = w->findChild<QListWidget*>(QStringLiteral("listrubrik"))->currentRow();
            return w->findChild<QAbstractButton*>(QStringLiteral("Command1"));  // "OK"
        });
        QTest::mouseClick(run.app->startMenu().findChild<QAbstractButton*>(button), Qt::LeftButton);
        QCOMPARE(watch.seen(), 1);
        QCOMPARE(title, QStringLiteral("Hjälp"));
        QCOMPARE(row, topic);
        // The button also stores its topic in the design.
        QCOMPARE(int(run.app->design().helpTopic), topic);
    }

    void aboutAndTips() {
        Run run;
        QVERIFY(run.startAndShow());
        StartMenu& menu = run.app->startMenu();
        menu.selectTab(2);
        QString about, version, tips;
        // The about window is told apart by its type; any other modal window is taken to be the
        // tips window.
        ModalWatch watch([&](QWidget* w) -> QAbstractButton* {
            if (qobject_cast<AboutWindow*>(w)) {
                about = w->windowTitle();
                version = labelText(w, "Label1");
                return w->findChild<QAbstractButton*>(QStringLiteral("Command3"));  // "&OK"
            }
            tips = w->windowTitle();
            return w->findChild<QAbstractButton*>(QStringLiteral("Command5"));  // "&Återgå"
        });
        QTest::mouseClick(child<QAbstractButton>(menu, "Command15"), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(menu, "Command11"), Qt::LeftButton);
        QCOMPARE(about, QStringLiteral("Om..."));
        QCOMPARE(version, QStringLiteral("v3.20"));
        QCOMPARE(tips, QStringLiteral("Tips"));
    }

    // "Avsluta" and the close box end the run alike: every loaded window runs
    // its own closing first.
    void avslutaAndTheCloseBox_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Avsluta") << false;
        QTest::newRow("close box") << true;
    }
    void avslutaAndTheCloseBox() {
        QFETCH(bool, closeBox);
        Run run;
        int closes = 0;
        // A kept window of another subsystem stands in for the crossover
        // window, registered first so the program's own is refused.
        run.app->registerWindow({WindowId::Crossover,
                                 [&](Services&) -> std::unique_ptr<QWidget> {
                                     return std::make_unique<ToolWindow>(closes);
                                 },
                                 WindowLifetime::KeptAlive});
        // The program's windows are registered after the test's own window, so the program's
        // crossover window is refused.
        run.app->registerWindows(registerProgramWindows);
        QVERIFY(run.startAndShow());
        // Both kept windows are created here, so both are loaded when the run ends.
        QPointer<QWidget> tool = run.app->keptWindow(WindowId::Crossover);
        QPointer<QWidget> settings = run.app->keptWindow(WindowId::Settings);
        QVERIFY(tool && settings);
        QSignalSpy finished(run.app.get(), &Application::finished);
        if (closeBox) {
            run.app->startMenu().close();
        } else {
            QTest::mouseClick(child<QAbstractButton>(run.app->startMenu(), "Command8"),
                              Qt::LeftButton);
        }
        // Exactly one finished signal, and the tool's own closeEvent ran once before the kept
        // windows were deleted.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(closes, 1);
        QVERIFY(tool.isNull());
        QVERIFY(settings.isNull());
        QVERIFY(!run.app->startMenu().isVisible());
    }

    void calculatorService() {
        Run run;
        // A null parent is accepted, and a successful start shows no message.
        run.app->startCalculator(nullptr);
        QCOMPARE(run.calculator.starts, 1);
        QCOMPARE(run.messages.count(), 0);
        run.calculator.found = false;
        // When the calculator is not found, one exclamation warning is shown, parented to the
        // start menu.
        run.app->startCalculator(&run.app->startMenu());
        QCOMPARE(run.messages.count(), 1);
        QCOMPARE(run.messages.last().text, QStringLiteral("Kunde inte hitta miniräknaren."));
        QCOMPARE(run.messages.last().title, QStringLiteral("Felmeddelande"));
        QCOMPARE(run.messages.last().icon, MessageIcon::Exclamation);
    }

    // Standard buttons read Swedish: "Ja", "Nej", "OK".
    void swedishStandardButtons() {
        Run run;
        QVERIFY(run.startAndShow());
        // The real message service is used, so real dialogs open and the watch must close each
        // one.
        QtMessages real;
        QStringList buttons;
        ModalWatch watch([&](QWidget* w) -> QAbstractButton* {
            QAbstractButton* close = nullptr;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                buttons << b->text();
                // The watch closes a dialog with "&Nej", "Avbryt", or "OK" only inside a
                // QMessageBox. The prompt's own OK is never chosen, so the prompt is cancelled.
                if (b->text() == QStringLiteral("&Nej") || b->text() == QStringLiteral("Avbryt") ||
                    (b->text() == QStringLiteral("OK") && qobject_cast<QMessageBox*>(w))) {
                    close = b;
                }
            }
            return close;
        });
        // ask() answers false when "&Nej" closes it.
        QVERIFY(!real.ask(&run.app->startMenu(), QStringLiteral("Fråga?"), QStringLiteral("Kavelo"),
                          MessageIcon::Question));
        real.warn(&run.app->startMenu(), QStringLiteral("Fel"), QStringLiteral("Felmeddelande"));
        QString answer = QStringLiteral("ny mapp");
        QVERIFY(!real.prompt(&run.app->startMenu(), QStringLiteral("Ny mapp"),
                             QStringLiteral("Namn:"), answer));
        // A cancelled prompt leaves the answer as it was.
        QCOMPARE(answer, QStringLiteral("ny mapp"));
        // Sorting puts '&' before the letters: ask gives &Ja and &Nej, warn gives OK, and the
        // prompt gives OK and Avbryt.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nej"),
                                       QStringLiteral("Avbryt"), QStringLiteral("OK"),
                                       QStringLiteral("OK")}));
    }
};

QTEST_MAIN(StartMenuTest)
#include "startmenu_test.moc"
