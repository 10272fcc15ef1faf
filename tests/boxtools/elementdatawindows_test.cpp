// The element data view and the Q correction window, driven as a person
// would: the element's values and figures, the corrected Q in both modes,
// "Använd nytt &Q" changing the curve, and the view following a new element.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "boxtools/boxtooltest.h"
#include "boxtools/elementdatawindow.h"
#include "boxtools/qcorrectionwindow.h"

using namespace kavelo;

namespace {

/// Fs 30 Hz, Vas 100 l, Qms 4, Qes 0,4 (Qts 0,36) or a file's Qts 0,4 alone,
/// Re 6 ohm, with a series resistance.
Design elementDesign(bool qmsQes, float seriesRes, float re = 6) {
    // The model, Sd, Fs and Vas that the tests read back ("Test 30", 500, 30, 100) and the file's
    // Qts of 0,4 come from sampleDesign; only the element's Q values, resistances and the loss Q
    // are overridden here.
    Design d = sampleDesign();
    d.elemQms = 4;
    d.elemQes = 0.4f;
    d.elemRe = re;
    d.seriesRes = seriesRes;
    d.useQmsQes = toFlag(qmsQes);
    d.boxLossQ = 7;  // as the box window sets it
    return d;
}

// Collects the dB levels of the current curve in point order, so two responses can be compared as
// lists: equal lists mean the curve did not move.
QList<double> levels(const ResponseResult& r) {
    QList<double> l;
    for (const CurvePoint& p : r.currentPoints) {
        l.append(p.levelDb);
    }
    return l;
}

// Dereferences parseNumber's result unchecked, so it is only called on text known to be a number,
// never on "-".
float numberIn(const QString& text) {
    return static_cast<float>(*parseNumber(text.toStdString()));
}

}  // namespace

class ElementDataWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The Swedish locale gives the decimal commas that every expected string here uses, such as
    // "0,43".
    void initTestCase() { useSwedishLocale(); }

    // The corrected Q: with Qms and Qes in use only the electrical Q rises
    // (Qes' = 0,4 × 7,2 / 6 = 0,48, Qts' = 4 × 0,48 / 4,48 = 0,43); with the
    // file's Qts alone the total Q is scaled (0,4 × 6,6 / 6 = 0,44).
    // Efficiency 4π²·30³·100 / (344³·0,4) / 10 = 0,65 %, 112 + 10·log10(0,0065)
    // = 90,1 dB, only with Qms and Qes in use.
    void elementData_data() {
        // Each row gives the design's inputs (Qms/Qes in use, R1, Re) and then the texts the view
        // must show for them.
        QTest::addColumn<bool>("qmsQes");
        QTest::addColumn<float>("seriesRes");
        QTest::addColumn<float>("re");
        QTest::addColumn<QString>("qts");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("sensitivity");
        QTest::newRow("Qms and Qes, R1 1,2")
            << true << 1.2f << 6.0f << QStringLiteral("0,4") << QStringLiteral("0,43")
            << QStringLiteral("Qes & Qms används") << QStringLiteral("0,65")
            << QStringLiteral("90,1");
        // With the file's Qts alone there is no Qms or Qes to derive efficiency from, so both
        // figures show "---".
        QTest::newRow("Qts alone, R1 0,6")
            << false << 0.6f << 6.0f << QStringLiteral("0,4") << QStringLiteral("0,44")
            << QStringLiteral("Qes & Qms används inte") << QStringLiteral("---")
            << QStringLiteral("---");
        // With Re 0 the correction Q × (Re + R1) / Re has no value, so "-" is shown, while the
        // efficiency and sensitivity rows expect the same figures as the first row.
        QTest::newRow("no Re: no corrected Q")
            << true << 0.6f << 0.0f << QStringLiteral("0,4") << QStringLiteral("-")
            << QStringLiteral("Qes & Qms används") << QStringLiteral("0,65")
            << QStringLiteral("90,1");
    }
    void elementData() {
        QFETCH(bool, qmsQes);
        QFETCH(float, seriesRes);
        QFETCH(float, re);
        QFETCH(QString, qts);
        QFETCH(QString, corrected);
        QFETCH(QString, inUse);
        QFETCH(QString, efficiency);
        QFETCH(QString, sensitivity);
        // kept returns a reference to the view the host keeps, so the same instance is later
        // expected to follow the design's changes.
        BoxHost host(elementDesign(qmsQes, seriesRes, re));
        auto& view = host.kept<ElementDataWindow>(WindowId::ElementData);
        QVERIFY(showActive(&view));
        QCOMPARE(view.windowTitle(), QStringLiteral("Elementdata"));
        QCOMPARE(fieldText(&view, "modeltext"), QStringLiteral("Test 30"));
        QCOMPARE(fieldText(&view, "txtsd"), QStringLiteral("500"));
        QCOMPARE(fieldText(&view, "resfreqtext"), QStringLiteral("30"));
        QCOMPARE(fieldText(&view, "eqvoltext"), QStringLiteral("100"));
        QCOMPARE(fieldText(&view, "qvaltext"), qts);
        QCOMPARE(fieldText(&view, "qmstext"), QStringLiteral("4"));
        QCOMPARE(fieldText(&view, "qestext"), QStringLiteral("0,4"));
        // The expected text comes from the float itself with its dot turned into a comma, e.g.
        // 1.2f gives "1.2" and then "1,2".
        QCOMPARE(fieldText(&view, "serialrestext"),
                 QString::number(seriesRes).replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(labelText(&view, "nyqts"), corrected);
        // The stored corrected Q must equal the shown rounded number (0,43 for 0,4286), and "-"
        // has no stored value to check.
        if (corrected != QStringLiteral("-")) {
            QCOMPARE(host.design().elemQtsCorr, numberIn(corrected));
        }
        QCOMPARE(labelText(&view, "Label3"), inUse);
        // The Qes and Qms fields can be edited only while those values are in use.
        QCOMPARE(childOf<QLineEdit>(&view, "qestext")->isEnabled(), qmsQes);
        QCOMPARE(childOf<QLineEdit>(&view, "qmstext")->isEnabled(), qmsQes);
        QCOMPARE(labelText(&view, "lblno"), efficiency);
        QCOMPARE(labelText(&view, "dbmw"), sensitivity);
        // Building and showing the view must already have run at least one recalculation.
        QVERIFY(host.recalcs >= 1);

        // A new element: the view follows the recalculation that loads it,
        // and takes the title its loader gives it.
        host.design().elemModel = "Ny 25";
        host.design().elemFs = 25;
        host.design().elemRe = 8;
        host.design().useQmsQes = kFalse;
        host.designHost().announceElementDataTitle(QStringLiteral("Element-data - ny25.elm"));
        host.recalculate();
        QCOMPARE(view.windowTitle(), QStringLiteral("Element-data - ny25.elm"));
        QCOMPARE(fieldText(&view, "modeltext"), QStringLiteral("Ny 25"));
        QCOMPARE(fieldText(&view, "resfreqtext"), QStringLiteral("25"));
        QCOMPARE(fieldText(&view, "coilrestext"), QStringLiteral("8"));
        QCOMPARE(labelText(&view, "Label3"), QStringLiteral("Qes & Qms används inte"));
        // Without Qms and Qes no figures, never the former element's.
        QCOMPARE(labelText(&view, "lblno"), QStringLiteral("---"));
        QCOMPARE(labelText(&view, "dbmw"), QStringLiteral("---"));

        // Command1 hides the view and must cause exactly one more recalculation.
        const int recalcs = host.recalcs;
        click(childOf<QPushButton>(&view, "Command1"));
        QVERIFY(!view.isVisible());
        QCOMPARE(host.recalcs, recalcs + 1);
    }

    void qCorrection_data() {
        QTest::addColumn<bool>("qmsQes");
        QTest::addColumn<QString>("seriesRes");
        QTest::addColumn<QString>("newQ");
        QTest::addColumn<QString>("qval");  // the Q it corrects
        QTest::addColumn<QString>("check");
        QTest::newRow("Qts alone, R1 0,6")
            << false << QStringLiteral("0,6") << QStringLiteral("0,44") << QStringLiteral("0,4")
            << QString();
        QTest::newRow("Qms and Qes, R1 1,2")
            << true << QStringLiteral("1,2") << QStringLiteral("0,43") << QStringLiteral("0,36")
            << QStringLiteral("Qts stämmer inte med Qms och Qes: 0,40 mot 0,36.");
    }
    void qCorrection() {
        QFETCH(bool, qmsQes);
        QFETCH(QString, seriesRes);
        QFETCH(QString, newQ);
        QFETCH(QString, qval);
        QFETCH(QString, check);
        // R1 starts at 0 here, so the window shows "0" and the row's typed resistance alone
        // decides the correction.
        BoxHost host(elementDesign(qmsQes, 0));
        // The baseline curve is taken before the window opens, so later comparisons can show
        // whether the Q in use changed it.
        host.recalculate();
        const ResponseResult before = host.last;
        // currentPoints reports its size as std::size_t, and QCOMPARE needs both sides to have the
        // same type.
        QCOMPARE(before.currentPoints.size(), std::size_t{124});
        const std::unique_ptr<QWidget> window = host.create(WindowId::QCorrection);
        QVERIFY(showActive(window.get()));
        QCOMPARE(window->windowTitle(), QStringLiteral("Q-värde"));
        QCOMPARE(labelText(window.get(), "model"), QStringLiteral("Test 30"));
        QCOMPARE(fieldText(window.get(), "coilrestext"), QStringLiteral("6"));
        QCOMPARE(fieldText(window.get(), "serialrestext"), QStringLiteral("0"));
        // The Q being corrected is the file's 0,4 when Qts stands alone, or 4 × 0,4 / 4,4 = 0,36
        // derived from Qms and Qes, which the check label flags as differing from the file's 0,40.
        QCOMPARE(labelText(window.get(), "qval"), qval);
        QCOMPARE(childOf<QLabel>(window.get(), "lblkontroll")->isVisible(), !check.isEmpty());
        if (!check.isEmpty()) {
            QCOMPARE(labelText(window.get(), "lblkontroll"), check);
        }
        // No new Q is shown until "&Beräkna" has run.
        QCOMPARE(labelText(window.get(), "newq"), QString());

        // Before "&Beräkna" there is nothing to use.
        click(childOf<QPushButton>(window.get(), "qvalueuse"));
        QCOMPARE(host.messages().texts(),
                 QStringList{QStringLiteral("Nytt Q-värde måste beräknas först.")});
        QVERIFY(window->isVisible());

        // typeAndTab commits the value as leaving the field would.
        typeAndTab(childOf<QLineEdit>(window.get(), "serialrestext"), seriesRes);
        click(childOf<QPushButton>(window.get(), "qvaluecalc"));
        QCOMPARE(labelText(window.get(), "newq"), newQ);
        // "&Beräkna" stores R1 and the corrected Q, but leaves the Q in use and the curve
        // untouched.
        QCOMPARE(host.design().seriesRes, numberIn(seriesRes));
        QCOMPARE(host.design().elemQtsCorr, numberIn(newQ));
        QCOMPARE(host.design().elemQts, 0.4f);  // not in use yet
        QCOMPARE(levels(host.last), levels(before));

        // "&Använd" copies the corrected Q into elemQts, closes the window and recalculates,
        // giving a different curve with the same 124 points; the message count staying at 1 means
        // no new message was raised.
        click(childOf<QPushButton>(window.get(), "qvalueuse"));
        QVERIFY(!window->isVisible());
        QCOMPARE(host.design().elemQts, numberIn(newQ));
        QCOMPARE(host.last.currentPoints.size(), std::size_t{124});
        QVERIFY(levels(host.last) != levels(before));
        QCOMPARE(host.messages().count(), 1);
    }

    // Field limits, a missing resistance, a result that no longer matches
    // the resistances, and "&Avbryt" after "&Beräkna".
    void qCorrectionRefusals() {
        // The file's Qts alone with R1 0,6 exercises the total-Q scaling.
        BoxHost host(elementDesign(false, 0.6f));
        const std::unique_ptr<QWidget> window = host.create(WindowId::QCorrection);
        QVERIFY(showActive(window.get()));
        auto* series = childOf<QLineEdit>(window.get(), "serialrestext");
        auto* coil = childOf<QLineEdit>(window.get(), "coilrestext");
        // An out-of-range R1 is refused with a message, and the field is reset to "0" rather than
        // back to 0,6.
        typeAndTab(series, QStringLiteral("20"));
        QCOMPARE(host.messages().last().text, QStringLiteral("20 är ett orimligt värde!"));
        QCOMPARE(series->text(), QStringLiteral("0"));
        // A coil resistance of 1 is refused in the same way, so both fields end at 0.
        typeAndTab(coil, QStringLiteral("1"));
        QCOMPARE(host.messages().last().text, QStringLiteral("1 är ett orimligt värde!"));
        QCOMPARE(coil->text(), QStringLiteral("0"));

        host.messages().clear();
        // With both resistances 0 the calculation refuses, shows nothing and stores nothing, so Re
        // stays 6.
        click(childOf<QPushButton>(window.get(), "qvaluecalc"));
        QCOMPARE(host.messages().texts(),
                 QStringList{QStringLiteral(
                     "Värde för serie- eller talspoleresistans\nsaknas eller är fel.")});
        QCOMPARE(labelText(window.get(), "newq"), QString());
        QCOMPARE(host.design().elemRe, 6.0f);  // nothing stored

        typeAndTab(series, QStringLiteral("1,5"));
        typeAndTab(coil, QStringLiteral("5"));
        click(childOf<QPushButton>(window.get(), "qvaluecalc"));
        // 0,4 × (1,5 + 5) / 5 = 0,52.
        QCOMPARE(labelText(window.get(), "newq"), QStringLiteral("0,52"));  // 0,4 × 6,5 / 5

        // Another resistance typed: the shown Q no longer belongs to it.
        host.messages().clear();
        // Editing a resistance after "&Beräkna" clears the shown Q, so "&Använd" refuses again,
        // just as before any calculation.
        typeAndTab(series, QStringLiteral("2"));
        QCOMPARE(labelText(window.get(), "newq"), QString());
        click(childOf<QPushButton>(window.get(), "qvalueuse"));
        QCOMPARE(host.messages().texts(),
                 QStringList{QStringLiteral("Nytt Q-värde måste beräknas först.")});

        // Command1 asks for the Q value help topic, which the host records.
        click(childOf<QPushButton>(window.get(), "Command1"));
        QCOMPARE(host.helpTopics, QList<HelpTopic>{HelpTopic::QValue});

        // "&Avbryt" keeps what the last "&Beräkna" stored (R1 1,5, Re 5) but not the later,
        // uncalculated R1 of 2, and the Q in use stays 0,4.
        click(childOf<QPushButton>(window.get(), "qvaluecancel"));
        QVERIFY(!window->isVisible());
        QCOMPARE(host.design().seriesRes, 1.5f);
        QCOMPARE(host.design().elemRe, 5.0f);
        QCOMPARE(host.design().elemQts, 0.4f);
    }

    // The links: the view and the Q window leave for their targets, and the
    // port link opens the port window of the box type.
    void linksBetweenTheTools() {
        BoxHost host(elementDesign(true, 0));
        auto& view = host.kept<ElementDataWindow>(WindowId::ElementData);
        QVERIFY(showActive(&view));
        // Clicking a link label hides its window at once, while the target opens later, hence
        // QTRY_COMPARE.
        click(childOf<QLabel>(&view, "gåtillqvärde"));
        QVERIFY(!view.isVisible());
        QTRY_COMPARE(host.opened, QList<WindowId>{WindowId::QCorrection});

        const std::unique_ptr<QWidget> q = host.create(WindowId::QCorrection);
        QVERIFY(showActive(q.get()));
        click(childOf<QLabel>(q.get(), "gåtillelementdata"));
        QVERIFY(!q->isVisible());
        QTRY_COMPARE(host.opened.last(), WindowId::ElementData);

        // The box type is changed while the Q window already exists, and its port link must still
        // follow the new type: a bandpass box goes to the two-port window.
        host.design().boxType = kBandpass1Box;
        // The window was hidden by its previous link, so it is shown again before the next click.
        QVERIFY(showActive(q.get()));
        click(childOf<QLabel>(q.get(), "gåtillbasreflexrör"));
        QTRY_COMPARE(host.opened.last(), WindowId::TwoPort);
        QVERIFY(!q->isVisible());

        // A closed box has no port: the link is off in a window opened for it.
        host.design().boxType = kClosedBox;
        const std::unique_ptr<QWidget> closed = host.create(WindowId::QCorrection);
        QVERIFY(!childOf<QLabel>(closed.get(), "gåtillbasreflexrör")->isEnabled());
        QVERIFY(showActive(&view));
        QVERIFY(!childOf<QLabel>(&view, "gåtillbasreflexrör")->isEnabled());
        QVERIFY(childOf<QLabel>(&view, "gåtilllåda")->isEnabled());
    }
};

// QTEST_MAIN supplies main and runs the private slots in order, and the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ElementDataWindowsTest)
#include "elementdatawindows_test.moc"
