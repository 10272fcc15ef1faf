// F1 in every registered window gives that window's help, as its "Hjälp"
// button does: the keyboard reaches the help of the active window.
#include <QAbstractButton>
#include <QtTest>

#include <memory>

#include "shell/programwindows.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/windowregistry.h"
#include "widgets/windowsetup.h"

using namespace kavelo;

// Each test builds every registered window in turn and presses F1 in it, expecting the same help
// request that the window's "Hjälp" button would make.
class HelpKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // Kept-alive windows come from the host and are only hidden afterwards; other windows are
    // created here and destroyed when `created` goes out of scope at the end of each pass.
    void f1GivesTheHelpOfEveryWindowWithAHelpButton() {
        TestHost host;
        registerProgramWindows(host.registry());
        host.keptWindow(WindowId::Main);  // the box tools' host
        int windowsWithHelp = 0;
        for (const WindowEntry& entry : host.registry().entries()) {
            std::unique_ptr<QWidget> created;
            QWidget* window = nullptr;
            if (entry.lifetime == WindowLifetime::KeptAlive) {
                window = host.keptWindow(entry.id);
            } else {
                created = host.create(entry.id);
                window = created.get();
            }
            QVERIFY(window);
            const QString name = entry.screenshotName;
            bool hasHelpButton = false;
            for (auto* button : window->findChildren<QAbstractButton*>()) {
                // The '&' is removed so that a mnemonic caption such as "&Hjälp" still matches,
                // and `|=` lets any one matching button mark the window.
                hasHelpButton |= button->text().remove(QLatin1Char('&')) == QStringLiteral("Hjälp");
            }
            if (!hasHelpButton) {
                continue;
            }
            ++windowsWithHelp;
            // Cleared for each window so that a count of one can only come from this window's F1.
            host.helpTopics.clear();
            QVERIFY2(showActive(window), qPrintable(name));
            QTest::keyClick(window, Qt::Key_F1);
            // QTRY_ retries until it times out, so a help request that arrives through a later
            // event still counts.
            QTRY_VERIFY2(host.helpTopics.size() == 1, qPrintable(name));
            window->hide();
        }
        // A lower bound, so the test fails if button detection stops finding windows rather than
        // passing with nothing checked.
        QVERIFY(windowsWithHelp >= 10);
    }
};

QTEST_MAIN(HelpKeyTest)
#include "helpkey_test.moc"
