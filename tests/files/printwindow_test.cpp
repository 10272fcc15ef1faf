// The print window, driven as a person would beside the real main window:
// the choices, the preview page, printing to a PDF file through a stand-in
// for the platform's print dialog (which cannot run offscreen), its cancel
// and its failures, and the main window's curve boxes following the choices.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "boxtools/registration.h"
#include "core/numbertext.h"
#include "files/printpreviewwindow.h"
#include "files/printwindow.h"
#include "files/registration.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "mainwindow/registration.h"
#include "pdftext.h"
#include "support/modalwatch.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"

using namespace kavelo;

namespace {

/// Whether the drawing holds a line in a colour.
bool drawsIn(const DisplayList& list, Rgb colour) {
    for (const LineOp& line : list.opsOf<LineOp>()) {
        if (line.pen.colour == colour) {
            return true;
        }
    }
    return false;
}

/// The program's main window with its design, and the print window opened
/// from it.
struct Session {
    Session() : host(testing::bas200BassReflex()) {
        main = &openMainWindow(host, {registerFileWindows});
    }

    /// "&Spara kurva" in the main window, then "Sparad" ticked or not.
    void saveCurve(bool shown) {
        childOf<QPushButton>(main, "Command2")->click();
        if (shown) {
            childOf<QCheckBox>(main, "showBcheck")->click();
        }
    }
    bool mainShows(const char* box) { return childOf<QCheckBox>(main, box)->isChecked(); }

    PrintWindow& open() {
        window = host.create<PrintWindow>(WindowId::Print);
        if (!showActive(window.get())) {
            qFatal("print window not active");
        }
        return *window;
    }

    TestHost host;
    MainWindow* main = nullptr;
    std::unique_ptr<PrintWindow> window;
};

QCheckBox* currentChoice(QWidget& w) {
    return childOf<QCheckBox>(&w, "lblskrivA");
}
QCheckBox* savedChoice(QWidget& w) {
    return childOf<QCheckBox>(&w, "lblskrivB");
}
void click(QWidget& w, const char* button) {
    QTest::mouseClick(childOf<QPushButton>(&w, button), Qt::LeftButton);
}

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // "Sparad konstruktion" is usable once a curve was saved, and ticked
    // exactly when the main window shows the saved curve.
    void savedChoiceFollowsTheMainWindow_data() {
        QTest::addColumn<int>("saved");  // 0 nothing saved, 1 saved, 2 saved and shown
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("nothing saved") << 0 << false << false;
        QTest::newRow("saved, not shown") << 1 << true << false;
        QTest::newRow("saved and shown") << 2 << true << true;
    }
    void savedChoiceFollowsTheMainWindow() {
        QFETCH(int, saved);
        QFETCH(bool, enabled);
        QFETCH(bool, ticked);
        Session s;
        if (saved > 0) {
            s.saveCurve(saved == 2);
        }
        PrintWindow& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Skriv ut"));
        QVERIFY(currentChoice(w)->isChecked());
        QCOMPARE(savedChoice(w)->isEnabled(), enabled);
        QCOMPARE(savedChoice(w)->isChecked(), ticked);
        QCOMPARE(currentChoice(w)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(savedChoice(w)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    }

    // Neither design chosen: either button gives the message and nothing
    // else happens, in the window or the main window.
    void nothingChosenIsRefused_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Skriv ut") << QStringLiteral("Command4");
        QTest::newRow("Förhandsgranska") << QStringLiteral("Command1");
    }
    void nothingChosenIsRefused() {
        QFETCH(QString, button);
        Session s;
        s.saveCurve(true);
        PrintWindow& w = s.open();
        int dialogs = 0;
        w.setPrinterDialog([&](QPrinter&, QWidget*) { return ++dialogs, false; });
        currentChoice(w)->click();
        savedChoice(w)->click();
        ModalWatch watch([](QWidget*) { return nullptr; });
        click(w, qPrintable(button));
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral("Du måste välja en konstruktion att skriva ut!")});
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Kavelo"));
        QCOMPARE(watch.seen(), 0);
        QCOMPARE(dialogs, 0);
        QVERIFY(s.mainShows("showAcheck"));
        QVERIFY(s.mainShows("showBcheck"));
        QVERIFY(w.isVisible());
    }

    // A preview with only the saved design chosen: the main window shows the
    // saved curve alone, the page carries that drawing, the saved column and
    // the free text as typed; "Stäng" returns to the print window.
    void previewShowsThePageAndTheMainWindowFollows() {
        Session s;
        s.saveCurve(false);
        s.host.design().boxVolume = 80;  // the current design moves on
        PrintWindow& w = s.open();
        currentChoice(w)->click();
        savedChoice(w)->click();
        auto* text = childOf<QPlainTextEdit>(&w, "text");
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Till snickaren"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("Rad två"));

        std::optional<PrintPageContent> page;
        DisplayList pageDiagram;
        bool closeShown = false;
        ModalWatch watch([&](QWidget* modal) -> QAbstractButton* {
            auto* preview = qobject_cast<PrintPreviewWindow*>(modal);
            if (!preview) {
                return nullptr;
            }
            page = preview->page().content();
            pageDiagram = preview->page().diagram();
            auto* close = childOf<QPushButton>(preview, "Command1");
            closeShown = close->isVisible() && close->text() == QStringLiteral("Stäng") &&
                         preview->windowTitle() == QStringLiteral("Förhandsgranska");
            return close;
        });
        click(w, "Command1");
        QCOMPARE(watch.seen(), 1);
        QVERIFY(closeShown);
        QVERIFY(!s.mainShows("showAcheck"));
        QVERIFY(s.mainShows("showBcheck"));
        QVERIFY(drawsIn(pageDiagram, kBlue));
        QVERIFY(!drawsIn(pageDiagram, kRed));
        QVERIFY(page.has_value());
        QVERIFY(!page->current);
        QVERIFY(page->saved);
        QCOMPARE(page->saved->box.front().value, std::string("50 liter"));
        QCOMPARE(page->freeText, std::string("Till snickaren\nRad två"));
        QVERIFY(w.isVisible());
        QCOMPARE(s.host.messages().count(), 0);
    }

    // "&Skriv ut" to a PDF file chosen in the print dialog: the page is
    // written (real text), the window closes; cancelling the dialog changes
    // nothing and shows nothing.
    void printsToAPdfFile() {
        Session s;
        s.saveCurve(false);
        PrintWindow& w = s.open();
        savedChoice(w)->click();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sida.pdf"));
        bool answer = false;
        w.setPrinterDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFileName(pdf);
            return answer;
        });
        click(w, "Command4");  // cancelled
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(w.isVisible());
        QVERIFY(s.mainShows("showAcheck"));
        QVERIFY(!s.mainShows("showBcheck"));
        QCOMPARE(s.host.messages().count(), 0);

        answer = true;
        click(w, "Command4");
        QCOMPARE(s.host.messages().texts(), QStringList());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(s.mainShows("showBcheck"));
        const QString text = testing::pdfText(pdf);
        for (const char* expected :
             {"Konstruktionsdata", "Konstruktionsdata - sparad", "Bas 200", "Basreflex"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
    }

    // A page that cannot be printed gives the message with the error, and the
    // window stays open for another try.
    void failureShowsTheErrorAndKeepsTheWindow_data() {
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<QString>("error");
        QTest::newRow("PDF into a missing folder")
            << true << QStringLiteral("[76] Sökvägen hittades inte");
        QTest::newRow("printer refuses the page") << false << QStringLiteral("[482] Skrivarfel");
    }
    void failureShowsTheErrorAndKeepsTheWindow() {
        QFETCH(bool, toFile);
        QFETCH(QString, error);
        Session s;
        PrintWindow& w = s.open();
        QTemporaryDir dir;
        w.setPrinterDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // A PDF printer without a file takes no page.
            printer.setOutputFileName(toFile ? dir.filePath(QStringLiteral("saknas/sida.pdf"))
                                             : QString());
            return true;
        });
        click(w, "Command4");
        QCOMPARE(s.host.messages().count(), 1);
        const QString message = s.host.messages().last().text;
        QVERIFY2(message.startsWith(QStringLiteral("Ett fel uppstod.\r\n") + error),
                 qPrintable(message));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Kavelo"));
        QVERIFY(w.isVisible());
    }

    // With no printer at all the print dialog starts on a PDF file beside
    // the box file, named after it.
    void withoutPrintersThePdfFileIsOffered() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("this machine has a printer");
        }
        Session s;
        s.host.design().boxFilePath = "/hem/bygge/Låda 1.box";
        PrintWindow& w = s.open();
        QString offered;
        w.setPrinterDialog([&](QPrinter& printer, QWidget*) {
            if (printer.outputFormat() == QPrinter::PdfFormat) {
                offered = printer.outputFileName();
            }
            return false;
        });
        click(w, "Command4");
        QCOMPARE(offered, QStringLiteral("/hem/bygge/Låda 1.pdf"));
    }

    void helpAndCancel() {
        Session s;
        PrintWindow& w = s.open();
        click(w, "Command2");
        QCOMPARE(s.host.helpTopics, QList<HelpTopic>{HelpTopic::Printing});
        click(w, "Command5");
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(PrintWindowTest)
#include "printwindow_test.moc"
