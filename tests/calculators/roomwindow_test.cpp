// The room resonance window, driven as a person would: type the room's
// measures, press "Visa frekvenser" and read the list, the proportions and
// the picture.

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calculators/roomwindow.h"
#include "calculatorstest.h"
#include "core/numbertext.h"

using namespace kavelo;

namespace {

struct Fixture : WindowFixture<RoomWindow> {
    Fixture() : WindowFixture(WindowId::RoomResonances) {}
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // The list's texts in display order, as the window sorted them.
    QStringList listed() const {
        QStringList texts;
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        return texts;
    }
    QString proportions() const { return label("lblvärdeab"); }
    /// The mode lines in the picture.
    int modeLines() const {
        int n = 0;
        for (const LineOp& l : window->modePicture().opsOf<LineOp>()) {
            n += l.pen.width == 2 && l.x1 == l.x2 ? 1 : 0;
        }
        return n;
    }
};

// The same sorted texts that the room-mode test expects for 2.6 × 4 × 6.35.
const QStringList kDefaultRoom = {
    QStringLiteral("026,8"), QStringLiteral("042,5"), QStringLiteral("050,2"),
    QStringLiteral("053,5"), QStringLiteral("065,4"), QStringLiteral("068,4"),
    QStringLiteral("070,7"), QStringLiteral("078,0"), QStringLiteral("082,5"),
    QStringLiteral("084,5"), QStringLiteral("085,0"), QStringLiteral("107,2"),
    QStringLiteral("130,8"), QStringLiteral("137,5")};

}  // namespace

class RoomWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void opensEmptyWithTheRanking() {
        Fixture f;
        // Checked without show(): the initial state is set when the window is built, not when it
        // is shown.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Rumsresonanser"));
        QCOMPARE(f.field("txthöjd")->text(), QStringLiteral("2,6"));
        QCOMPARE(f.field("txtbredd")->text(), QStringLiteral("4"));
        QCOMPARE(f.field("txtdjup")->text(), QStringLiteral("6,35"));
        QVERIFY(f.listed().isEmpty());
        QCOMPARE(f.proportions(), QStringLiteral("Ditt rum:"));
        QCOMPARE(f.modeLines(), 0);
        // Split on newline, the shown table keeps the line indexes of ratioRankingText, so ranks 1
        // and 30 sit at indexes 2 and 33.
        const QStringList ranking = f.window->findChild<QPlainTextEdit*>(QStringLiteral("txt"))
                                        ->toPlainText()
                                        .split(QLatin1Char('\n'));
        QCOMPARE(ranking.value(0), QStringLiteral("       A         B"));
        QCOMPARE(ranking.value(2), QStringLiteral("1:    1.9      1.4"));
        QCOMPARE(ranking.value(33), QStringLiteral("30:   1.9      2.3"));
    }

    // The default room, twice: the same 14 lines, sorted, and the same picture.
    void defaultRoom() {
        Fixture f;
        QVERIFY(f.show());
        // A second click must replace the results, not append to them: still 14 items, not 28.
        for (int i = 0; i < 2; ++i) {
            click(f.button("Command1"));
            QCOMPARE(f.listed(), kDefaultRoom);
            QCOMPARE(f.proportions(), QStringLiteral("Ditt rum:\nVärde A: 1,5\nVärde B: 2,4"));
            QCOMPARE(f.modeLines(), 14);
        }
        QCOMPARE(f.messages().count(), 0);
    }

    // Typed measures are taken when the button is clicked straight from the
    // field; a tenth of a metre gives 1700 Hz, which sorts among the texts.
    void sortsAsText() {
        Fixture f;
        QVERIFY(f.show());
        // No key follows the typing, so the click must pick up the text straight from the field.
        typeInto(f.field("txtdjup"), QStringLiteral("0,1"));
        click(f.button("Command1"));
        QCOMPARE(f.messages().count(), 0);
        const QStringList listed = f.listed();
        QCOMPARE(listed.size(), 14);
        // "1700,0" lands right after "137,5" and is not last, because the texts are sorted as
        // strings.
        QCOMPARE(listed.indexOf(QStringLiteral("1700,0")),
                 listed.indexOf(QStringLiteral("137,5")) + 1);
        QVERIFY(listed.indexOf(QStringLiteral("1700,0")) < listed.size() - 1);
        QVERIFY(listed.last().startsWith(QLatin1Char('3')));
    }

    // A height of 0 passes the field but not the calculation: the message,
    // and the list, the values and the picture stay as they were.
    void zeroHeightKeepsThePreviousResult() {
        Fixture f;
        QVERIFY(f.show());
        click(f.button("Command1"));
        // The field check accepts 0, so Tab brings no message and the failure shows only on
        // calculation.
        typeAndKey(f.field("txthöjd"), QStringLiteral("0"), Qt::Key_Tab);
        QCOMPARE(f.messages().count(), 0);
        click(f.button("Command1"));
        QCOMPARE(f.messages().texts(),
                 QStringList{QStringLiteral("Ett eller flera mått saknas eller är fel.")});
        QCOMPARE(f.messages().last().title, QStringLiteral("Felmeddelande"));
        // The failed calculation leaves the list, the proportions and the picture from the first
        // click in place.
        QCOMPARE(f.listed(), kDefaultRoom);
        QCOMPARE(f.proportions(), QStringLiteral("Ditt rum:\nVärde A: 1,5\nVärde B: 2,4"));
        QCOMPARE(f.modeLines(), 14);
    }

    void fieldChecks_data() {
        QTest::addColumn<QString>("typed");
        // Accepted values in these rows are 0 and 0,06 to 99,9; 0,05 and 100 are rejected. The
        // empty row's message begins with a space because the typed text is quoted before it.
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::newRow("0,06") << QStringLiteral("0,06") << QString();
        QTest::newRow("99,9") << QStringLiteral("99,9") << QString();
        QTest::newRow("0") << QStringLiteral("0") << QString();
        QTest::newRow("100") << QStringLiteral("100")
                             << QStringLiteral("100 är ett orimligt värde!");
        QTest::newRow("0,05") << QStringLiteral("0,05")
                              << QStringLiteral("0,05 är ett orimligt värde!");
        QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("abc är inget tal!");
        QTest::newRow("empty") << QString() << QStringLiteral(" är inget tal!");
    }
    void fieldChecks() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(f.show());
        QLineEdit* width = f.field("txtbredd");
        typeAndKey(width, typed, Qt::Key_Tab);
        // Accepted: the text stays and Tab moves on to txtdjup. Rejected: the field becomes "0"
        // and the focus stays.
        if (message.isEmpty()) {
            QCOMPARE(f.messages().count(), 0);
            QCOMPARE(width->text(), typed);
            QVERIFY(f.field("txtdjup")->hasFocus());
        } else {
            QCOMPARE(f.messages().texts(), QStringList{message});
            QCOMPARE(width->text(), QStringLiteral("0"));
            QVERIFY(width->hasFocus());
        }
    }

    void enterGoesRound() {
        Fixture f;
        QVERIFY(f.show());
        f.field("txthöjd")->setFocus();
        // Return cycles height → width → depth → height, selecting the whole text of the field it
        // lands in.
        for (const char* next : {"txtbredd", "txtdjup", "txthöjd"}) {
            QTest::keyClick(f.window->focusWidget(), Qt::Key_Return);
            QCOMPARE(f.window->focusWidget(), f.field(next));
            QCOMPARE(f.field(next)->selectedText(), f.field(next)->text());
        }
        QVERIFY(f.listed().isEmpty());  // Enter does not compute
    }

    void buttons() {
        Fixture f;
        QVERIFY(f.show());
        // Command2 asks for this window's help topic, and Command3 hides the window.
        click(f.button("Command2"));
        QCOMPARE(f.host.helpTopics, QList<HelpTopic>{HelpTopic::RoomResonances});
        click(f.button("Command3"));
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(RoomWindowTest)
#include "roomwindow_test.moc"
