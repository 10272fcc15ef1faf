// The port tube window and the two-port window, driven as a person would:
// lengths, warnings, air speed, the area and diameter fields, the end
// correction, and "&OK" storing the ports (or nothing after "---").

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "boxtools/boxtooltest.h"
#include "boxtools/portwindow.h"
#include "boxtools/twoportwindow.h"

using namespace kavelo;

namespace {

/// Fs 30 Hz, Vas 100 l, Qes 0,4 with Qms and Qes in use, in a 50 l box tuned
/// to 40 Hz; bandpass chambers of 30 l at 80 Hz (front) and 60 l at 30 Hz
/// (rear); one 10 cm port each, as a new design has them.
Design portDesign(int type = kBassReflexBox) {
    Design d =
        testing::inBox(sampleDesign(), static_cast<std::int16_t>(type), 50, 40,
                       {.rearVolume = 60, .rearTuning = 30, .frontVolume = 30, .frontTuning = 80});
    d.elemQes = 0.4f;
    d.elemQms = 4;
    d.useQmsQes = kTrue;
    return d;
}

struct Shown : Controls<> {
    explicit Shown(Design d) : host(std::move(d)) {}
    /// Shows one of the host's windows and reads its controls from then on.
    void show(QWidget* w) {
        window = w;
        QVERIFY(Controls::show());
    }

    BoxHost host;
};

const QString kTooLong = QStringLiteral(
    "Röret blir för långt (större än 50 cm).\nMinska rördiametern och/eller använd\nfärre rör.");

}  // namespace

class PortWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void lengthAndAirSpeedWhenShown() {
        Shown s(portDesign());
        s.show(&s.host.kept<PortWindow>(WindowId::Port));
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Basreflexrör"));
        QCOMPARE(s.label("lbllängd"), QStringLiteral("22,3"));
        QCOMPARE(s.text("txtarea"), QStringLiteral("78,54"));
        QVERIFY(!s.find<QPushButton>("cmdvarning")->isVisible());
        QCOMPARE(s.label("lblluft"),
                 QStringLiteral("5,01 %   el.  17,23 m/s  vid 40 Hz med 50 watt inmatad effekt."));
        QCOMPARE(s.host.messages().count(), 0);
    }

    // The three fields: what leaving each one shows.
    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("other");  // name=text of the field it updates
        QTest::addColumn<QString>("length");
        QTest::newRow("two ports") << QStringLiteral("txtantal") << QStringLiteral("2")
                                   << QStringLiteral("txtarea=157,08") << QStringLiteral("48,9");
        QTest::newRow("area 100 cm²")
            << QStringLiteral("txtarea") << QStringLiteral("100")
            << QStringLiteral("txtdiameter=11,28") << QStringLiteral("29,5");
        QTest::newRow("diameter 12") << QStringLiteral("txtdiameter") << QStringLiteral("12")
                                     << QStringLiteral("txtarea=113,09") << QStringLiteral("33,9");
        QTest::newRow("count 11 refused") << QStringLiteral("txtantal") << QStringLiteral("11")
                                          << QStringLiteral("txtantal=1") << QStringLiteral("22,3");
    }
    void fields() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        QFETCH(QString, length);
        Shown s(portDesign());
        s.show(&s.host.kept<PortWindow>(WindowId::Port));
        auto* edit = s.field(field);
        typeInto(edit, typed);
        QCOMPARE(s.label("lbllängd"), QStringLiteral("---"));  // stale while typing
        QTest::keyClick(edit, Qt::Key_Tab);
        drainEvents();
        const QStringList nameText = other.split(QLatin1Char('='));
        QCOMPARE(s.text(nameText[0]), nameText[1]);
        if (typed == QLatin1String("11")) {
            QCOMPARE(s.host.messages().last().text, QStringLiteral("11 är ett orimligt värde!"));
            return;
        }
        QCOMPARE(s.label("lbllängd"), length);
    }

    void warningEndCorrectionAndOk() {
        Design d = portDesign();
        d.boxTuning = 20;
        Shown s(d);
        auto& window = s.host.kept<PortWindow>(WindowId::Port);
        s.show(&window);
        QCOMPARE(s.label("lbllängd"), QStringLiteral("111,3"));
        auto* warning = s.find<QPushButton>("cmdvarning");
        QVERIFY(warning->isVisible());
        click(warning);
        QCOMPARE(s.host.messages().last().text, kTooLong);
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Kavelo"));

        auto* ends = s.find<QComboBox>("comboendcorrection");
        ends->setCurrentIndex(1);
        emit ends->activated(1);
        QCOMPARE(s.host.design().portEndCorr, 0.614f);
        QCOMPARE(s.label("lbllängd"), QStringLiteral("112,4"));

        click(s.find<QPushButton>("Command2"));
        QVERIFY(!window.isVisible());
        QCOMPARE(s.host.design().portLength, 112.4f);
        QCOMPARE(s.host.design().portDiameter, 10.0f);
        QCOMPARE(int(s.host.design().portCount), 1);
        QVERIFY(s.host.recalcs >= 1);
    }

    // Left with "&Avbryt", the window shows on its next opening the ports of
    // a design that changed meanwhile (a box file opened), and "&OK" keeps
    // them; the area and d follow the diameter.
    void showsTheDesignChangedWhileHidden() {
        Shown s(portDesign());
        auto& window = s.host.kept<PortWindow>(WindowId::Port);
        s.show(&window);
        typeAndTab(s.field("txtdiameter"), QStringLiteral("12"));
        click(s.find<QPushButton>("Command1"));
        QVERIFY(!window.isVisible());
        s.host.design().portCount = 2;
        s.host.design().portDiameter = 7.5f;
        s.host.recalculate();
        s.show(&window);
        QCOMPARE(s.text("txtantal"), QStringLiteral("2"));
        QCOMPARE(s.text("txtdiameter"), QStringLiteral("7,5"));
        QCOMPARE(s.text("txtarea"), QStringLiteral("88,36"));
        QCOMPARE(s.label("lbllängd"), QStringLiteral("25,6"));  // d 7,5 cm, D 10,61 cm
        click(s.find<QPushButton>("Command2"));
        QVERIFY(!window.isVisible());
        QCOMPARE(int(s.host.design().portCount), 2);
        QCOMPARE(s.host.design().portDiameter, 7.5f);
        QCOMPARE(s.host.design().portLength, 25.6f);
    }

    // A zero box volume: the message, "---", and "&OK" stores nothing but
    // still recalculates and hides.
    void zeroVolumeStoresNothing() {
        Design d = portDesign();
        d.boxVolume = 0;
        d.portLength = 33;
        Shown s(d);
        auto& window = s.host.kept<PortWindow>(WindowId::Port);
        s.show(&window);
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral("Ett eller flera värden är 0")});
        QCOMPARE(s.label("lbllängd"), QStringLiteral("---"));
        click(s.find<QPushButton>("Command2"));
        QVERIFY(!window.isVisible());
        QCOMPARE(s.host.design().portLength, 33.0f);
        QVERIFY(s.host.recalcs >= 1);
    }

    void twoPortTypes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("bandpass 1")
            << int(kBandpass1Box) << QStringLiteral("Basreflexrör - Bandpasslåda typ 1");
        QTest::newRow("bandpass 2")
            << int(kBandpass2Box) << QStringLiteral("Basreflexrör - Bandpasslåda typ 2");
    }
    void twoPortTypes() {
        QFETCH(int, type);
        QFETCH(QString, title);
        Shown s(portDesign(type));
        const std::unique_ptr<QWidget> window = s.host.create(WindowId::TwoPort);
        s.show(window.get());
        QCOMPARE(window->windowTitle(), title);
        const bool rear = type == kBandpass2Box;
        QCOMPARE(s.find<QWidget>("Frame2")->isVisible(), rear);
        QCOMPARE(s.label("lbllängd1"), QStringLiteral("5"));
        QCOMPARE(s.label("lbllängd2"), rear ? QStringLiteral("36,6") : QStringLiteral("---"));
        QVERIFY(s.label("lblluft1").startsWith(QStringLiteral("2,5")));
        QCOMPARE(s.host.messages().count(), 0);

        typeAndTab(s.find<QLineEdit>("txtantal1"), QStringLiteral("2"));
        click(s.find<QPushButton>("Command1"));
        QVERIFY(!window->isVisible());
        const Design& d = s.host.design();
        QCOMPARE(d.frontPortCount, NumberOrText::text("2"));
        QCOMPARE(d.frontPortLength.displayText(), std::string("14,4"));
        QCOMPARE(d.rearPortLength.isEmpty(), !rear);
    }

    // A front tuning of 0: the one message, "---" for the front and no air
    // speed for it (no second "Felkod 11" line), the rear as usual; "&OK"
    // stores nothing. Without Qms and Qes: "Ej beräknat" for both.
    void twoPortZeroFront_data() {
        QTest::addColumn<bool>("qmsQes");
        QTest::newRow("Qms and Qes in use") << true;
        QTest::newRow("not in use") << false;
    }
    void twoPortZeroFront() {
        QFETCH(bool, qmsQes);
        Design d = portDesign(kBandpass2Box);
        d.frontTuning = 0;
        d.useQmsQes = toFlag(qmsQes);
        Shown s(d);
        const std::unique_ptr<QWidget> window = s.host.create(WindowId::TwoPort);
        s.show(window.get());
        QCOMPARE(s.host.messages().texts(),
                 QStringList{QStringLiteral("Ett eller flera värden är 0")});
        QCOMPARE(s.label("lbllängd1"), QStringLiteral("---"));
        QCOMPARE(s.label("lbllängd2"), QStringLiteral("36,6"));
        QCOMPARE(s.label("lblluft1"), QStringLiteral("Ej beräknat"));
        QCOMPARE(s.label("lblluft2").endsWith(QStringLiteral("watt inmatad effekt.")), qmsQes);
        click(s.find<QPushButton>("Command4"));  // the front's "Beräkna"
        QCOMPARE(s.host.messages().count(), 2);
        QCOMPARE(s.label("lblluft1"), QStringLiteral("Ej beräknat"));
        click(s.find<QPushButton>("Command1"));
        QVERIFY(s.host.design().rearPortLength.isEmpty());
    }

    // With Qes 0 there is no air speed to tell: "Ej beräknat", not a
    // sentence without its figures.
    void airSpeedWithoutQes() {
        Design d = portDesign();
        d.elemQes = 0;
        Shown s(d);
        s.show(&s.host.kept<PortWindow>(WindowId::Port));
        QCOMPARE(s.label("lbllängd"), QStringLiteral("22,3"));
        QCOMPARE(s.label("lblluft"), QStringLiteral("Ej beräknat"));
    }

    // The port window's links leave it for the other tools; its own link
    // does nothing.
    void portLinks() {
        Shown s(portDesign());
        s.host.openable = {WindowId::QCorrection};
        auto& window = s.host.kept<PortWindow>(WindowId::Port);
        s.show(&window);
        click(s.find("gåtillbasreflexrör"));
        QVERIFY(window.isVisible());
        click(s.find("gåtillqvärde"));
        QVERIFY(!window.isVisible());
        QTRY_COMPARE(s.host.opened, QList<WindowId>{WindowId::QCorrection});
    }
};

QTEST_MAIN(PortWindowsTest)
#include "portwindows_test.moc"
