// The box file window, driven as a person would, in temporary folders: type a
// name, press Enter, pick files in the list, answer the questions, press
// Delete. The main window of the test host holds the design's file and title,
// as in the program.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "boxtools/registration.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "files/boxfilewindow.h"
#include "files/registration.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "mainwindow/registration.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/folderpanel.h"

using namespace kavelo;

namespace {

/// The program's file windows over a folder of boxes.
struct Session {
    // config is declared before host and main, so its folder exists when the constructor body
    // passes its path. It is also destroyed last.
    Session() : host(testing::bas200BassReflex()) {
        main = &openMainWindow(host, config.path(), {registerFileWindows});
    }

    /// The window of a mode, shown in `folder` and active.
    BoxFileWindow& show(WindowId id, const QString& folder) {
        // host.kept gives the same window on every call. The tests rely on this when they keep one
        // reference, and the checkbox pointer, across several show calls.
        auto& w = host.kept<BoxFileWindow>(id);
        w.folderPanel().setFolder(folder);
        // Every later key click needs the window active, so the whole run stops instead of failing
        // in a confusing way further on.
        if (!showActive(&w)) {
            qFatal("box file window not active");
        }
        return w;
    }
    static QLineEdit* name(QWidget& w) {
        return w.findChild<QLineEdit*>(QStringLiteral("txtfilnamn"));
    }
    static QListWidget* list(QWidget& w) {
        return w.findChild<QListWidget*>(QStringLiteral("fil"));
    }
    /// Types a name and presses Enter.
    static void enter(QWidget& w, const QString& text) {
        // keyClicks adds to whatever the field already holds. A test that enters a second name
        // into the same window clears the field first.
        name(w)->setFocus();
        QTest::keyClicks(name(w), text);
        QTest::keyClick(name(w), Qt::Key_Return);
    }

    QTemporaryDir config;
    TestHost host;
    MainWindow* main = nullptr;
};

// Reading as Latin-1 turns each byte into one character, so file contents compare byte for byte. A
// file that cannot be opened reads as an empty string.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

class BoxFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The expected titles and messages below are the Swedish texts, which rely on this locale.
        useSwedishLocale();
        // The trash of the Delete key lies in a folder of the test's own.
        qputenv("XDG_DATA_HOME", trashHome_.path().toUtf8());
    }

    // Saving through Enter closes the window, writes "test.box", and puts the name into the main
    // window's title and the design's path.
    void saveListOpenRoundTrip() {
        Session s;
        QTemporaryDir dir;
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        QCOMPARE(save.windowTitle(), QStringLiteral("Spara låda"));
        QVERIFY(save.findChild<QCheckBox*>(QStringLiteral("chktext"))->isVisible());
        Session::enter(save, QStringLiteral("test"));
        QVERIFY(!save.isVisible());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("test.box"))));
        QCOMPARE(s.main->windowTitle(), QStringLiteral("Kavelo - test.box"));
        QCOMPARE(QString::fromStdString(s.host.design().boxFilePath),
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("test.box"))));

        // The opening window starts where the save succeeded and lists the file.
        s.host.design().boxVolume = 20;
        auto& open = s.host.kept<BoxFileWindow>(WindowId::BoxFileOpen);
        QVERIFY(showActive(&open));
        QCOMPARE(open.folderPanel().folder(), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(Session::list(open)->count(), 1);
        QVERIFY(!open.findChild<QCheckBox*>(QStringLiteral("chktext"))->isVisible());
        QTest::mouseClick(
            Session::list(open)->viewport(), Qt::LeftButton, {},
            Session::list(open)->visualItemRect(Session::list(open)->item(0)).center());
        QCOMPARE(Session::name(open)->text(), QStringLiteral("test.box"));
        // After the click has filled in the name, this button performs the open. The message count
        // of 0 shows that no question or error came up.
        QTest::mouseClick(open.findChild<QPushButton*>(QStringLiteral("Command3D17")),
                          Qt::LeftButton);
        QVERIFY(!open.isVisible());
        QCOMPARE(s.host.design().boxVolume, 50.0f);
        QCOMPARE(s.host.messages().count(), 0);
    }

    void savedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("written");
        QTest::newRow("test") << "test" << false << "test.box";
        QTest::newRow("TEST.BOX keeps its extension") << "TEST.BOX" << false << "TEST.BOX";
        // Names are cut to 8 characters as they are typed, so "langtnamn" (9) becomes "langtnam"
        // before ".box" is added. A typed ".BOX" is kept as it is.
        QTest::newRow("longer than 8 characters is cut while typing")
            << "langtnamn" << false << "langtnam.box";
        QTest::newRow("rapport as text") << "rapport" << true << "rapport.txt";
    }
    void savedNames() {
        QFETCH(QString, typed);
        QFETCH(bool, asText);
        QFETCH(QString, written);
        Session s;
        QTemporaryDir dir;
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        save.findChild<QCheckBox*>(QStringLiteral("chktext"))->setChecked(asText);
        Session::enter(save, typed);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        // A report leaves the design's box file path empty, while a box save fills it.
        QCOMPARE(QString::fromStdString(s.host.design().boxFilePath).isEmpty(), asText);
        if (asText) {
            QVERIFY(fileText(dir.filePath(written)).startsWith(QStringLiteral("H")));
            QVERIFY(fileText(dir.filePath(written))
                        .contains(QStringLiteral("Volym:          50 liter")));
        }
    }

    // A report never takes a box file's place: the tick starts cleared at
    // each opening, a box file's name picked from the list gives a ".txt"
    // beside it, and no file that reads as a box or element file is written
    // over, whatever its name.
    void reportNeverOverADesignFile() {
        Session s;
        QTemporaryDir dir;
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        auto* asText = save.findChild<QCheckBox*>(QStringLiteral("chktext"));
        // "Min låda" is 8 characters long, so it is not cut, and the saved file begins with the
        // box marker.
        Session::enter(save, QStringLiteral("Min låda"));
        const QString box = dir.filePath(QStringLiteral("Min låda.box"));
        const QString boxBytes = fileText(box);
        QVERIFY(boxBytes.startsWith(QStringLiteral("\"Kavelo 2.0 box\"")));

        s.show(WindowId::BoxFileSave, dir.path());
        asText->setChecked(true);
        Session::enter(save, QStringLiteral("r"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("r.txt"))));

        s.show(WindowId::BoxFileSave, dir.path());
        // The window is the same as before, yet the tick has been cleared again by the new
        // showing.
        QVERIFY(!asText->isChecked());
        asText->setChecked(true);
        QListWidget* list = Session::list(save);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(Session::name(save)->text(), QStringLiteral("Min låda.box"));
        // With the tick set, the box name from the list makes a ".txt" file beside the box, and
        // the box file keeps its bytes.
        QTest::keyClick(Session::name(save), Qt::Key_Return);
        QVERIFY(!save.isVisible());
        QCOMPARE(fileText(box), boxBytes);
        QVERIFY(
            fileText(dir.filePath(QStringLiteral("Min låda.txt"))).startsWith(QStringLiteral("H")));

        // A box file kept under a report's name is not written over either.
        QVERIFY(QFile::copy(box, dir.filePath(QStringLiteral("kopia.txt"))));
        s.show(WindowId::BoxFileSave, dir.path());
        asText->setChecked(true);
        Session::enter(save, QStringLiteral("kopia"));
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral(
                     "kopia.txt är en låd- eller elementfil. Rapporten skrivs inte över den.")});
        QVERIFY(save.isVisible());
        QCOMPARE(fileText(dir.filePath(QStringLiteral("kopia.txt"))), boxBytes);
        QCOMPARE(s.host.messages().unscripted(), 0);
    }

    // A file named ".box" that is no box file is refused when opened.
    void reportNamedBoxIsRefusedWhenOpened() {
        Session s;
        QTemporaryDir dir;
        QFile report(dir.filePath(QStringLiteral("rapport.box")));
        QVERIFY(report.open(QIODevice::WriteOnly));
        // The file begins with report text instead of the box marker, so it must be rejected
        // despite its ".box" name.
        report.write(
            "H\xf6"
            "gtalarl\xe5"
            "da konstruerad med Kavelo 2.0\r\n");
        report.close();
        const QString title = s.main->windowTitle();
        s.host.design().boxVolume = 20;
        auto& open = s.show(WindowId::BoxFileOpen, dir.path());
        // Entering "rapport" finds "rapport.box". The refusal must leave the volume, the window
        // title and the empty path unchanged.
        Session::enter(open, QStringLiteral("rapport"));
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral("Kan inte läsa denna fil!")});
        QVERIFY(open.isVisible());
        QCOMPARE(s.host.design().boxVolume, 20.0f);
        QCOMPARE(s.main->windowTitle(), title);
        QVERIFY(s.host.design().boxFilePath.empty());
    }

    // The focus coming into the file list takes no name from it: only a
    // click or an arrow key on a file does.
    void focusInTheListKeepsTheTypedName() {
        Session s;
        QTemporaryDir dir;
        QFile box(dir.filePath(QStringLiteral("bp2.box")));
        QVERIFY(box.open(QIODevice::WriteOnly));
        box.close();
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        QListWidget* list = Session::list(save);
        QTest::keyClicks(Session::name(save), QStringLiteral("ny"));
        // At most 10 Tab presses, so a tab order that never reaches the list ends the loop and the
        // comparison fails.
        for (int presses = 0; QApplication::focusWidget() != list && presses < 10; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), list);
        // Pending events are processed so that any late reaction to the focus change would already
        // have altered the name before it is checked.
        drainEvents();
        QCOMPARE(Session::name(save)->text(), QStringLiteral("ny"));
        // Only moving to a file with an arrow key puts its name into the field.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(Session::name(save)->text(), QStringLiteral("bp2.box"));
    }

    void openMissingAndEmptyNames() {
        Session s;
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("test")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        auto& open = s.show(WindowId::BoxFileOpen, dir.path());
        // The plain file "test" exists, yet entering "test" still reports that the file is
        // missing.
        Session::enter(open, QStringLiteral("test"));
        // Ctrl+A and Delete empty the field, so Enter then gives the message for a missing name.
        // The window stays open through both.
        QTest::keyClick(Session::name(open), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Session::name(open), Qt::Key_Delete);
        QTest::keyClick(Session::name(open), Qt::Key_Return);
        QCOMPARE(s.host.messages().texts(),
                 (QStringList{QStringLiteral("Filen finns inte!"),
                              QStringLiteral("Du har inte valt något filnamn!")}));
        QVERIFY(open.isVisible());
    }

    void overwriteQuestion() {
        Session s;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("test.box"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("gammal");
        old.close();

        // No: the box file stays and the window stays open.
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        // The answer to the next question is scripted before Enter triggers the question.
        s.host.messages().answerAsk(false);
        Session::enter(save, QStringLiteral("test"));
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Filen finns redan. Vill du ersätta den?"));
        QVERIFY(save.isVisible());
        QCOMPARE(fileText(path), QStringLiteral("gammal"));

        // No for a text report: the window closes without writing.
        save.findChild<QCheckBox*>(QStringLiteral("chktext"))->setChecked(true);
        // r.txt holds "gammal", which reads as neither box nor element file. An overwrite question
        // is asked instead of a refusal.
        QFile::copy(path, dir.filePath(QStringLiteral("r.txt")));
        s.host.messages().answerAsk(false);
        // The field still holds "test" from the last attempt, so it is cleared before "r" is
        // typed.
        Session::name(save)->clear();
        Session::enter(save, QStringLiteral("r"));
        QVERIFY(!save.isVisible());
        QCOMPARE(fileText(dir.filePath(QStringLiteral("r.txt"))), QStringLiteral("gammal"));
        QCOMPARE(s.host.messages().unscripted(), 0);
    }

    void deleteKeyAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja deletes") << true;
        QTest::newRow("Nej keeps") << false;
    }
    void deleteKeyAsks() {
        QFETCH(bool, yes);
        Session s;
        QTemporaryDir dir;
        // The files are empty. Only the names in the list matter for deleting.
        for (const char* n : {"a.box", "b.box"}) {
            QFile f(dir.filePath(QString::fromLatin1(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto& open = s.show(WindowId::BoxFileOpen, dir.path());
        QListWidget* list = Session::list(open);
        list->setFocus();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        s.host.messages().answerAsk(yes);
        // The question names the file in doubled single quotes. The file's existence and the
        // list's count then follow the scripted answer.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Detta kommer att radera filen ''a.box''\n\nVill du göra detta?"));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Radera"));
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("a.box"))), !yes);
        QCOMPARE(list->count(), yes ? 1 : 2);
    }

    void failedWriteKeepsTheDesignsFile() {
        // A folder in the place of the file: the save refuses it, whoever runs it.
        Session s;
        QTemporaryDir dir;
        // A folder named "andra.box" stands where the file would go.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("andra.box")));
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        Session::enter(save, QStringLiteral("forst"));
        // A yes is scripted in case an overwrite question comes up. The save must refuse the
        // folder even after that yes.
        s.host.messages().answerAsk(true);
        QVERIFY(showActive(&save));
        Session::enter(save, QStringLiteral("andra"));
        QCOMPARE(s.host.messages().last().text,
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("andra.box"))) +
                     QStringLiteral(" är ingen vanlig fil och skrivs inte över."));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Kavelo"));
        QVERIFY(save.isVisible());
        QCOMPARE(QString::fromStdString(s.host.design().boxFilePath),
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("forst.box"))));
        QCOMPARE(s.main->windowTitle(), QStringLiteral("Kavelo - forst.box"));
        // Hidden files are listed too, so a leftover file from the failed save would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("forst.box")});
    }

    void readOnlyFolderKeepsTheDesignsFile() {
        // The root user ignores permission bits, so the denied write this test needs would not
        // happen.
        if (geteuid() == 0) {
            QSKIP("root writes into read-only folders");
        }
        Session s;
        QTemporaryDir dir;
        auto& save = s.show(WindowId::BoxFileSave, dir.path());
        Session::enter(save, QStringLiteral("forst"));
        const std::string saved = s.host.design().boxFilePath;
        // The folder keeps read and search rights but loses write, so a new file cannot be created
        // in it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);

        QVERIFY(showActive(&save));
        Session::enter(save, QStringLiteral("andra"));
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Ett fel uppstod.\r\n[70] Åtkomst nekad"));
        QVERIFY(save.isVisible());
        QCOMPARE(s.host.design().boxFilePath, saved);
        QCOMPARE(s.main->windowTitle(), QStringLiteral("Kavelo - forst.box"));

        // "Spara låda" with the known path: the same message, the same design.
        save.hide();
        // The known file is made read-only as well, so saving straight to it must fail with the
        // same message.
        QFile::setPermissions(QString::fromStdString(saved), QFile::ReadOwner);
        s.host.messages().clear();
        s.main->saveBox();
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral("Ett fel uppstod.\r\n[70] Åtkomst nekad")});
        QCOMPARE(s.host.design().boxFilePath, saved);
        // Write permission comes back before the listing, which also lets the temporary folder be
        // removed afterwards.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Nothing half-written was left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("forst.box")});
    }

    void saveBoxWritesStraightToTheKnownFile() {
        Session s;
        QTemporaryDir dir;
        // Without a known path, saveBox only opens the save window, which shows up in host.opened.
        s.main->saveBox();  // no file yet: the window opens
        QCOMPARE(s.host.opened, QList<WindowId>{WindowId::BoxFileSave});
        s.host.design().boxFilePath =
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("x.box"))).toStdString();
        // With a path set, saveBox writes the file directly. No second window is opened.
        s.main->saveBox();
        QCOMPARE(s.host.opened.size(), 1);
        QVERIFY(fileText(dir.filePath(QStringLiteral("x.box")))
                    .startsWith(QStringLiteral("\"Kavelo 2.0 box\"")));
    }

    void pathsJoinWithOneSeparator() {
        // A root folder "/" is not given a second separator.
        QCOMPARE(joinPath(QStringLiteral("/"), QStringLiteral("test.box")),
                 QStringLiteral("/test.box"));
        QCOMPARE(joinPath(QStringLiteral("/home/a"), QStringLiteral("test.box")),
                 QStringLiteral("/home/a/test.box"));
    }

private:
    // Created together with the test object, before initTestCase points the trash location here.
    // It lives until every test has run.
    QTemporaryDir trashHome_;
};

QTEST_MAIN(BoxFileWindowTest)
#include "boxfilewindow_test.moc"
