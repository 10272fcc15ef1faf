// The window registry: one entry per window id, in the order registered.

#include <QDialog>
#include <QtTest>

#include "widgets/windowregistry.h"

using namespace kavelo;

// Checks that the registry keeps one entry per window id in registration order: adding an id
// already present, or an entry with a null factory, returns false and logs a warning matching
// "refused", which is declared to QTest before each such call.
class WindowRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void oneEntryPerId() {
        WindowRegistry registry;
        auto dialog = [](Services&) -> std::unique_ptr<QWidget> {
            return std::make_unique<QDialog>();
        };
        QVERIFY(!registry.contains(WindowId::Crossover));
        QVERIFY(registry.add({WindowId::Crossover, dialog, WindowLifetime::PerOpening,
                              QStringLiteral("crossover")}));
        QVERIFY(registry.add({WindowId::Box, dialog, WindowLifetime::KeptAlive}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        // Refused even with a different lifetime; the first entry's PerOpening survives, as
        // checked below.
        QVERIFY(!registry.add({WindowId::Crossover, dialog, WindowLifetime::KeptAlive}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        // The id is new, so only the null factory causes the refusal.
        QVERIFY(!registry.add({WindowId::Tips, nullptr}));

        // Two accepted adds give two entries; the refused ones leave no trace.
        QCOMPARE(registry.entries().size(), std::size_t{2});
        QCOMPARE(registry.entries()[0].id, WindowId::Crossover);
        QCOMPARE(registry.find(WindowId::Crossover)->lifetime, WindowLifetime::PerOpening);
        QCOMPARE(registry.find(WindowId::Crossover)->screenshotName, QStringLiteral("crossover"));
        QVERIFY(registry.contains(WindowId::Box));
        QVERIFY(!registry.find(WindowId::Tips));
    }
};

QTEST_MAIN(WindowRegistryTest)
#include "windowregistry_test.moc"
