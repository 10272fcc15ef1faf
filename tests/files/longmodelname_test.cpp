// Windows that show the element's model name in a label keep to the screen
// with a long name: the name wraps onto more lines and is shown whole, where
// "Sparade parametrar" grew wider than a 1600 pixel screen and "Q-värde"
// wider than a small one.

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "boxtools/registration.h"
#include "files/registration.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"

using namespace kavelo;

namespace {

const char* const kLongModel =
    "Ett mycket mycket långt modellnamn som ingen tillverkare skulle välja men som "
    "elementfilen tillåter ändå, med en beskrivning av konen, magneten och korgen";

/// A small screen, which a window must fit.
constexpr int kScreenWidth = 1024;

}  // namespace

class LongModelNameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void windowsKeepToTheScreen_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Sparade parametrar")
            << static_cast<int>(WindowId::SavedCurve)
            << QStringList{QStringLiteral("lblnamn"), QStringLiteral("namn2")};
        QTest::newRow("Q-värde") << static_cast<int>(WindowId::QCorrection)
                                 << QStringList{QStringLiteral("model")};
    }
    void windowsKeepToTheScreen() {
        QFETCH(int, window);
        QFETCH(QStringList, labels);
        Design d = testing::bas200BassReflex();
        d.elemModel = kLongModel;
        d.savedModel = kLongModel;
        TestHost host(d);
        registerBoxToolWindows(host.registry());
        registerFileWindows(host.registry());
        const auto w = host.create(static_cast<WindowId>(window));
        QVERIFY(showActive(w.get()));

        QVERIFY2(w->width() <= kScreenWidth, qPrintable(QString::number(w->width())));
        const QString model = QString::fromUtf8(kLongModel);
        for (const QString& name : labels) {
            auto* label = childOf<QLabel>(w.get(), name);
            QCOMPARE(label->text(), model);
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(label->contentsRect(), Qt::TextWordWrap, model);
            QVERIFY2(label->contentsRect().contains(needed), qPrintable(name));
        }
    }
};

QTEST_MAIN(LongModelNameTest)
#include "longmodelname_test.moc"
