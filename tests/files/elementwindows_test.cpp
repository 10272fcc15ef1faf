// The element editor and the element picker, driven as a person would in
// temporary folders: type the datasheet values, save, pick files in the
// lists, load the element into the design. The main window of the test host
// receives the element, as in the program.

#include <QCheckBox>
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
#include "files/elementeditorwindow.h"
#include "files/elementfile.h"
#include "files/elementpickerwindow.h"
#include "files/registration.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/registration.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/designhost.h"
#include "widgets/folderpanel.h"

using namespace kavelo;

namespace {

/// The element of the format's example: Bas 200, 28.5 Hz, 62 l, Qts 0.35,
/// Qms 2.9, Qes 0.4, Re 5.6, Qms & Qes in use.
ElementRecord bas200() {
    // The record comes from the test data file, so the windows work with the same element the file
    // tests compare; qFatal stops the run rather than going on with an empty record.
    const auto read = readElementFile(KAVELO_TEST_DATA "/element-bas200.elm");
    if (!read.ok()) {
        qFatal("cannot read the test element");
    }
    return read.value;
}

// Writes raw bytes, for files that are not valid element files; failing to open the file stops the
// run.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    f.write(bytes);
}

/// The program's element windows over a folder of element files.
struct Session : Controls<> {
    // The settings folder is set before any window is registered or built, so every window reads
    // and writes its settings in the temporary folder. The connection records the model that each
    // elementLoaded signal carries, for the tests to check.
    Session() {
        host.useConfigFolder(config.path());
        registerMainWindows(host.registry());
        registerBoxToolWindows(host.registry());
        registerFileWindows(host.registry());
        QObject::connect(&host.designHost(), &DesignHost::elementLoaded, &host.designHost(),
                         [this](const QString& model) { activeElement = model; });
    }

    /// The element editor over the session's folder.
    ElementEditorWindow& editor() {
        // Opening in the session's folder lists that folder's element files in the editor.
        return open<ElementEditorWindow>(WindowId::ElementEditor, dir.path());
    }
    /// A window built anew, shown in `folder` (when one is given) and active.
    template <typename Window>
    Window& open(WindowId id, const QString& folder = {}) {
        // Moving the new window into owned destroys the previous one. The base's window pointer is
        // set first so that show and the name lookups act on the new window.
        std::unique_ptr<Window> created = host.create<Window>(id);
        Window& w = *created;
        window = &w;
        owned = std::move(created);
        // An empty folder leaves the window on the folder it chose itself, which may be one saved
        // in the settings folder.
        if (!folder.isEmpty()) {
            w.folderPanel().setFolder(folder);
        }
        if (!show()) {
            qFatal("window not active");
        }
        return w;
    }
    /// Closes the window for good, as its close box does.
    void close() {
        // The pointer is cleared before the widget is destroyed, so nothing refers to a deleted
        // window.
        window = nullptr;
        owned.reset();
    }
    /// Types into a field and presses Enter.
    void type(const char* name, const QString& text) {
        // Enter is what makes the editor check the value and move the focus on, so typing alone
        // would not be enough.
        typeAndKey(field(name), text, Qt::Key_Return);
    }
    void click(const char* name) { kavelo::click(find<QWidget>(name)); }
    void clickFile(const char* list, const QString& name) {
        // The click lands at the centre of the item's visual rectangle, so the list's own mouse
        // handling loads the file as a person's click would. An unknown name stops the run.
        QListWidget* l = find<QListWidget>(list);
        const auto items = l->findItems(name, Qt::MatchExactly);
        if (items.isEmpty()) {
            qFatal("no file %s", qPrintable(name));
        }
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[0]).center());
    }

    // The settings folder, kept apart from the element folder so saved settings never show up as
    // files in the lists.
    QTemporaryDir config;
    QTemporaryDir dir;  // the element folder
    TestHost host;
    // Declared after the host and the folders, so it is destroyed before them and the window never
    // outlives what it uses.
    std::unique_ptr<QWidget> owned;
    // Stays empty until an element is loaded into the design.
    QString activeElement;
};

}  // namespace

class ElementWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts below are Swedish and their numbers use a decimal comma.
    void initTestCase() { useSwedishLocale(); }

    void typedDatasheetShowsItsFigures() {
        Session s;
        s.editor();
        // "&&" in a Qt label shows a single "&"; Qms stays disabled until the box is ticked.
        QCOMPARE(s.find<QCheckBox>("chkOviktiga")->text(), QStringLiteral("Använd Qms && Qes"));
        QVERIFY(!s.find<QLineEdit>("qmstext")->isEnabled());
        s.type("qvaltext", QStringLiteral("0,35"));
        // Without Qms & Qes, Enter in Qts goes on to Re.
        QCOMPARE(QApplication::focusWidget(), s.find<QLineEdit>("coilrestext"));
        // Ticking the box enables Qms, which also changes where Enter in Qts moves the focus.
        QTest::mouseClick(s.find<QCheckBox>("chkOviktiga"), Qt::LeftButton);
        QVERIFY(s.find<QLineEdit>("qmstext")->isEnabled());
        s.type("resfreqtext", QStringLiteral("28,5"));
        s.type("eqvoltext", QStringLiteral("62"));
        s.type("qvaltext", QStringLiteral("0,35"));
        QCOMPARE(QApplication::focusWidget(), s.find<QLineEdit>("qmstext"));
        s.type("qmstext", QStringLiteral("2,9"));
        s.type("qestext", QStringLiteral("0,4"));
        // Qms 2,9 and Qes 0,4 give 2,9·0,4/3,3 = 0,3515, shown as 0,35.
        QCOMPARE(s.label("nyqts"), QStringLiteral("0,35"));
        QCOMPARE(s.label("lblno"), QStringLiteral("0,35"));
        QCOMPARE(s.label("dbmw"), QStringLiteral("87,4"));
        QVERIFY(!s.find<QLabel>("lblkontroll")->isVisible());

        // A Qts that does not match Qms and Qes: one dark-red line, nothing refused.
        s.type("qvaltext", QStringLiteral("0,38"));
        // 0,38 against 0,35 is 8 % off, so the check's line appears, yet the value is kept and no
        // message box opens.
        QCOMPARE(s.label("lblkontroll"),
                 QStringLiteral("Qts stämmer inte med Qms och Qes: 0,38 mot 0,35."));
        QVERIFY(s.find<QLabel>("lblkontroll")->isVisible());
        QCOMPARE(s.host.messages().count(), 0);

        // With Qes 0 nothing can be computed from Qms and Qes, so the labels that depend on them
        // show "---".
        s.type("qestext", QStringLiteral("0"));
        QCOMPARE(s.label("lblno"), QStringLiteral("---"));
        QCOMPARE(s.label("dbmw"), QStringLiteral("---"));
        // 0,03 is refused with a message box, unlike the mismatch line above.
        s.type("qvaltext", QStringLiteral("0,03"));
        QCOMPARE(s.host.messages().last().text, QStringLiteral("0,03 är ett orimligt värde!"));
    }

    // The computed Qts and the check's line show the same value as Qms
    // changes, and the window keeps its size as the line comes and goes.
    void checkLineAgreesAndKeepsTheWindow() {
        Session s;
        auto& editor = s.editor();
        // Qms and Qes are enabled first so the typed values feed the computed Qts.
        QTest::mouseClick(s.find<QCheckBox>("chkOviktiga"), Qt::LeftButton);
        s.type("qvaltext", QStringLiteral("0,35"));
        s.type("qmstext", QStringLiteral("2,9"));
        s.type("qestext", QStringLiteral("0,4"));
        // Pending layout events are drained before the size is taken, so any later change comes
        // from the check line.
        drainEvents();
        const QSize size = editor.size();
        QVERIFY(!s.find<QLabel>("lblkontroll")->isVisible());
        s.type("qmstext", QStringLiteral("4"));
        drainEvents();
        // Qms 4 and Qes 0,4 give 1,6/4,4 = 0,364 → 0,36, and 0,35 against it is 3,75 % low, so the
        // line appears.
        QCOMPARE(s.label("nyqts"), QStringLiteral("0,36"));
        QCOMPARE(s.label("lblkontroll"),
                 QStringLiteral("Qts stämmer inte med Qms och Qes: 0,35 mot 0,36."));
        QVERIFY(s.find<QLabel>("lblkontroll")->isVisible());
        QCOMPARE(editor.size(), size);
    }

    void saveListOpenRoundTrip() {
        Session s;
        auto& editor = s.editor();
        s.type("modeltext", QStringLiteral("Bas 200, ny"));
        s.type("txttum", QStringLiteral("8"));
        s.type("txtsd", QStringLiteral("220"));
        s.type("resfreqtext", QStringLiteral("28,5"));
        s.type("eqvoltext", QStringLiteral("62"));
        s.type("qvaltext", QStringLiteral("0,35"));
        s.type("coilrestext", QStringLiteral("5,6"));
        // The prompt's answer is queued before the click; the fake message box returns it when the
        // window asks for a name.
        s.host.messages().answerPrompt(QStringLiteral("bas200"));
        s.click("Command3D17");  // "&Spara" without a file asks for a name
        QTRY_COMPARE(s.find<QListWidget>("fil")->count(), 1);
        // The proposed name in the prompt is the model name; the file gets ".elm" added to the
        // answer.
        QCOMPARE(s.host.messages().last().proposed, QStringLiteral("Bas 200, ny"));
        QCOMPARE(editor.filePath(),
                 QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("bas200.elm"))));

        s.click("Command3D15");  // "&Nytt"
        // QTRY waits, as the fields reset through the event loop; "&Nytt" also forgets the file
        // path.
        QTRY_COMPARE(s.find<QLineEdit>("resfreqtext")->text(), QStringLiteral("0"));
        QVERIFY(editor.filePath().isEmpty());
        // Clicking the saved file fills every field again, including the size and Re, which the
        // label shows as 0,35.
        s.clickFile("fil", QStringLiteral("bas200.elm"));
        QCOMPARE(s.find<QLineEdit>("modeltext")->text(), QStringLiteral("Bas 200, ny"));
        QCOMPARE(s.find<QLineEdit>("resfreqtext")->text(), QStringLiteral("28,5"));
        QCOMPARE(s.find<QLineEdit>("txttum")->text(), QStringLiteral("8"));
        QCOMPARE(editor.record().re, 5.6f);
        QCOMPARE(s.label("nyqts"), QStringLiteral("0,35"));
    }

    // Le, Xmax and Pe after Re: Enter goes on through them, each refuses a
    // value outside its limits (0 means not given), the file gets them on
    // its lines 12 to 14, and an element opened again shows them.
    void leXmaxAndPeFollowRe() {
        Session s;
        auto& editor = s.editor();
        s.type("modeltext", QStringLiteral("Bas 200"));
        s.type("resfreqtext", QStringLiteral("28,5"));
        s.type("eqvoltext", QStringLiteral("62"));
        s.type("qvaltext", QStringLiteral("0,35"));
        s.type("coilrestext", QStringLiteral("5,6"));
        // Enter in Re moves on to Le, then Xmax, then Pe, and Pe hands the focus back to the model
        // field.
        QCOMPARE(QApplication::focusWidget(), s.find<QLineEdit>("txtle"));
        s.type("txtle", QStringLiteral("0,85"));
        QCOMPARE(QApplication::focusWidget(), s.find<QLineEdit>("txtxmax"));
        // 101 is outside Xmax's limits: a message, and the field goes back to 0.
        s.type("txtxmax", QStringLiteral("101"));
        QCOMPARE(s.host.messages().last().text, QStringLiteral("101 är ett orimligt värde!"));
        QCOMPARE(s.text("txtxmax"), QStringLiteral("0"));
        s.type("txtxmax", QStringLiteral("6,5"));
        QCOMPARE(QApplication::focusWidget(), s.find<QLineEdit>("txtpe"));
        // 0,5 is below Pe's limit and is refused the same way.
        s.type("txtpe", QStringLiteral("0,5"));
        QCOMPARE(s.host.messages().last().text, QStringLiteral("0,5 är ett orimligt värde!"));
        s.type("txtpe", QStringLiteral("80"));
        QCOMPARE(QApplication::focusWidget(), s.find<QLineEdit>("modeltext"));
        // The record holds the accepted values only, never the refused ones.
        QCOMPARE(editor.record().le, 0.85f);
        QCOMPARE(editor.record().xmax, 6.5f);
        QCOMPARE(editor.record().pe, 80.0f);

        s.host.messages().answerPrompt(QStringLiteral("bas200"));
        s.click("Command3D17");  // "&Spara"
        QTRY_COMPARE(s.find<QListWidget>("fil")->count(), 1);
        // Reading the saved file directly proves that the three values reached the file, not only
        // the window.
        const auto saved =
            readElementFile(s.dir.filePath(QStringLiteral("bas200.elm")).toStdString());
        QVERIFY(saved.ok());
        QCOMPARE(saved.value.xmax, 6.5f);
        QCOMPARE(saved.value.pe, 80.0f);
        QCOMPARE(saved.value.le, 0.85f);

        // After "&Nytt" clears the fields, reopening the file shows that the three values come
        // back from disk.
        s.click("Command3D15");  // "&Nytt"
        QTRY_COMPARE(s.text("txtxmax"), QStringLiteral("0"));
        s.clickFile("fil", QStringLiteral("bas200.elm"));
        QCOMPARE(s.text("txtle"), QStringLiteral("0,85"));
        QCOMPARE(s.text("txtxmax"), QStringLiteral("6,5"));
        QCOMPARE(s.text("txtpe"), QStringLiteral("80"));
        // Loaded into the design, the element data view shows them.
        s.click("cmdladdaelem");
        QTRY_VERIFY(!editor.isVisible());
        QCOMPARE(s.host.design().elemXmax, 6.5f);
        // The element data view is kept by the host, so it can be checked after the editor has
        // closed.
        auto& view = s.host.kept<QWidget>(WindowId::ElementData);
        QCOMPARE(fieldText(&view, "txtle"), QStringLiteral("0,85"));
        QCOMPARE(fieldText(&view, "txtxmax"), QStringLiteral("6,5"));
        QCOMPARE(fieldText(&view, "txtpe"), QStringLiteral("80"));
    }

    void modelNameTheFileCannotHoldIsRefused() {
        Session s;
        auto& editor = s.editor();
        // A first valid name gives the field a value to fall back on when the next one is refused.
        s.type("modeltext", QStringLiteral("Bas 200"));
        s.type("modeltext", QStringLiteral("Bas \"200\""));
        QCOMPARE(
            s.host.messages().texts(),
            QStringList{QStringLiteral(
                "Modellnamnet innehåller ett citattecken (\"), som inte kan sparas i filen.")});
        // Both the field and the record keep the earlier name.
        QCOMPARE(s.find<QLineEdit>("modeltext")->text(), QStringLiteral("Bas 200"));
        QCOMPARE(editor.record().model, std::string("Bas 200"));
    }

    void unitConversionOpensWhenThere() {
        Session s;
        s.open<ElementEditorWindow>(WindowId::ElementEditor);
        // Without the unit conversion window among those the host can open, the button is
        // disabled.
        QVERIFY(!s.find<QPushButton>("Command3D14")->isEnabled());
        // The editor is built again after the host allows the window; the new one enables the
        // button, and its click asks the host to open it.
        s.close();
        s.host.openable.append(WindowId::UnitConversion);
        s.open<ElementEditorWindow>(WindowId::ElementEditor);
        s.click("Command3D14");
        QCOMPARE(s.host.opened, QList<WindowId>{WindowId::UnitConversion});
    }

    void overwriteNoKeepsTheFile() {
        Session s;
        // The existing a.elm holds bytes that no element file would contain, so any overwrite
        // would show.
        writeFile(s.dir.filePath(QStringLiteral("a.elm")), "gammal");
        auto& editor = s.editor();
        s.host.messages().answerPrompt(QStringLiteral("a"));
        // Two calls are expected: the name prompt and the overwrite question answered No.
        s.host.messages().answerAsk(false);
        s.click("Command3D18");
        QTRY_COMPARE(s.host.messages().count(), 2);
        QCOMPARE(
            s.host.messages().last().text,
            QStringLiteral("Det finns redan en fil med namnet ''a''.\n\nVill du skriva över den?"));
        // Refusing the overwrite leaves the editor without a file, so the next "&Spara" must ask
        // for a name.
        QVERIFY(editor.filePath().isEmpty());
        // "&Spara" asks for a name again.
        s.host.messages().answerPrompt(std::nullopt);
        // The prompt is cancelled with no answer, so nothing is written and the third call is that
        // prompt.
        s.click("Command3D17");
        QTRY_COMPARE(s.host.messages().count(), 3);
        QCOMPARE(s.host.messages().last().kind, FakeMessages::Kind::Prompt);
        QFile f(s.dir.filePath(QStringLiteral("a.elm")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("gammal"));
    }

    // Three ways a listed file can fail: a box file is not an element file, five values end the
    // input early (error 62), and a file removed after listing is missing (error 53).
    void badFilesKeepTheEditorAsItWas_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("vanishes");
        QTest::addColumn<QString>("message");
        QTest::newRow("a box file") << QByteArray("\"Kavelo 2.0 box\"\r\n") << false
                                    << QStringLiteral("Kan inte läsa denna fil!");
        QTest::newRow("nine values")
            << QByteArray("\"Kavelo 2.0\"\r\n\"X\"\r\n1\r\n2\r\n3\r\n") << false
            << QStringLiteral("Ett fel uppstod.\r\n[62] Indata efter filslut");
        QTest::newRow("vanished after listing")
            << QByteArray("x") << true
            << QStringLiteral("Ett fel uppstod.\r\n[53] Filen hittades inte");
    }
    // The good file is loaded first, so the test can show that it and its path survive the failed
    // one.
    void badFilesKeepTheEditorAsItWas() {
        QFETCH(QByteArray, content);
        QFETCH(bool, vanishes);
        QFETCH(QString, message);
        Session s;
        const QString good = s.dir.filePath(QStringLiteral("bas.elm"));
        QVERIFY(writeElementFile(good.toStdString(), bas200()).ok());
        const QString path = s.dir.filePath(QStringLiteral("x.elm"));
        writeFile(path, content);
        auto& editor = s.editor();
        // The message runs its own event loop, as a modal box does.
        s.host.messages().duringCall = [](const FakeMessages::Call&) {
            // Running the event loop inside each message mimics a modal box, so events arriving
            // while the message shows are handled then.
            QCoreApplication::processEvents();
        };
        s.clickFile("fil", QStringLiteral("bas.elm"));
        if (vanishes) {
            QFile::remove(path);
        }
        s.clickFile("fil", QStringLiteral("x.elm"));
        // Exactly one message per failure: nothing else runs while the box is up.
        QCOMPARE(s.host.messages().texts(), QStringList{message});
        // The element being edited and its file stay: "&Spara" still writes
        // the shown element to its own file.
        QCOMPARE(editor.filePath(), QDir::toNativeSeparators(good));
        QCOMPARE(s.find<QLineEdit>("resfreqtext")->text(), QStringLiteral("28,5"));
        QCOMPARE(editor.record(), bas200());
        // The selection stays on a file that is there, so the arrow keys go
        // on past it; a missing one leaves the list, the edited one current.
        if (vanishes) {
            // The missing file leaves the list, and the selection falls back on the edited file.
            QTRY_COMPARE(editor.folderPanel().fileNames(), QStringList{QStringLiteral("bas.elm")});
            QCOMPARE(editor.folderPanel().selectedFile(), QStringLiteral("bas.elm"));
        } else {
            // The selection settles through events, so they are drained before it is checked.
            drainEvents();
            QCOMPARE(editor.folderPanel().selectedFile(), QStringLiteral("x.elm"));
        }
        // "Ladda element" puts the element's own file first among the recent
        // elements, not the refused one.
        s.click("cmdladdaelem");
        // Loading closes the editor, and the first recent entry is the good file's path.
        QTRY_VERIFY(!editor.isVisible());
        QCOMPARE(s.host.kept<MainWindow>(WindowId::Main)
                     .findChild<QAction*>(QStringLiteral("mnuRecent0"))
                     ->text(),
                 QDir::toNativeSeparators(good));
    }

    // The arrow keys go through the list: a file that vanished is said so and
    // taken off the list, one that cannot be read is said so and passed.
    void arrowKeysPassFilesThatCannotBeRead() {
        Session s;
        ElementRecord other = bas200();
        other.fs = 30;
        // a.elm and c.elm are valid and differ in Fs (28,5 and 30), b.elm will vanish, and d.elm
        // carries a box marker.
        QVERIFY(
            writeElementFile(s.dir.filePath(QStringLiteral("a.elm")).toStdString(), bas200()).ok());
        writeFile(s.dir.filePath(QStringLiteral("b.elm")), "x");
        QVERIFY(
            writeElementFile(s.dir.filePath(QStringLiteral("c.elm")).toStdString(), other).ok());
        writeFile(s.dir.filePath(QStringLiteral("d.elm")), "\"Kavelo 2.0 box\"\r\n");
        auto& editor = s.editor();
        auto* list = s.find<QListWidget>("fil");
        const auto at = [&s](const char* name) {
            return QDir::toNativeSeparators(s.dir.filePath(QString::fromLatin1(name)));
        };
        s.clickFile("fil", QStringLiteral("a.elm"));
        // b.elm is removed after the list was built, so the list still shows it.
        QVERIFY(QFile::remove(s.dir.filePath(QStringLiteral("b.elm"))));

        QTest::keyClick(list, Qt::Key_Down);
        // Moving onto the vanished file gives error 53, and the editor keeps a.elm.
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral("Ett fel uppstod.\r\n[53] Filen hittades inte")});
        QTRY_COMPARE(editor.folderPanel().fileNames(),
                     (QStringList{QStringLiteral("a.elm"), QStringLiteral("c.elm"),
                                  QStringLiteral("d.elm")}));
        QCOMPARE(editor.filePath(), at("a.elm"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(editor.filePath(), at("c.elm"));
        QCOMPARE(s.text("resfreqtext"), QStringLiteral("30"));
        // d.elm cannot be read: the editor stays on c.elm while the selection moves on to d.elm,
        // so the next arrow key continues from there.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(s.host.messages().last().text, QStringLiteral("Kan inte läsa denna fil!"));
        QCOMPARE(editor.filePath(), at("c.elm"));
        drainEvents();
        QCOMPARE(editor.folderPanel().selectedFile(), QStringLiteral("d.elm"));
        // Two presses go back through c.elm to a.elm, and each loads its file.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(editor.filePath(), at("a.elm"));
        QCOMPARE(s.text("resfreqtext"), QStringLiteral("28,5"));
        // Only two messages in all: passing back over readable files adds none.
        QCOMPARE(s.host.messages().count(), 2);
    }

    // Only a click or an arrow key on a file loads it: the keyboard focus
    // coming into the list leaves the element being typed as it is.
    void focusInTheFileListLoadsNothing() {
        Session s;
        QVERIFY(
            writeElementFile(s.dir.filePath(QStringLiteral("a.elm")).toStdString(), bas200()).ok());
        auto& editor = s.editor();
        // "&Nytt" clears everything, so the typed values are the only unsaved state.
        s.click("Command3D15");  // "&Nytt"
        drainEvents();
        s.type("modeltext", QStringLiteral("Osparat"));
        s.type("txttum", QStringLiteral("10"));
        auto* list = s.find<QListWidget>("fil");
        // Tab is pressed until the list has the focus; the 40-press bound stops the loop if it
        // never gets there.
        for (int presses = 0; QApplication::focusWidget() != list && presses < 40; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            drainEvents();
        }
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(s.text("modeltext"), QStringLiteral("Osparat"));
        QCOMPARE(editor.record().model, std::string("Osparat"));
        QCOMPARE(editor.record().sizeInch, 10.0f);
        // Focus alone loaded nothing: the unsaved model, size and empty path all stay.
        QVERIFY(editor.filePath().isEmpty());
        // The first arrow key selects a.elm and loads it.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(s.text("modeltext"), QStringLiteral("Bas 200"));
        QCOMPARE(editor.filePath(),
                 QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("a.elm"))));
    }

    // Qms and Qes not in use stay in the file as it had them: opening and
    // saving again keeps them, and the flag alone says they are not used.
    void qmsAndQesNotInUseAreKept() {
        Session s;
        ElementRecord unused = bas200();
        unused.qms = 4.87f;
        unused.qes = 0.49f;
        // The unused Qms and Qes stay in the file; only the flag marks them as unused.
        unused.useQmsQes = kFalse;
        const QString path = s.dir.filePath(QStringLiteral("a.elm"));
        QVERIFY(writeElementFile(path.toStdString(), unused).ok());
        auto& editor = s.editor();
        s.clickFile("fil", QStringLiteral("a.elm"));
        QCOMPARE(s.text("qmstext"), QStringLiteral("4,87"));
        QCOMPARE(s.text("qestext"), QStringLiteral("0,49"));
        QVERIFY(!s.find<QLineEdit>("qmstext")->isEnabled());
        // Without the flag the label shows the file's Qts, 0,35, and not the 4,87·0,49/5,36 = 0,45
        // the unused values would give.
        QCOMPARE(s.label("nyqts"), QStringLiteral("0,35"));
        QCOMPARE(s.label("lblno"), QStringLiteral("---"));
        // Saving over its own file asks nothing, so no message appears.
        s.click("Command3D17");  // "&Spara" over its own file
        drainEvents();
        QCOMPARE(editor.filePath(), QDir::toNativeSeparators(path));
        const auto back = readElementFile(path.toStdString());
        QVERIFY(back.ok());
        QCOMPARE(back.value, unused);
        QCOMPARE(s.host.messages().count(), 0);
    }

    // Delete moves the file to the user's trash, whose folders are made when
    // missing, and nowhere else; without a place for the trash it says so
    // and deletes nothing. The focus coming back loads no other file.
    void deleteMovesToTheTrashOrNothing() {
        Session s;
        QTemporaryDir home;
        // An empty starting folder that must stay empty shows the file went to the trash and not
        // to a path relative to the current folder.
        QTemporaryDir started;  // the folder the program was started from
        const QString formerCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started.path()));
        // The trash is made under this data home, whose share folder does not exist yet.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toUtf8());
        ElementRecord other = bas200();
        other.model = "Andra";
        const QString a = s.dir.filePath(QStringLiteral("a.elm"));
        const QString b = s.dir.filePath(QStringLiteral("b.elm"));
        QVERIFY(writeElementFile(a.toStdString(), bas200()).ok());
        QVERIFY(writeElementFile(b.toStdString(), other).ok());
        auto& editor = s.editor();
        auto* list = s.find<QListWidget>("fil");
        s.clickFile("fil", QStringLiteral("a.elm"));
        // The delete question is answered Yes before the key is pressed.
        s.host.messages().answerAsk(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(!QFile::exists(a));
        QVERIFY(QFileInfo(home.filePath(QStringLiteral("share/Trash/files"))).isDir());
        QVERIFY(QDir(started.path()).isEmpty());
        // The deleted file leaves the list; only b.elm remains.
        QCOMPARE(editor.folderPanel().fileNames(), QStringList{QStringLiteral("b.elm")});
        // The question's box gives the focus back to the list.
        list->clearFocus();
        // The focus coming back must not load b.elm, which is now first; the editor keeps a.elm's
        // record and path.
        list->setFocus(Qt::ActiveWindowFocusReason);
        drainEvents();
        QCOMPARE(s.text("modeltext"), QStringLiteral("Bas 200"));
        QCOMPARE(editor.filePath(), QDir::toNativeSeparators(a));

        // A plain file named "fil" sits where the trash's folder would have to go, so no trash can
        // be made.
        writeFile(home.filePath(QStringLiteral("fil")), "x");
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("fil/share")).toUtf8());
        s.clickFile("fil", QStringLiteral("b.elm"));
        s.host.messages().answerAsk(true);
        QTest::keyClick(list, Qt::Key_Delete);
        // The move fails, so the file is neither trashed nor deleted, and the message says so.
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Filen ''b.elm'' kunde inte flyttas till papperskorgen och har "
                                "inte raderats."));
        QVERIFY(QFile::exists(b));
        QVERIFY(QDir(started.path()).isEmpty());
        // The current folder and the environment are restored for the tests that follow.
        QDir::setCurrent(formerCurrent);
        qunsetenv("XDG_DATA_HOME");
    }

    void failedSaveKeepsTheFormerFile() {
        Session s;
        // A folder named b.elm makes that name impossible to save to.
        QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("b.elm")));
        auto& editor = s.editor();
        s.type("resfreqtext", QStringLiteral("30"));
        s.host.messages().answerPrompt(QStringLiteral("a"));
        s.click("Command3D18");
        // The first save as "a" succeeds; that path is the former file the failures below must
        // keep.
        QTRY_VERIFY(!editor.filePath().isEmpty());
        const QString former = editor.filePath();
        s.host.messages().answerPrompt(QStringLiteral("b"));
        s.host.messages().answerAsk(true);
        s.click("Command3D18");
        // Even with the overwrite confirmed, a folder is not written over: the message names it,
        // and the editor keeps a.elm.
        QTRY_COMPARE(s.host.messages().last().text,
                     QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("b.elm"))) +
                         QStringLiteral(" är ingen vanlig fil och skrivs inte över."));
        QCOMPARE(editor.filePath(), former);
        // Hidden entries are listed too, so no leftover temporary file can hide from the check.
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("a.elm")});

        if (geteuid() == 0) {
            return;  // root writes into read-only folders
        }
        // A read-only folder: the platform's error, the former file kept.
        QFile::setPermissions(s.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        s.host.messages().answerPrompt(QStringLiteral("c"));
        s.click("Command3D18");
        // The platform's error is shown with number 70.
        QTRY_COMPARE(s.host.messages().last().text,
                     QStringLiteral("Ett fel uppstod!\r\n[70] Åtkomst nekad"));
        QCOMPARE(editor.filePath(), former);
        // Write permission is restored before the listing and so the temporary folder can be
        // removed afterwards.
        QFile::setPermissions(s.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("a.elm")});
    }

    void loadElementIntoTheDesign() {
        Session s;
        const std::string path =
            QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("bas.elm"))).toStdString();
        QVERIFY(writeElementFile(path, bas200()).ok());
        auto& editor = s.editor();
        s.click("cmdladdaelem");
        // With no element chosen, loading is refused with a message and the editor stays open.
        QTRY_COMPARE(s.host.messages().count(), 1);
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Kan inte ladda element eftersom flera parametrar saknas!"));
        QVERIFY(editor.isVisible());

        s.clickFile("fil", QStringLiteral("bas.elm"));
        s.click("cmdladdaelem");
        QTRY_VERIFY(!editor.isVisible());
        QCOMPARE(s.host.design().elemFs, 28.5f);
        QCOMPARE(s.host.design().elemModel, std::string("Bas 200"));
        QCOMPARE(s.activeElement, QStringLiteral("Bas 200"));
        auto& main = s.host.kept<MainWindow>(WindowId::Main);
        auto* recent = main.findChild<QAction*>(QStringLiteral("mnuRecent0"));
        // The path was written with native separators, so the recent entry must match it exactly.
        QCOMPARE(recent->text(), QString::fromStdString(path));
    }

    void folderWithACommaSurvivesMappIni() {
        Session s;
        const QString folder = s.dir.filePath(QStringLiteral("Bas, 8 tum"));
        QVERIFY(QDir().mkpath(folder));
        auto& editor = s.open<ElementEditorWindow>(WindowId::ElementEditor, folder);
        // Closing the editor with this button stores its folder in the settings folder.
        s.click("Command1");
        QVERIFY(!editor.isVisible());
        // A new editor opened without a folder shows the stored one, comma included.
        auto& again = s.open<ElementEditorWindow>(WindowId::ElementEditor);
        QCOMPARE(again.folderPanel().folder(), QDir::toNativeSeparators(folder));

        // A line that is no folder any more is ignored.
        s.close();
        // Once the stored folder is gone, the next editor does not open it.
        QVERIFY(QDir(folder).removeRecursively());
        auto& third = s.open<ElementEditorWindow>(WindowId::ElementEditor);
        QVERIFY(third.folderPanel().folder() != QDir::toNativeSeparators(folder));
    }

    void longFolderIsCutAtItsStart() {
        Session s;
        // Two 30-letter folder names make a path longer than the label can show.
        const QString folder =
            s.dir.filePath(QString(30, QLatin1Char('a')) + QLatin1Char('/') +
                           QString(30, QLatin1Char('b')) + QStringLiteral("/Element"));
        QVERIFY(QDir().mkpath(folder));
        auto& editor = s.editor();
        editor.folderPanel().setFolder(folder);
        auto* label = s.find<QLabel>("lblsökväg");
        // The label shows the end of the path after an ellipsis (U+2026), keeps "/Element" and
        // fits its width; the tooltip holds the whole path.
        QVERIFY(label->text().startsWith(QChar(0x2026)));
        QVERIFY(label->text().endsWith(QStringLiteral("/Element")));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <
                label->contentsRect().width());
        QCOMPARE(label->toolTip(), QDir::toNativeSeparators(folder));
    }

    void newFolder() {
        Session s;
        s.editor();
        s.host.messages().answerPrompt(QStringLiteral("Nya"));
        s.click("cmdskapamapp");
        // The new folder is made in the current folder and appears in the folder list.
        QTRY_VERIFY(QFileInfo(s.dir.filePath(QStringLiteral("Nya"))).isDir());
        QVERIFY(!s.find<QListWidget>("katalog")
                     ->findItems(QStringLiteral("Nya"), Qt::MatchExactly)
                     .isEmpty());
        s.host.messages().answerPrompt(QStringLiteral("Nya"));
        s.click("cmdskapamapp");
        // The same name again is reported as an existing folder.
        QTRY_COMPARE(s.host.messages().last().text,
                     QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("Nya"))) +
                         QStringLiteral(" - katalogen finns redan."));
        // A folder that cannot be made says why.
        s.host.messages().answerPrompt(QStringLiteral("Saknas/Ny"));
        // "Saknas" does not exist, so "Saknas/Ny" cannot be made, and the message adds error 53.
        s.click("cmdskapamapp");
        QTRY_COMPARE(s.host.messages().last().text,
                     QStringLiteral("Mappen ") +
                         QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("Saknas/Ny"))) +
                         QStringLiteral(" kunde inte skapas.\r\n[53] Filen hittades inte"));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Kavelo"));
    }

    void pickerPreviewsAndLoads() {
        Session s;
        // b.elm does not use Qms and Qes, yet its Qts of 0,30 against their 0,35 is 15 % off.
        ElementRecord mismatched = bas200();
        mismatched.qts = 0.30f;
        mismatched.useQmsQes = kFalse;
        // c.elm has no Qts, so the picker can preview it but refuses to load it.
        ElementRecord noQts = bas200();
        noQts.qts = 0;
        QVERIFY(
            writeElementFile(s.dir.filePath(QStringLiteral("a.elm")).toStdString(), bas200()).ok());
        QVERIFY(writeElementFile(s.dir.filePath(QStringLiteral("b.elm")).toStdString(), mismatched)
                    .ok());
        QVERIFY(
            writeElementFile(s.dir.filePath(QStringLiteral("c.elm")).toStdString(), noQts).ok());
        writeFile(s.dir.filePath(QStringLiteral("d.elm")), "\"Kavelo 2.0 box\"\r\n");
        auto& picker = s.open<ElementPickerWindow>(WindowId::ElementPicker, s.dir.path());
        // All four .elm files are listed, the box file too; "&OK" stays disabled until a readable
        // element is selected.
        QCOMPARE(s.find<QListWidget>("fillista")->count(), 4);
        QVERIFY(!s.find<QPushButton>("Command1")->isEnabled());

        s.clickFile("fillista", QStringLiteral("b.elm"));
        QVERIFY(s.find<QWidget>("forhandsvisning")->isVisible());
        QCOMPARE(s.label("lbloviktiga"), QStringLiteral("Använder inte Qms & Qes"));
        // The check line appears even though b.elm does not use Qms and Qes.
        QCOMPARE(s.label("lblkontroll"),
                 QStringLiteral("Qts stämmer inte med Qms och Qes: 0,30 mot 0,35."));
        // The stylesheet of the Qms label contains the colour 0, 128, 0.
        QVERIFY(s.find<QLabel>("qms")->styleSheet().contains(QStringLiteral("0, 128, 0")));

        s.clickFile("fillista", QStringLiteral("d.elm"));
        // The box file hides the preview and disables "&OK".
        QVERIFY(!s.find<QWidget>("forhandsvisning")->isVisible());
        QVERIFY(!s.find<QPushButton>("Command1")->isEnabled());

        s.clickFile("fillista", QStringLiteral("c.elm"));
        // With Qts 0, "&OK" is refused and the picker stays open.
        s.click("Command1");
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("För få parametrar. Kan inte ladda in denna fil!"));
        QVERIFY(picker.isVisible());

        s.clickFile("fillista", QStringLiteral("a.elm"));
        // a.elm matches, so it shows no check line.
        QVERIFY(!s.find<QLabel>("lblkontroll")->isVisible());
        QCOMPARE(s.label("lbloviktiga"), QStringLiteral("Använder Qms & Qes"));
        s.click("Command1");
        QVERIFY(!picker.isVisible());
        const QString path = QDir::toNativeSeparators(s.dir.filePath(QStringLiteral("a.elm")));
        // Loading stores the file's native path in the design, tells the session through the
        // signal and puts the path first among the recent files.
        QCOMPARE(QString::fromStdString(s.host.design().elemFilePath), path);
        QCOMPARE(s.host.design().elemQms, 2.9f);
        QCOMPARE(s.activeElement, QStringLiteral("Bas 200"));
        QCOMPARE(s.host.kept<MainWindow>(WindowId::Main)
                     .findChild<QAction*>(QStringLiteral("mnuRecent0"))
                     ->text(),
                 path);
    }

    // Tab goes through the buttons as they stand: "&Hjälp", "Avbryt", "&OK".
    void pickerTabOrderFollowsTheButtons() {
        Session s;
        QVERIFY(
            writeElementFile(s.dir.filePath(QStringLiteral("a.elm")).toStdString(), bas200()).ok());
        s.open<ElementPickerWindow>(WindowId::ElementPicker, s.dir.path());
        s.clickFile("fillista", QStringLiteral("a.elm"));  // "&OK" can be used
        // The focus starts on "enhet", so the next three Tab presses reach the three buttons.
        s.find<QWidget>("enhet")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{QStringLiteral("Command3"), QStringLiteral("Command2"),
                                       QStringLiteral("Command1")}));
    }

    void pickerReadFailuresKeepTheDesign() {
        Session s;
        const QString a = s.dir.filePath(QStringLiteral("a.elm"));
        const QString b = s.dir.filePath(QStringLiteral("b.elm"));
        QVERIFY(writeElementFile(a.toStdString(), bas200()).ok());
        QVERIFY(writeElementFile(b.toStdString(), bas200()).ok());
        // A path from elsewhere, so the test can show that failed reads leave it alone.
        s.host.design().elemFilePath = "/andra/element.elm";
        s.open<ElementPickerWindow>(WindowId::ElementPicker, s.dir.path());

        // Gone between listing and clicking: the preview says so.
        QVERIFY(QFile::remove(a));
        s.clickFile("fillista", QStringLiteral("a.elm"));
        // The preview's failure uses its own wording and the title "Fel...", and it leaves "&OK"
        // disabled.
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Ett fel uppstod.\n\nFelkod: 53 - Filen hittades inte"));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Fel..."));
        QVERIFY(!s.find<QPushButton>("Command1")->isEnabled());

        // Gone between the preview and "&OK": nothing of the design changes.
        s.clickFile("fillista", QStringLiteral("b.elm"));
        // b.elm was previewed and then removed, so only the read done by "&OK" fails.
        QVERIFY(QFile::remove(b));
        s.click("Command1");
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Ett fel uppstod vid inladdning av elementparametrar.\n\n"
                                "Felkod: 53 - Filen hittades inte"));
        QVERIFY(s.window->isVisible());
        // The failed load changes nothing in the design: the path, Fs and the session's element
        // all stay as they were.
        QCOMPARE(s.host.design().elemFilePath, std::string("/andra/element.elm"));
        QCOMPARE(s.host.design().elemFs, Design{}.elemFs);
        QVERIFY(s.activeElement.isEmpty());
    }
};

// QTEST_MAIN, unlike the settings folder test's GUI-less main, creates the application the widgets
// need.
QTEST_MAIN(ElementWindowsTest)
#include "elementwindows_test.moc"
