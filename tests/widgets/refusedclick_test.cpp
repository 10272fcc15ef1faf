// A click that leaves a field with a refused text, as a person meets it in
// the program: the message box is modal and runs its own event loop while it
// is open. The click's window stays as it is until the message is closed;
// OK and the links then keep the window open with the stored value back in
// the field, as Escape does.

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "boxtools/boxtooltest.h"
#include "boxtools/boxwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "mainwindow/tolerancewindow.h"
#include "support/userinput.h"
#include "widgets/linklist.h"

using namespace kavelo;

namespace {

/// While a message "is open", lets the program's events run as a modal
/// message box does, and notes whether the window was still shown.
struct OpenMessage {
    explicit OpenMessage(FakeMessages& messages, QWidget& window) {
        messages.duringCall = [this, &window](const FakeMessages::Call&) {
            QTest::qWait(150);
            shownWhileOpen = shownWhileOpen && window.isVisible();
        };
    }
    bool shownWhileOpen = true;
};

/// Lets every queued action run (some wait for a message to close).
void settle() {
    QTest::qWait(300);
}

}  // namespace

class RefusedClickTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void boxWindowStaysOpen_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("OK") << "Command1";
        QTest::newRow("link Elementdata") << "linklist";
    }
    void boxWindowStaysOpen() {
        QFETCH(QString, control);
        BoxHost host(sampleDesign());
        BoxWindow& box = *host.window();
        QVERIFY(showActive(&box));
        OpenMessage message(host.messages(), box);
        auto* volume = fieldOf(&box, QStringLiteral("boxvoltext"));
        typeInto(volume, QStringLiteral("abc"));

        if (control == QStringLiteral("linklist")) {
            auto* links = childOf<LinkList>(&box, control);
            QTest::mouseClick(links->link(WindowId::ElementData), Qt::LeftButton);
        } else {
            QTest::mouseClick(childOf<QPushButton>(&box, control), Qt::LeftButton);
        }
        settle();

        QCOMPARE(host.messages().texts(), QStringList{QStringLiteral("abc är inget tal!")});
        QVERIFY(message.shownWhileOpen);
        QVERIFY(box.isVisible());
        QVERIFY(host.opened.isEmpty());
        QCOMPARE(volume->text(), QStringLiteral("100"));
        QVERIFY(volume->hasFocus());
        QCOMPARE(host.design().boxVolume, 100.0f);

        // The next click, with the value settled, closes the window.
        QTest::mouseClick(childOf<QPushButton>(&box, "Command1"), Qt::LeftButton);
        settle();
        QVERIFY(!box.isVisible());
        QCOMPARE(host.messages().count(), 1);
    }

    void toleranceWindowStaysOpen() {
        QTemporaryDir folder;
        TestHost host;
        MainWindow& main = openMainWindow(host, folder.path());
        Q_UNUSED(main);
        const auto window = host.create<ToleranceWindow>(WindowId::ToleranceBand);
        QVERIFY(showActive(window.get()));
        OpenMessage message(host.messages(), *window);
        auto* fs = fieldOf(window.get(), QStringLiteral("txtFs"));
        const QString before = fs->text();
        typeInto(fs, QStringLiteral("abc"));

        QTest::mouseClick(childOf<QPushButton>(window.get(), "cmdOK"), Qt::LeftButton);
        settle();

        QCOMPARE(host.messages().texts(), QStringList{QStringLiteral("abc är inget tal!")});
        QVERIFY(message.shownWhileOpen);
        QVERIFY(window->isVisible());
        QCOMPARE(fs->text(), before);
        QVERIFY(fs->hasFocus());
    }
};

QTEST_MAIN(RefusedClickTest)
#include "refusedclick_test.moc"
