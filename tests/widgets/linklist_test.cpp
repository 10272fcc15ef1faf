// The "Gå till..." link list: five dark-blue underlined links with a hand
// cursor; a click on an enabled link reports its tool.

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/linklist.h"

using namespace kavelo;

// Each test builds its own LinkList; those that click show it and wait until it is exposed first.
class LinkListTest : public QObject {
    Q_OBJECT

private slots:
    // One row per link: its object name, its shown text and the tool it reports, held as int and
    // turned back with WindowId(tool).
    void linksLookAndAct_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tool");
        QTest::newRow("Låda") << "gåtilllåda"
                              << "Låda" << int(WindowId::Box);
        QTest::newRow("Basreflexrör") << "gåtillbasreflexrör"
                                      << "Basreflexrör" << int(WindowId::Port);
        QTest::newRow("Q-värde") << "gåtillqvärde"
                                 << "Q-värde" << int(WindowId::QCorrection);
        QTest::newRow("Elementdata") << "gåtillelementdata"
                                     << "Elementdata" << int(WindowId::ElementData);
        QTest::newRow("Lådförslag") << "gåtilllådförslag"
                                    << "Lådförslag" << int(WindowId::Suggestion);
    }
    void linksLookAndAct() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, tool);
        LinkList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto* link = list.findChild<LinkLabel*>(name);
        QVERIFY(link);
        // Finding the link by name and asking the list by id must give the same label, so names
        // and ids stay paired.
        QCOMPARE(link, list.link(WindowId(tool)));
        QCOMPARE(link->text(), text);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        QSignalSpy spy(&list, &LinkList::linkActivated);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<WindowId>(), WindowId(tool));
        // A right-button click must not emit a second signal.
        QTest::mouseClick(link, Qt::RightButton);
        QCOMPARE(spy.count(), 1);

        // Once disabled, a left click emits nothing and the disabled text colour is not the active
        // blue (0, 0, 192).
        list.setLinkEnabled(WindowId(tool), false);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(link->palette().color(QPalette::Disabled, QPalette::WindowText) !=
                QColor(0, 0, 192));
    }

    void headingAndOrder() {
        LinkList list;
        // Direct children only, in the order they became the list's children: the heading first,
        // then the five links in their shown order.
        const auto labels = list.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList texts;
        for (const QLabel* l : labels) {
            texts << l->text();
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("Gå till..."), QStringLiteral("Låda"),
                                     QStringLiteral("Basreflexrör"), QStringLiteral("Q-värde"),
                                     QStringLiteral("Elementdata"), QStringLiteral("Lådförslag")}));
    }

    // A press on one link released over another is no click.
    void releaseElsewhereIsNoClick() {
        LinkList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy spy(&list, &LinkList::linkActivated);
        LinkLabel* box = list.link(WindowId::Box);
        QTest::mousePress(box, Qt::LeftButton);
        // Pressed inside the link but released at (-5, -5), outside its rectangle, so no signal
        // may come.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(spy.count(), 0);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot, with each
// data function feeding its test.
QTEST_MAIN(LinkListTest)
#include "linklist_test.moc"
