// A file given on the command line: the program starts as usual and the main
// window opens with that design or element, or with the last design and the
// usual message when the file cannot be read.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "core/numbertext.h"
#include "files/settingsfile.h"
#include "mainwindow/mainwindow.h"
#include "shell/application.h"
#include "shell/programwindows.h"
#include "shell/startfile.h"
#include "support/fakemessages.h"
#include "support/userinput.h"
#include "widgets/diagramview.h"

using namespace kavelo;

// Each test starts a whole Application on a fresh configuration folder and records its messages in
// a fake, so any message box becomes a list entry to compare.
class StartFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // Each test's configuration folder holds the last design, a closed box,
    // as the settings file keeps it.
    void init() {
        // A new temporary folder for each test, so one test's settings file and recent list cannot
        // reach the next test.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(data("settings-closed.ini"),
                            folder_->filePath(QString::fromUtf8(kSettingsFileName))));
    }

    void boxFileGivenByAShortName() {
        QVERIFY(
            QFile::copy(data("box-bassreflex.box"), folder_->filePath(QStringLiteral("LÅDA.box"))));
        // The current folder is changed only for the start, so that the short relative name
        // resolves; it is restored right away so later tests are not affected.
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder_->path());
        start({"LÅDA.box"});
        QDir::setCurrent(before);

        QVERIFY(main()->isVisible());
        QCOMPARE(messages_.count(), 0);
        QCOMPARE(main()->windowTitle(), QStringLiteral("Kavelo - LÅDA.box"));
        // The design keeps the absolute path with native separators, not the short name that was
        // given.
        QCOMPARE(QString::fromStdString(app_->design().boxFilePath),
                 QDir::toNativeSeparators(folder_->filePath(QStringLiteral("LÅDA.box"))));
        QCOMPARE(app_->design().boxType, std::int16_t{kBassReflexBox});
        QCOMPARE(app_->design().boxVolume, 50.0f);
        // The main window has already computed a result for the loaded box by the time start()
        // returns.
        QCOMPARE(main()->lastResult().currentPoints.size(), std::size_t{124});
    }

    void elementFile() {
        const QString path = folder_->filePath(QStringLiteral("bas 200.elm"));
        QVERIFY(QFile::copy(data("element-bas200.elm"), path));
        // An absolute path containing a space, passed as a single argument.
        start({path.toStdString()});

        QVERIFY(main()->isVisible());
        QCOMPARE(messages_.count(), 0);
        QCOMPARE(app_->design().elemModel, std::string("Bas 200"));
        QCOMPARE(QString::fromStdString(app_->design().elemFilePath),
                 QDir::toNativeSeparators(path));
        // The element goes into the last design, with its two isobaric elements.
        QCOMPARE(main()->findChild<DiagramView*>(QStringLiteral("graph"))->captions().title,
                 QStringLiteral("2 par Bas 200"));
        // The opened element becomes the first recent entry, shown with its native path.
        QCOMPARE(main()->findChild<QAction*>(QStringLiteral("mnuRecent0"))->text(),
                 QDir::toNativeSeparators(path));
        QCOMPARE(labelText(&app_->startMenu(), "lblaktivbas"), QStringLiteral("Bas 200"));
    }

    // A name that is not UTF-8 opens as the system names it.
    void filesWhoseNamesAreNotUtf8() {
        // Byte names that are not valid UTF-8. std::string and std::filesystem keep the bytes as
        // they are, so the design path is compared byte for byte.
        const std::string folder = folder_->path().toStdString();
        const std::string box = folder + "/\xff\xfe.box";
        const std::string element = folder + "/\xe5\xe4.elm";
        QVERIFY(std::filesystem::copy_file(data("box-bassreflex.box").toStdString(), box));
        QVERIFY(std::filesystem::copy_file(data("element-bas200.elm").toStdString(), element));
        start({box});
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(app_->design().boxFilePath, box);
        QCOMPARE(app_->design().boxVolume, 50.0f);
        // Tears down the first application before the second start, and also clears the recorded
        // messages.
        cleanup();

        start({element});
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(app_->design().elemFilePath, element);
        QCOMPARE(app_->design().elemModel, std::string("Bas 200"));
        // The recent entry opens it again.
        app_->design().elemModel.clear();
        main()->findChild<QAction*>(QStringLiteral("mnuRecent0"))->trigger();
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(app_->design().elemModel, std::string("Bas 200"));
    }

    void unreadableFileLeavesTheLastDesign() {
        const QString path = folder_->filePath(QStringLiteral("bas.box"));
        // An element file under a .box name, so it cannot be read as a box.
        QVERIFY(QFile::copy(data("element-bas200.elm"), path));
        start({path.toStdString()});

        QVERIFY(main()->isVisible());
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Kan inte läsa denna fil!")});
        // The message is parented to the main window, so it appears over that window.
        QCOMPARE(messages_.last().parent, main());
        // The closed box from the settings file stays in the design.
        QCOMPARE(app_->design().boxType, std::int16_t{kClosedBox});
        QVERIFY(main()->windowTitle() != QStringLiteral("Kavelo - bas.box"));
        QCOMPARE(app_->design().boxFilePath.find("bas.box"), std::string::npos);
    }

    void missingElementFile() {
        start({folder_->filePath(QStringLiteral("borta.elm")).toStdString()});
        // The whole message text is compared, error code included.
        QCOMPARE(messages_.texts(),
                 QStringList{QStringLiteral("Kunde inte ladda in filen:\n\n\nFelkod: 53")});
        // A file that failed to load is not added to the recent list.
        QVERIFY(!main()->findChild<QAction*>(QStringLiteral("mnuRecent0"))->isVisible());
        QCOMPARE(labelText(&app_->startMenu(), "lblaktivbas"), QStringLiteral("(inget)"));
    }

    void noFileShowsTheStartMenuAlone() {
        // An empty command line opens no design window, only the start menu.
        start({});
        QVERIFY(app_->startMenu().isVisible());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!qobject_cast<MainWindow*>(w) || !w->isVisible(), "the main window opened");
        }
    }

    void cleanup() {
        // The application is destroyed before the messages are cleared, because it holds a pointer
        // to messages_.
        app_.reset();
        messages_.clear();
    }

private:
    static QString data(const char* name) {
        return QStringLiteral(KAVELO_TEST_DATA "/") + QString::fromUtf8(name);
    }

    /// Starts the program as `kavelo ARGUMENTS...` would, without the splash.
    void start(const std::vector<std::string>& arguments) {
        ApplicationOptions options;
        options.splashMilliseconds = 0;
        options.messages = &messages_;
        options.configFolder = folder_->path();
        app_ = std::make_unique<Application>(options);
        app_->registerWindows(registerProgramWindows);
        openAtStart(*app_, parseStartArguments(arguments));
        app_->start();
        QVERIFY(app_->isStarted());
    }

    // Null when the kept Main window is not a MainWindow.
    MainWindow* main() { return qobject_cast<MainWindow*>(app_->keptWindow(WindowId::Main)); }

    // Kept in a unique_ptr so that init() can replace the folder for every test.
    std::unique_ptr<QTemporaryDir> folder_;
    FakeMessages messages_;
    // Declared after messages_, so it is destroyed first while the messages it points to still
    // exist.
    std::unique_ptr<Application> app_;
};

QTEST_MAIN(StartFileTest)
#include "startfile_test.moc"
