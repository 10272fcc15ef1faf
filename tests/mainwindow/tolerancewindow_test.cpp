// The tolerance band window "Toleransband" and the band in the main diagram,
// driven as a person would: typing spreads, Tab, the arrow keys, the tick,
// OK and "Hjälp"; the band in the diagram, its clipboard picture, and the
// choice kept for the next run.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "boxtools/boxwindow.h"
#include "boxtools/registration.h"
#include "core/numbertext.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "mainwindow/registration.h"
#include "mainwindow/tolerancewindow.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/designhost.h"

using namespace kavelo;

namespace {

/// The main window, the box window and the tolerance window over a settings
/// folder, built through the registry as the program builds them.
struct Session : Controls<ToleranceWindow> {
    // The host is declared before main and main before created, so members are built in that
    // order: openMainWindow registers the windows and reads the folder's settings, and only then
    // is the tolerance window created; created is destroyed first, before the host that built it.
    explicit Session(const QString& folder)
        : main(openMainWindow(host, folder)),
          created(host.create<ToleranceWindow>(WindowId::ToleranceBand)) {
        window = created.get();
    }

    // Typing then Tab makes the field run its leave handling, where the value is checked and kept.
    void type(const char* name, const QString& text) { typeAndTab(field(name), text); }
    /// The band the main diagram draws, or nothing.
    const AreaOp* band() const {
        // The first AreaOp in the main diagram's display list is taken as the band; no AreaOp
        // means no band.
        for (const DrawOp& op : main.displayList().ops()) {
            if (const auto* area = std::get_if<AreaOp>(&op)) {
                return area;
            }
        }
        return nullptr;
    }
    /// Pixels of the band's colour in the diagram's clipboard picture.
    int bandPixelsInClipboard() {
        // The clipboard is cleared first so an earlier picture is never counted; if the copy puts
        // nothing there, the image is null and the count is 0.
        QGuiApplication::clipboard()->clear();
        main.findChild<QAction*>(QStringLiteral("cmdkopiera"))->trigger();
        const QImage image = QGuiApplication::clipboard()->image();
        const Rgb fill = toleranceBandColour();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only exact RGB matches count, alpha ignored, so blended edge pixels of other
                // strokes rarely add to it.
                count += c.red() == fill.r && c.green() == fill.g && c.blue() == fill.b;
            }
        }
        return count;
    }

    TestHost host;
    // A reference to the main window the host keeps; this session does not own it.
    MainWindow& main;
    // Owns the tolerance window this session drives.
    std::unique_ptr<ToleranceWindow> created;
};

}  // namespace

class ToleranceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // A fresh temporary folder before each test function, so settings one test writes do not reach
    // another; replacing dir_ deletes the previous folder.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void opensWithTheDefaultSpreadsAndNoBand() {
        Session s(dir_->path());
        QVERIFY(s.show());
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Toleransband"));
        const std::pair<const char*, const char*> shown[] = {{"txtFs", "10"},
                                                             {"txtVas", "15"},
                                                             {"txtQts", "10"},
                                                             {"txtVolym", "0"},
                                                             {"txtAvstamning", "0"}};
        for (const auto& [field, text] : shown) {
            QCOMPARE(s.text(field), QString::fromUtf8(text));
        }
        QVERIFY(!s.find<QCheckBox>("chkVisa")->isChecked());
        QCOMPARE(s.find<QCheckBox>("chkVisa")->text(), QStringLiteral("Visa toleransband"));
        QCOMPARE(s.find<QPushButton>("cmdHjalp")->text(), QStringLiteral("&Hjälp"));
        // The factory bass reflex box with Fs, Vas and Qts spread: 27 designs.
        QCOMPARE(s.label("lblVarianter"), QStringLiteral("Bandet omfattar 27 varianter."));
        QVERIFY(s.band() == nullptr);
        // Opened from "Funktioner" in the main window.
        QAction* command = s.main.findChild<QAction*>(QStringLiteral("mnuToleransband"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Toleransband..."));
        QVERIFY(command->isEnabled());
        command->trigger();
        // Triggering the menu command asks the host to open the window, and the test host records
        // that in opened.
        QCOMPARE(s.host.opened, QList<WindowId>{WindowId::ToleranceBand});
    }

    void fieldsFollowTheUsualRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");    // after Tab
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<QString>("stored");   // in the next session
        QTest::newRow("Fs 12,5") << "txtFs"
                                 << "12,5"
                                 << "12,5"
                                 << ""
                                 << "12,5";
        QTest::newRow("Vas 0") << "txtVas"
                               << "0"
                               << "0"
                               << ""
                               << "0";
        QTest::newRow("Qts 50") << "txtQts"
                                << "50"
                                << "50"
                                << ""
                                << "50";
        QTest::newRow("volume 5") << "txtVolym"
                                  << "5"
                                  << "5"
                                  << ""
                                  << "5";
        // A refused value puts the field back to what it held before, 10, and nothing new is kept
        // for the next session.
        QTest::newRow("Fs 50,5 refused") << "txtFs"
                                         << "50,5"
                                         << "10"
                                         << "50,5 är ett orimligt värde!"
                                         << "10";
        QTest::newRow("tuning -1 refused") << "txtAvstamning"
                                           << "-1"
                                           << "0"
                                           << "-1 är ett orimligt värde!"
                                           << "0";
        QTest::newRow("Vas not a number") << "txtVas"
                                          << "mycket"
                                          << "15"
                                          << "mycket är inget tal!"
                                          << "15";
    }

    void fieldsFollowTheUsualRules() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // The UTF-8 bytes are kept in a local here because field() and text() take a const char*
        // that must stay valid.
        const QByteArray name = field.toUtf8();
        {
            Session s(dir_->path());
            QVERIFY(s.show());
            s.type(name.constData(), typed);
            QCOMPARE(s.text(name.constData()), shown);
            if (message.isEmpty()) {
                QCOMPARE(s.host.messages().count(), 0);
            } else {
                QCOMPARE(s.host.messages().last().text, message);
            }
        }
        Session next(dir_->path());
        QCOMPARE(next.text(name.constData()), stored);
    }

    void questionMarkAndHelpExplain() {
        Session s(dir_->path());
        QVERIFY(s.show());
        // A "?" typed into a field shows that field's explanation, titled with its name, instead
        // of being taken as a value.
        s.type("txtQts", QStringLiteral("?"));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Qts"));
        QVERIFY(s.host.messages().last().text.contains(QStringLiteral("0 till 50")));
        QTest::mouseClick(s.find<QPushButton>("cmdHjalp"), Qt::LeftButton);
        // Hjälp goes to the host's help with the tolerance-band topic, and the design's helpTopic
        // is set as well.
        QCOMPARE(s.host.helpTopics, QList<HelpTopic>{HelpTopic::ToleranceBand});
        QCOMPARE(s.host.design().helpTopic, std::int16_t{18});
    }

    void tickDrawsTheBandBehindTheCurveAndInTheClipboardPicture() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        const QString summary = labelText(&s.main, QStringLiteral("lab"));
        QVERIFY(s.bandPixelsInClipboard() < 50);  // the curve's smoothed edge only

        QVERIFY(s.show());
        QTest::mouseClick(s.find<QCheckBox>("chkVisa"), Qt::LeftButton);
        // QTRY_VERIFY keeps processing events until the band appears, so a redraw after the click
        // returns is still seen.
        QTRY_VERIFY(s.band() != nullptr);
        // Under the grid and the curves: the first thing drawn.
        QVERIFY(std::holds_alternative<AreaOp>(s.main.displayList().ops().front()));
        QVERIFY(s.main.lastResult().band.has_value());
        // The band only adds to the drawing; the main window's summary text stays as it was.
        QCOMPARE(labelText(&s.main, QStringLiteral("lab")), summary);
        // With the tick set the band fills far more than 5000 pixels, well apart from the
        // edge-only count below 50.
        QVERIFY(s.bandPixelsInClipboard() > 5000);

        QTest::mouseClick(s.find<QCheckBox>("chkVisa"), Qt::LeftButton);
        QTRY_VERIFY(s.band() == nullptr);
        QVERIFY(s.bandPixelsInClipboard() < 50);
        QTest::mouseClick(s.find<QPushButton>("cmdOK"), Qt::LeftButton);
        QVERIFY(!s.window->isVisible());
    }

    void theBandFollowsEveryRecalculation() {
        Session s(dir_->path());
        QVERIFY(s.show());
        QTest::mouseClick(s.find<QCheckBox>("chkVisa"), Qt::LeftButton);
        QTRY_VERIFY(s.band() != nullptr);
        // The band is copied so the comparisons below still hold the old outline after the display
        // list is redrawn.
        const AreaOp before = *s.band();

        // Up in a spread field: 10 → 11 % and the band widens at once.
        QLineEdit* fs = s.field("txtFs");
        fs->setFocus();
        QTest::keyClick(fs, Qt::Key_Up);
        QCOMPARE(fs->text(), QStringLiteral("11"));
        QVERIFY(s.band()->outline != before.outline);
        const AreaOp wider = *s.band();

        // Up in the box window's volume field redraws curve and band together.
        s.window->hide();
        BoxWindow& box = s.host.kept<BoxWindow>(WindowId::Box);
        QVERIFY(showActive(&box));
        QLineEdit* volume = childOf<QLineEdit>(&box, "boxvoltext");
        volume->setFocus();
        const float litres = s.host.design().boxVolume;
        QTest::keyClick(volume, Qt::Key_Up);
        QVERIFY(s.host.design().boxVolume > litres);
        QVERIFY(s.band()->outline != wider.outline);
        const auto& band = *s.main.lastResult().band;
        const auto& current = s.main.lastResult().currentPoints;
        // At each frequency point the current design's level must lie between the band's lowest
        // and highest levels, showing the band was recomputed together with the curve.
        for (std::size_t i = 0; i < current.size(); ++i) {
            QVERIFY(band.lowestDb[i] <= current[i].levelDb);
            QVERIFY(band.highestDb[i] >= current[i].levelDb);
        }
    }

    void theChoiceIsKeptInTheProgramsOwnSettings() {
        {
            Session s(dir_->path());
            QVERIFY(s.show());
            s.type("txtVolym", QStringLiteral("5"));
            QTest::mouseClick(s.find<QCheckBox>("chkVisa"), Qt::LeftButton);
            QTRY_VERIFY(s.band() != nullptr);
            QTest::mouseClick(s.find<QPushButton>("cmdOK"), Qt::LeftButton);
            s.main.leave();  // writes kavelo.ini
        }
        // The next run draws the band from the start.
        Session next(dir_->path());
        // The band is drawn as soon as the main window is built from the kept choice, before
        // anything is shown.
        QVERIFY(next.band() != nullptr);
        QVERIFY(next.find<QCheckBox>("chkVisa")->isChecked());
        QCOMPARE(next.text("txtVolym"), QStringLiteral("5"));
        // 27 with Fs, Vas and Qts spread, 81 once volume is spread too: 3 × 3 × 3 × 3, consistent
        // with each nonzero spread giving three values.
        QCOMPARE(next.label("lblVarianter"), QStringLiteral("Bandet omfattar 81 varianter."));
        // Not in kavelo.ini, whose format stays as it is.
        QFile ini(QDir(dir_->path()).filePath(QStringLiteral("kavelo.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // "olerans" matches Toleransband with either capital, so no band setting reaches
        // kavelo.ini.
        QVERIFY(!ini.readAll().contains("olerans"));
        // The choice is kept in Kavelo.conf, in the same folder.
        QVERIFY(QFile::exists(QDir(dir_->path()).filePath(QStringLiteral("Kavelo.conf"))));
    }

    void designsThatCannotBeComputedAreCounted() {
        Session s(dir_->path());
        Design& d = s.host.design();
        // The design is changed before show so the first count the window makes already uses the
        // two-tuning bandpass box.
        d.boxType = kBandpass2Box;
        d.rearTuning = 38;
        d.frontTuning = 40;
        QVERIFY(s.show());
        // A tuning spread of 3 brings the band to 81 variants; the label reports 54 drawn and 27
        // left out, and 54 + 27 = 81.
        s.type("txtAvstamning", QStringLiteral("3"));
        QCOMPARE(s.label("lblVarianter"),
                 QStringLiteral("Bandet omfattar 54 av 81 varianter; 27 kunde inte beräknas och "
                                "utelämnades."));
    }

private:
    // Replaced in init, one folder per test function.
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(ToleranceWindowTest)
#include "tolerancewindow_test.moc"
