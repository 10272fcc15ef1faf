// The saved-curve window: the saved and the current design side by side for
// each box type, following every recalculation; "Visa &Parametrar" in the
// main window; and kavelo-cli parameters, which prints the same columns.

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "boxtools/registration.h"
#include "cli/cli.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "files/registration.h"
#include "files/savedcurvewindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "mainwindow/registration.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"

using namespace kavelo;

namespace {

/// The sample element in a box of a type: 50 l closed (Qtc 0,7) or bass
/// reflex at 32 Hz, or a bandpass of 30 + 20 l at 35 and 90 Hz.
Design ofType(int boxType, bool isobaric = false) {
    // The bass reflex sample is put in the requested box type, with the bandpass volumes and
    // tunings filled in, so every type shown has a full set of values.
    Design d =
        testing::inBox(testing::bas200BassReflex(), static_cast<std::int16_t>(boxType),
                       {.rearVolume = 30, .rearTuning = 35, .frontVolume = 20, .frontTuning = 90});
    d.closedQtc = 0.7f;
    d.isobaric = isobaric ? kTrue : kFalse;
    // Isobaric designs get two elements; the window then shows them as "2 par", a single element
    // as "1 st".
    d.elemCount = isobaric ? 2 : 1;
    return d;
}

QLabel* label(QWidget& w, const QString& name) {
    // Every row consists of up to three labels named "cap_" + name, name and "unit_" + name, found
    // through this lookup.
    return childOf<QLabel>(&w, name);
}

/// A row as the person sees it: "caption value unit", only what is visible;
/// empty when the row is hidden.
QString row(QWidget& w, const char* value) {
    const QString name = QString::fromUtf8(value);
    QStringList parts;
    for (QLabel* l : {label(w, QStringLiteral("cap_") + name), label(w, name),
                      label(w, QStringLiteral("unit_") + name)}) {
        // isVisibleTo(&w) judges visibility relative to the window, so rows can be read even when
        // the window itself has never been shown, as in followsTheRecalculation.
        if (l->isVisibleTo(&w) && !l->text().isEmpty()) {
            parts << l->text();
        }
    }
    // For example "Lådvolym:", "50" and "liter" join to "Lådvolym: 50 liter"; a row whose labels
    // are all hidden gives the empty string, which the fr_bp case expects.
    return parts.join(QLatin1Char(' '));
}

int panelInFront(QWidget& w, const char* stack) {
    // Page 0 is expected for closed and bass reflex designs and page 1 for bandpass designs.
    return childOf<QStackedWidget>(&w, stack)->currentIndex();
}

}  // namespace

class SavedCurveWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The Swedish locale gives the decimal commas the rows expect, as in "Qtc: 0,7" and "72,5".
    void initTestCase() { useSwedishLocale(); }

    // The saved design of one type beside a current design of another: the
    // panel of each type in front, its rows as the person reads them.
    void bothColumnsForEachBoxType_data() {
        QTest::addColumn<int>("savedType");
        QTest::addColumn<bool>("savedIsobaric");
        QTest::addColumn<int>("currentType");
        QTest::addColumn<QStringList>("savedRows");    // value names, then rows
        QTest::addColumn<QStringList>("currentRows");  // the same
        // Each list alternates a value name and the expected row text; the test method reads them
        // in pairs.
        QTest::newRow("saved closed 60 l beside current bandpass 1")
            << int(kClosedBox) << false << int(kBandpass1Box)
            << QStringList{QStringLiteral("txtprincip"),    QStringLiteral("Princip: Sluten"),
                           QStringLiteral("txtlådvolym"),   QStringLiteral("Lådvolym: 50 liter"),
                           QStringLiteral("txtavstämning"), QStringLiteral("Qtc: 0,7"),
                           QStringLiteral("txtantal"),      QStringLiteral("Antal elem.: 1 st")}
            << QStringList{QStringLiteral("princip_bp"), QStringLiteral("Princip: Bandpass typ 1"),
                           QStringLiteral("fr_bp"),      QString(),
                           QStringLiteral("ff_bp"),      QStringLiteral("Avstämning: 90 Hz"),
                           QStringLiteral("vr_bp"),      QStringLiteral("Bakre volym: 30 liter")};
        QTest::newRow("saved isobaric bandpass 2 beside current closed 50 l")
            << int(kBandpass2Box) << true << int(kClosedBox)
            << QStringList{QStringLiteral("txtprincip_bp"),
                           QStringLiteral("Princip: Bandpass typ 2"),
                           QStringLiteral("txtantal_bp"),
                           QStringLiteral("Antal elem.: 2 par"),
                           QStringLiteral("txtisobarik_bp"),
                           QStringLiteral("Isobarik Ja"),
                           QStringLiteral("txtfr_bp"),
                           QStringLiteral("Låg avst. 35 Hz"),
                           QStringLiteral("txtff_bp"),
                           QStringLiteral("Hög avst. 90 Hz"),
                           QStringLiteral("txtqts_bp"),
                           QStringLiteral("Q-värde: 0,35")}
            << QStringList{QStringLiteral("princip2"),    QStringLiteral("Princip: Sluten"),
                           QStringLiteral("volym2"),      QStringLiteral("Lådvolym: 50 liter"),
                           QStringLiteral("avstämning2"), QStringLiteral("Qtc: 0,7"),
                           QStringLiteral("namn2"),       QStringLiteral("Element: Bas 200")};
        QTest::newRow("saved bass reflex beside current bandpass 2")
            << int(kBassReflexBox) << false << int(kBandpass2Box)
            << QStringList{QStringLiteral("txtprincip"),    QStringLiteral("Princip: Basreflex"),
                           QStringLiteral("txtavstämning"), QStringLiteral("Avstämning: 32 Hz"),
                           QStringLiteral("txtvas"),        QStringLiteral("Vas: 62 liter"),
                           QStringLiteral("txtfs"),         QStringLiteral("Fs: 28,5 Hz")}
            << QStringList{QStringLiteral("princip_bp"), QStringLiteral("Princip: Bandpass typ 2"),
                           QStringLiteral("fr_bp"),      QStringLiteral("Låg avst. 35 Hz"),
                           QStringLiteral("qts_bp"),     QStringLiteral("Q-värde 0,35")};
    }
    void bothColumnsForEachBoxType() {
        QFETCH(int, savedType);
        QFETCH(bool, savedIsobaric);
        QFETCH(int, currentType);
        QFETCH(QStringList, savedRows);
        QFETCH(QStringList, currentRows);
        // The same current design is passed to saveCurve and then to the host, so the current
        // column shows exactly what was beside the saved curve.
        Design shown = ofType(currentType);
        saveCurve(ofType(savedType, savedIsobaric), shown);
        TestHost host(shown);
        registerFileWindows(host.registry());
        const auto window = host.create(WindowId::SavedCurve);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(), QStringLiteral("Sparade parametrar"));
        // Any type from kBandpass1Box upward maps to the bandpass page 1, any lower type to page
        // 0.
        const auto bandpass = [](int type) { return type >= kBandpass1Box ? 1 : 0; };
        QCOMPARE(panelInFront(*window, "savedPanels"), bandpass(savedType));
        QCOMPARE(panelInFront(*window, "currentPanels"), bandpass(currentType));
        // i steps by two over the name/text pairs, so each list must have an even length.
        for (int i = 0; i < savedRows.size(); i += 2) {
            QCOMPARE(row(*window, qPrintable(savedRows[i])), savedRows[i + 1]);
        }
        for (int i = 0; i < currentRows.size(); i += 2) {
            QCOMPARE(row(*window, qPrintable(currentRows[i])), currentRows[i + 1]);
        }
    }

    // The closed/bass reflex panels' captions are bold in the curves' colours.
    void captionsInTheCurvesColours() {
        TestHost host(testing::bas200BassReflex());
        registerFileWindows(host.registry());
        const auto window = host.create(WindowId::SavedCurve);
        // The saved column's caption must be blue (0, 0, 192) and the current column's red (192,
        // 0, 0).
        for (const auto& [name, colour] :
             {std::pair{QStringLiteral("cap_txtvas"), QColor(0, 0, 192)},
              std::pair{QStringLiteral("cap_vas2"), QColor(192, 0, 0)}}) {
            QLabel* caption = label(*window, name);
            // Polishing applies the style before the palette and font are read; without it the
            // colour could still be the default.
            caption->ensurePolished();
            QCOMPARE(caption->palette().color(QPalette::WindowText), colour);
            QVERIFY(caption->font().bold());
        }
    }

    // A recalculation while the window is open shows the design as it is.
    void followsTheRecalculation() {
        TestHost host(testing::bas200BassReflex());
        registerFileWindows(host.registry());
        const auto window = host.create(WindowId::SavedCurve);
        QCOMPARE(row(*window, "volym2"), QStringLiteral("Lådvolym: 50 liter"));
        // The field is changed in place on the host's design; the row below must follow it once
        // the recalculation is published.
        host.design().boxVolume = 72.5f;
        // An empty ResponseResult is enough to make the window show the changed design.
        host.designHost().publishRecalculation(ResponseResult{});
        QCOMPARE(row(*window, "volym2"), QStringLiteral("Lådvolym: 72,5 liter"));
    }

    // "Visa &Parametrar" is enabled by the first "&Spara kurva" and opens
    // the window.
    void theMainWindowOpensItOnceACurveIsSaved() {
        TestHost host(testing::bas200BassReflex());
        // The main window is built with only the file windows registered.
        MainWindow& main = openMainWindow(host, {registerFileWindows});
        auto* show = childOf<QPushButton>(&main, "cmdsparadevärden");
        // The button stays disabled until a curve has been saved.
        QVERIFY(!show->isEnabled());
        // "Command2" is the "&Spara kurva" button named in the comment above.
        click(childOf<QPushButton>(&main, "Command2"));
        QVERIFY(show->isEnabled());
        click(show);
        // host.opened lists every window the host was asked to open, so this also checks that
        // nothing else was opened.
        QCOMPARE(host.opened, QList<WindowId>{WindowId::SavedCurve});
    }

    // kavelo-cli parameters: the same rows, and in JSON the numbers in full
    // precision beside the texts.
    void cliPrintsTheSameColumns() {
        // The folder and both box files are removed when dir leaves scope.
        QTemporaryDir dir;
        const std::string saved = dir.filePath(QStringLiteral("sluten.box")).toStdString();
        const std::string current = dir.filePath(QStringLiteral("basreflex.box")).toStdString();
        Design closed = ofType(kClosedBox);
        closed.boxVolume = 50;
        closed.boxTuning = 40;
        QVERIFY(writeBoxFile(closed, saved).ok());
        QVERIFY(writeBoxFile(ofType(kBassReflexBox), current).ok());
        // On a nonzero exit code, the error stream is printed as a warning, and the output is
        // still returned so the checks below fail with it in view.
        const auto run = [&](std::vector<std::string> args) {
            std::ostringstream out;
            std::ostringstream err;
            const int code = cli::run(args, out, err, cli::Environment{});
            if (code != 0) {
                qWarning("%s", err.str().c_str());
            }
            return QString::fromStdString(out.str());
        };
        // The positional file is the current design, and --saved names the saved one.
        const QString text = run({"parameters", current, "--saved", saved});
        for (const char* expected :
             {"Sparade parametrar\n", "Princip: Sluten\n", "Lådvolym: 50 liter\n",
              "Aktuella parametrar\n", "Princip: Basreflex\n", "Avstämning: 32 Hz\n",
              "Antal elem.: 1 st\n"}) {
            // On a miss the whole output is printed, not just the line looked for.
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        }
        // Output that is not valid JSON gives an empty object, so every value check below fails.
        const QJsonObject json =
            QJsonDocument::fromJson(
                run({"parameters", current, "--saved", saved, "--json"}).toUtf8())
                .object();
        QCOMPARE(json.value(QStringLiteral("command")).toString(), QStringLiteral("parameters"));
        QCOMPARE(json.value(QStringLiteral("savedPanel")).toString(),
                 QStringLiteral("closedOrBassReflex"));
        // The text and the full-precision number are checked apart: the text reads "50" while the
        // number must lie within 1e-9 of 50.001.
        QCOMPARE(json.value(QStringLiteral("savedBoxVolumeLitresText")).toString(),
                 QStringLiteral("50"));
        QVERIFY(qAbs(json.value(QStringLiteral("savedBoxVolumeLitres")).toDouble() - 50.001) <
                1e-9);
        QCOMPARE(json.value(QStringLiteral("currentTuningHz")).toDouble(), 32.0);
        QCOMPARE(json.value(QStringLiteral("currentPrinciple")).toString(),
                 QStringLiteral("Basreflex"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SavedCurveWindowTest)
#include "savedcurvewindow_test.moc"
