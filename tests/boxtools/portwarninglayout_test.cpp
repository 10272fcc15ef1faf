// The port windows keep their layout when the "!" warning comes and goes:
// in "Basreflexrör" for a bandpass box the front chamber's warning made its
// group taller than the rear one, so the two columns stood out of line, and
// the window changed its height as the warning appeared.

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "boxtooltest.h"

using namespace kavelo;

class PortWarningLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void columnsStayInLine() {
        // Front chamber: 80 l at 80 Hz with a 10 cm port is too short (the
        // "!" shows); rear chamber: 60 l at 30 Hz is fine.
        Design d = testing::inBox(
            sampleDesign(), kBandpass2Box, 0, 0,
            {.rearVolume = 60, .rearTuning = 30, .frontVolume = 80, .frontTuning = 80});
        BoxHost host(d);
        const std::unique_ptr<QWidget> window = host.create(WindowId::TwoPort);
        QVERIFY(showActive(window.get()));
        QVERIFY(childOf<QPushButton>(window.get(), "cmdvarningfrämre")->isVisible());
        QVERIFY(!childOf<QPushButton>(window.get(), "cmdvarningbakre")->isVisible());

        const auto top = [&](const char* name) {
            auto* w = childOf<QWidget>(window.get(), name);
            return w->mapTo(window.get(), QPoint(0, 0)).y();
        };
        QCOMPARE(childOf<QGroupBox>(window.get(), "Frame1")->height(),
                 childOf<QGroupBox>(window.get(), "Frame2")->height());
        QCOMPARE(top("lblluft1"), top("lblluft2"));
        QCOMPARE(top("Command4"), top("Command3"));
    }

    void windowKeepsItsHeight() {
        BoxHost host(testing::inBox(sampleDesign(), kBassReflexBox, 50, 40));
        const std::unique_ptr<QWidget> window = host.create(WindowId::Port);
        QVERIFY(showActive(window.get()));
        auto* warning = childOf<QPushButton>(window.get(), "cmdvarning");
        QVERIFY(!warning->isVisible());
        const int height = window->height();

        // Three ports of 10 cm at 40 Hz in 50 litres: 76 cm, too long.
        typeAndTab(fieldOf(window.get(), QStringLiteral("txtantal")), QStringLiteral("3"));
        click(childOf<QPushButton>(window.get(), "Command3"));
        QVERIFY(warning->isVisible());
        QTest::qWait(50);
        QCOMPARE(window->height(), height);
    }
};

QTEST_MAIN(PortWarningLayoutTest)
#include "portwarninglayout_test.moc"
