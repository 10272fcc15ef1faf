// The help window's topic list and texts, and the tips window's paging.

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "core/designstate.h"
#include "core/numbertext.h"
#include "shell/helptexts.h"
#include "shell/helpwindow.h"
#include "shell/tips.h"
#include "shell/tipswindow.h"
#include "support/fakemessages.h"
#include "support/userinput.h"

using namespace kavelo;

namespace {

// The help texts break lines with CR LF, but the plain text widget and shownText() hold single LF
// breaks, so the expected text is converted first. The text is dereferenced without a check, so
// only topics 0 to 18, which have texts, may be passed.
QString topicText(int topic) {
    return QString::fromStdString(*helpTopicText(topic))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The size is passed explicitly because a string_view need not end in a terminating zero.
QString tip(int index) {
    const std::string_view t = tipText(index);
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

}  // namespace

class HelpTipsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // The list holds "0" to "100"; the window opens at helpTopic.
    void opensAtTheTopic_data() {
        QTest::addColumn<int>("topic");
        // All three rows are topics that have a text, so the shown text can be compared with
        // topicText.
        QTest::newRow("start menu") << 0;
        QTest::newRow("crossover") << 16;
        QTest::newRow("box dimensions") << 17;
    }
    void opensAtTheTopic() {
        QFETCH(int, topic);
        Design design;
        design.helpTopic = std::int16_t(topic);
        HelpWindow help(design);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* list = help.findChild<QListWidget*>(QStringLiteral("listrubrik"));
        // The list holds 101 numbers, many more than the 19 that have texts.
        QCOMPARE(list->count(), 101);
        QCOMPARE(list->item(0)->text(), QStringLiteral("0"));
        QCOMPARE(list->item(100)->text(), QStringLiteral("100"));
        QCOMPARE(list->currentRow(), topic);
        QCOMPARE(help.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(),
                 topicText(topic));
        // Every text begins with a line break, which the conversion turns into a leading LF.
        QVERIFY(help.shownText().startsWith(QLatin1Char('\n')));
        QCOMPARE(help.windowTitle(), QStringLiteral("Hjälp"));
    }

    // Choosing another number shows its topic; a number without a topic keeps
    // the text shown before.
    void choosingTopics() {
        Design design;
        design.helpTopic = 3;
        HelpWindow help(design);
        QVERIFY(showActive(&help));
        auto* list = help.findChild<QListWidget*>(QStringLiteral("listrubrik"));
        // The item is scrolled into view first so that its visual rectangle lies inside the
        // viewport, and the click at its centre then selects it as a person would.
        auto choose = [&](int n) {
            list->scrollToItem(list->item(n));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(n)).center());
        };
        choose(5);
        QCOMPARE(help.shownText(), topicText(5));
        // Topic 50 has no text: the current row moves, but the text of topic 5 stays.
        choose(50);
        QCOMPARE(list->currentRow(), 50);
        QCOMPARE(help.shownText(), topicText(5));
        // 19 is the first number past the last topic.
        choose(19);
        QCOMPARE(help.shownText(), topicText(5));
        choose(10);  // reached only through the list
        QCOMPARE(help.shownText(), topicText(10));
        // The text follows a change of current row from the keyboard as well, not only from a
        // click.
        QTest::keyClick(list, Qt::Key_Down);  // 11, with the keyboard
        QCOMPARE(help.shownText(), topicText(11));
    }

    // Opened at a number without a topic, nothing has been built yet: empty.
    void noTopicBuiltYet() {
        Design design;
        design.helpTopic = 50;
        HelpWindow help(design);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // With no earlier topic to keep, the text stays empty.
        QCOMPARE(help.shownText(), QString());
    }

    void okClosesHelp() {
        Design design;
        HelpWindow help(design);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* ok = help.findChild<QAbstractButton*>(QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!help.isVisible());
    }

    // The first tip comes from the random number (1 to 46, never 0).
    void firstTip_data() {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("index");
        // These rows agree with floor(random × 46) + 1: 0.0 gives 1, 0.5 gives 23 + 1 = 24, and
        // 0.9999 gives 45.99, so 46.
        QTest::newRow("lowest") << 0.0 << 1;
        QTest::newRow("middle") << 0.5 << 24;
        QTest::newRow("highest") << 0.9999 << 46;
    }
    void firstTip() {
        QFETCH(double, random);
        QFETCH(int, index);
        FakeMessages messages;
        // The injected function fixes the random number, so the first tip is known in advance.
        TipsWindow tips(messages, nullptr, [random] { return random; });
        QCOMPARE(tips.currentTip(), index);
        QCOMPARE(labelText(&tips, "pp"), tip(index));
        QCOMPARE(labelText(&tips, "Label4"), QString::number(index));
        QCOMPARE(labelText(&tips, "Label1"), QStringLiteral("Visste du att..."));
    }

    // The clock-seeded generator gives a tip from 1 to 46 too.
    void defaultFirstTip() {
        FakeMessages messages;
        // The clock-seeded value cannot be fixed, so only its range is checked, over 20 windows.
        for (int i = 0; i < 20; ++i) {
            TipsWindow tips(messages);
            QVERIFY(tips.currentTip() >= 1 && tips.currentTip() <= 46);
        }
    }

    // Paging with wrap-around in both directions.
    void paging() {
        FakeMessages messages;
        // Starting at 46, the last tip, lets Next show the wrap to 0, which a random start never
        // gives.
        TipsWindow tips(messages, nullptr, [] { return 0.9999; });  // tip 46
        tips.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tips));
        auto* next = tips.findChild<QAbstractButton*>(QStringLiteral("Command7"));
        auto* previous = tips.findChild<QAbstractButton*>(QStringLiteral("Command6"));
        auto* pp = tips.findChild<QLabel*>(QStringLiteral("pp"));
        QCOMPARE(next->text(), QStringLiteral("&Nästa >>"));
        QCOMPARE(previous->text(), QStringLiteral("<< &Föregående"));
        QTest::mouseClick(next, Qt::LeftButton);
        // From 46, Next wraps around to 0.
        QCOMPARE(tips.currentTip(), 0);
        QCOMPARE(pp->text(), tip(0));
        QTest::mouseClick(previous, Qt::LeftButton);
        // From 0, Previous wraps back to 46.
        QCOMPARE(tips.currentTip(), 46);
        QCOMPARE(pp->text(), tip(46));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(pp->text(), tip(45));
        // The panel is pale yellow and holds every tip without resizing.
        QCOMPARE(
            tips.findChild<QWidget*>(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
            QColor(255, 255, 128));
        const QSize size = tips.size();
        // kTipCount clicks show every tip once, so the longest text has been shown while the size
        // is compared.
        for (int i = 0; i < kTipCount; ++i) {
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(tips.size(), size);
        }
        auto* back = tips.findChild<QAbstractButton*>(QStringLiteral("Command5"));
        QCOMPARE(back->text(), QStringLiteral("&Återgå"));
        QTest::mouseClick(back, Qt::LeftButton);
        // "Återgå" hides the window.
        QVERIFY(!tips.isVisible());
    }

    // The hidden "?" counts the tips in a plain box.
    void hiddenCountButton() {
        FakeMessages messages;
        TipsWindow tips(messages);
        tips.show();
        auto* count = tips.findChild<QAbstractButton*>(QStringLiteral("Command4"));
        // The button is hidden, but click() still emits its signal, as a hidden shortcut would.
        QVERIFY(!count->isVisible());
        count->click();
        QCOMPARE(messages.count(), 1);
        // 47 tips: indices 0 to 46, as the paging shows.
        QCOMPARE(messages.last().text, QStringLiteral("Antalet tips är hittills 47 st."));
        QCOMPARE(messages.last().title, QStringLiteral("Kavelo"));
        // MessageIcon::None is the plain box, a message without an icon.
        QCOMPARE(messages.last().icon, MessageIcon::None);
    }
};

QTEST_MAIN(HelpTipsTest)
#include "helptips_test.moc"
