// The start menu keeps its size whatever element is active: a long model
// name under "Aktivt element:" is shown whole on more lines, where it made
// the window wider than its design, off the centre of the screen.

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "shell/startmenu.h"
#include "support/userinput.h"

using namespace kavelo;

class StartMenuLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void longModelNameKeepsTheWindow_data() {
        QTest::addColumn<QString>("model");
        QTest::newRow("short") << QStringLiteral("Bas 200");
        QTest::newRow("long") << QStringLiteral(
            "Seas Prestige L26RO4Y Extra Lång Modellbeteckning 10 tum");
        QTest::newRow("very long") << QStringLiteral(
            "Ett mycket mycket långt modellnamn som ingen tillverkare skulle "
            "välja men som elementfilen tillåter ändå, 9 par");
    }
    void longModelNameKeepsTheWindow() {
        QFETCH(QString, model);
        StartMenu menu;
        menu.finishLoading();
        menu.selectTab(1);
        QVERIFY(showActive(&menu));
        const QSize before = menu.size();

        menu.setActiveElement(model);
        QTest::qWait(50);  // layouts settle from the event loop

        QCOMPARE(menu.size(), before);
        auto* label = childOf<QLabel>(&menu, "lblaktivbas");
        QCOMPARE(label->text(), model);
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(label->contentsRect(), Qt::TextWordWrap, model);
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
    }
};

QTEST_MAIN(StartMenuLayoutTest)
#include "startmenulayout_test.moc"
