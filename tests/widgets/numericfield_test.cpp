// The numeric field behaviour, driven on a small window as a person would:
// click into a field, type, press Tab, Enter or the arrow keys, and look at
// the texts, the stored values and the messages.

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "core/numbertext.h"
#include "support/fakemessages.h"
#include "support/userinput.h"
#include "widgets/numericfield.h"
#include "widgets/qtmessages.h"

using namespace kavelo;

namespace {

/// A window with four fields and an OK button. The fields store into plain
/// values, as a window's field table stores into the design.
struct Form {
    explicit Form(Messages& messages) : fields(&dialog, messages) {
        auto* layout = new QVBoxLayout(&dialog);
        // A plain field first in the tab order takes the window's first focus.
        start = new QLineEdit(&dialog);
        layout->addWidget(start);
        for (QLineEdit** f : {&a, &b, &c, &d}) {
            *f = new QLineEdit(&dialog);
            layout->addWidget(*f);
        }
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        c->setObjectName(QStringLiteral("c"));
        d->setObjectName(QStringLiteral("d"));
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        layout->addWidget(ok);
        fields.setRecalculation(&calcDirect, [this] { ++recalcs; });
    }

    bool show() { return showActive(&dialog); }

    QDialog dialog;
    QLineEdit* start = nullptr;
    QLineEdit *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    QPushButton* ok = nullptr;
    NumericFields fields;
    float va = 50, vb = 60, vc = 70;
    Flag calcDirect = kTrue;
    int recalcs = 0;
};

}  // namespace

class NumericFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void rangeChecks_data() {
        QTest::addColumn<int>("form");  // RangeForm
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("lower");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<float>("stored");

        const int open = static_cast<int>(RangeForm::Open);
        const int closed = static_cast<int>(RangeForm::Closed);
        const QString nan = QStringLiteral(" är inget tal!");
        const QString bad = QStringLiteral(" är ett orimligt värde!");
        // Open form, U 2001, L 0.1; the stored value before is 50.
        QTest::newRow("decimal comma") << open << 2001.0 << 0.1 << "12,5"
                                       << "" << 12.5f;
        QTest::newRow("zero passes open") << open << 2001.0 << 0.1 << "0"
                                          << "" << 0.0f;
        QTest::newRow("negative passes open") << open << 2001.0 << 0.1 << "-5"
                                              << "" << -5.0f;
        QTest::newRow("below L") << open << 2001.0 << 0.1 << "0,05" << QStringLiteral("0,05") + bad
                                 << 50.0f;
        QTest::newRow("exactly L as written")
            << open << 2001.0 << 0.1 << "0,1" << QStringLiteral("0,1") + bad << 50.0f;
        QTest::newRow("just above L") << open << 2001.0 << 0.1 << "0,2"
                                      << "" << 0.2f;
        QTest::newRow("just below U") << open << 2001.0 << 0.1 << "2000,99"
                                      << "" << 2000.99f;
        QTest::newRow("exactly U")
            << open << 2001.0 << 0.1 << "2001" << QStringLiteral("2001") + bad << 50.0f;
        QTest::newRow("trailing separator") << open << 2001.0 << 0.1 << "33,"
                                            << "" << 33.0f;
        QTest::newRow("no leading zero") << open << 2001.0 << 0.1 << ",5"
                                         << "" << 0.5f;
        QTest::newRow("not a number")
            << open << 2001.0 << 0.1 << "abc" << QStringLiteral("abc") + nan << 50.0f;
        QTest::newRow("point is not the separator")
            << open << 2001.0 << 0.1 << "12.5" << QStringLiteral("12.5") + nan << 50.0f;
        QTest::newRow("empty") << open << 2001.0 << 0.1 << "" << nan << 50.0f;
        QTest::newRow("lone ? without help")
            << open << 2001.0 << 0.1 << "?" << QStringLiteral("?") + nan << 50.0f;
        // Closed form, U 10, L 0.
        QTest::newRow("closed: zero")
            << closed << 10.0 << 0.0 << "0" << QStringLiteral("0") + bad << 50.0f;
        QTest::newRow("closed: 9,99") << closed << 10.0 << 0.0 << "9,99"
                                      << "" << 9.99f;
        QTest::newRow("closed: negative")
            << closed << 10.0 << 0.0 << "-1" << QStringLiteral("-1") + bad << 50.0f;
        QTest::newRow("closed: U")
            << closed << 10.0 << 0.0 << "10" << QStringLiteral("10") + bad << 50.0f;
    }

    // The leaving check with its two messages, reset to the stored value,
    // refocus and store.
    void rangeChecks() {
        QFETCH(int, form);
        QFETCH(double, upper);
        QFETCH(double, lower);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(float, stored);

        FakeMessages messages;
        Form w(messages);
        w.fields.add({
            .field = w.a,
            .stored = storedIn(w.va),
            .check = {static_cast<RangeForm>(form), upper, lower},
            .reset = resetToStored(),
            .recalc = kRecalcOnLeave,
        });
        w.a->setText(QStringLiteral("50"));
        QVERIFY(w.show());

        typeAndTab(w.a, typed);
        QCOMPARE(w.va, stored);
        QCOMPARE(w.recalcs, 1);  // the check ran and asked once for a recalculation
        if (message.isEmpty()) {
            QCOMPARE(messages.count(), 0);
            QCOMPARE(w.a->text(), typed);
            QVERIFY(w.b->hasFocus());
        } else {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.last().kind, FakeMessages::Kind::Warn);
            QCOMPARE(messages.last().text, message);
            QCOMPARE(messages.last().title, QStringLiteral("Felmeddelande"));
            QCOMPARE(messages.last().parent, &w.dialog);
            QCOMPARE(w.a->text(), QStringLiteral("50"));  // reset from the stored value
            QVERIFY(w.a->hasFocus());                     // and the focus is back
            QCOMPARE(w.a->selectedText(), QStringLiteral("50"));
        }
    }

    // A fixed reset text replaces the rejected entry and is what gets stored.
    void fixedResetTextIsStored() {
        FakeMessages messages;
        Form w(messages);
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .check = closedRange(100, 1),
                      .reset = resetTo(QStringLiteral("10"))});
        QVERIFY(w.show());
        typeAndTab(w.a, QStringLiteral("500"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("500 är ett orimligt värde!")});
        QCOMPARE(w.a->text(), QStringLiteral("10"));
        QCOMPARE(w.va, 10.0f);
    }

    // A stored-value reset keeps the old number exactly, not its 7-digit text.
    void storedResetKeepsTheExactNumber() {
        FakeMessages messages;
        Form w(messages);
        w.va = 1.23456789f;
        w.fields.add({.field = w.a, .stored = storedIn(w.va), .check = openRange(10, 0)});
        w.a->setText(QStringLiteral("x"));
        QVERIFY(w.show());
        QVERIFY(!w.fields.leave(w.a));
        QCOMPARE(w.a->text(), QStringLiteral("1,234568"));
        QCOMPARE(w.va, 1.23456789f);
    }

    // U and L read from other fields, rounded to whole numbers; a limit field
    // holding no number does not limit.
    void limitsFromAnotherField_data() {
        QTest::addColumn<QString>("limitText");  // the text of the field giving L
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("L 30,4 rounds to 30: 30 rejected") << "30,4"
                                                          << "30" << false;
        QTest::newRow("L 30,4: 30,5 passes") << "30,4"
                                             << "30,5" << true;
        QTest::newRow("L 30,5 rounds to 31: 31 rejected") << "30,5"
                                                          << "31" << false;
        QTest::newRow("U stays 200") << "30"
                                     << "200" << false;
        QTest::newRow("no number: no lower limit") << "abc"
                                                   << "1" << true;
    }
    void limitsFromAnotherField() {
        QFETCH(QString, limitText);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        FakeMessages messages;
        Form w(messages);
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .check = openRange(200, Limit::fieldText(w.b))});
        w.b->setText(limitText);
        QVERIFY(w.show());
        typeAndTab(w.a, typed);
        QCOMPARE(messages.count(), accepted ? 0 : 1);
        QCOMPARE(w.a->text(), accepted ? typed : QStringLiteral("50"));
    }

    // A lone "?" shows the help without icon; the text comes back from the
    // stored value, nothing is stored or recalculated, and the focus moves on.
    void helpForALoneQuestionMark() {
        FakeMessages messages;
        Form w(messages);
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .check = openRange(2001, 0.1),
                      .recalc = kRecalcOnLeave,
                      .help = {QStringLiteral("Lådvolym"), QStringLiteral("Här fyller du i.")}});
        w.a->setText(QStringLiteral("77"));  // typed but never accepted
        QVERIFY(w.show());
        typeAndTab(w.a, QStringLiteral("?"));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().kind, FakeMessages::Kind::Inform);
        QCOMPARE(messages.last().icon, MessageIcon::None);
        QCOMPARE(messages.last().title, QStringLiteral("Lådvolym"));
        QCOMPARE(messages.last().text, QStringLiteral("Här fyller du i."));
        QCOMPARE(w.a->text(), QStringLiteral("50"));
        QCOMPARE(w.va, 50.0f);
        QCOMPARE(w.recalcs, 0);
        QVERIFY(w.b->hasFocus());
    }

    // Leaving an unchanged field checks and stores again.
    void unchangedTextIsCheckedAgain() {
        FakeMessages messages;
        Form w(messages);
        int stores = 0;
        w.fields.add({.field = w.a,
                      .stored = {[&] { return double(w.va); },
                                 [&](double v) {
                                     w.va = float(v);
                                     ++stores;
                                 }},
                      .check = openRange(2001, 0.1)});
        w.a->setText(QStringLiteral("50"));
        QVERIFY(w.show());
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Tab);
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Tab);
        QCOMPARE(stores, 2);
        QCOMPARE(messages.count(), 0);
    }

    // Enter puts the default text into an empty or "0" field, moves the
    // focus (which checks and stores), then recalculates when calcDirect is on.
    void enterWithDefaultTextAndTarget_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("calcDirect");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("empty gets the default") << ""
                                                << "78,54" << true << 0;
        QTest::newRow("0 gets the default") << "0"
                                            << "78,54" << true << 0;
        // "0,0" is not exactly "0": it stays, is checked and reset.
        QTest::newRow("0,0 is checked") << "0,0"
                                        << "78,54" << true << 1;
        QTest::newRow("a number stays") << "12"
                                        << "12" << false << 0;
    }
    void enterWithDefaultTextAndTarget() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, calcDirect);
        QFETCH(int, messageCount);
        FakeMessages messages;
        Form w(messages);
        w.calcDirect = toFlag(calcDirect);
        QStringList order;
        w.fields.setRecalculation(&w.calcDirect, [&] { order << QStringLiteral("recalc"); });
        w.fields.add({.field = w.a,
                      .stored = {[&] { return double(w.va); },
                                 [&](double v) {
                                     w.va = float(v);
                                     order << QStringLiteral("store");
                                 }},
                      .enter = {.to = w.c,
                                .defaultText = QStringLiteral("78,54"),
                                .action = [&] { order << QStringLiteral("action"); }},
                      .check = closedRange(2000, 0.1),
                      .reset = resetTo(QStringLiteral("78,54")),
                      .recalc = kRecalcOnEnter});
        QVERIFY(w.show());
        w.a->setFocus();
        w.a->setText(before);
        QTest::keyClick(w.a, Qt::Key_Return);
        QCOMPARE(w.a->text(), after);
        QCOMPARE(messages.count(), messageCount);
        QVERIFY(messageCount == 0 ? w.c->hasFocus() : w.a->hasFocus());
        QStringList expected{QStringLiteral("store"), QStringLiteral("action")};
        if (calcDirect) {
            expected << QStringLiteral("recalc");
        }
        QCOMPARE(order, expected);
    }

    // Enter may choose its target from the window's state, or keep the focus.
    void enterChoosesItsTarget() {
        FakeMessages messages;
        Form w(messages);
        bool toB = true;
        w.a->setText(QStringLiteral("50"));
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .enter = {.choose = [&]() -> QWidget* { return toB ? w.b : nullptr; }},
                      .check = openRange(2001, 0.1)});
        QVERIFY(w.show());
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Return);
        QVERIFY(w.b->hasFocus());
        toB = false;
        w.a->setFocus();
        w.a->setText(QStringLiteral("99"));
        QTest::keyClick(w.a, Qt::Key_Enter);  // the keypad's Enter
        QVERIFY(w.a->hasFocus());
        QCOMPARE(w.va, 50.0f);  // the focus stayed: no check, nothing stored
    }

    // Enter is the field's: the dialog's default button is not pressed.
    void enterDoesNotPressTheDefaultButton() {
        FakeMessages messages;
        Form w(messages);
        w.ok->setDefault(true);
        int clicks = 0;
        QObject::connect(w.ok, &QPushButton::clicked, w.ok, [&] { ++clicks; });
        w.fields.add({.field = w.a, .enter = {.to = w.b}});
        QVERIFY(w.show());
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Return);
        QCOMPARE(clicks, 0);
        QVERIFY(w.dialog.isVisible());
    }

    // Arrow steps of a tenth of the stored value, with fixed and tied limits.
    void tenthSteps_data() {
        QTest::addColumn<float>("stored");
        QTest::addColumn<float>("other");  // the value a tied limit follows
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("after");
        QTest::newRow("up 100") << 100.0f << 0.0f << true << "110" << 110.0f;
        QTest::newRow("down 100") << 100.0f << 0.0f << false << "90" << 90.0f;
        QTest::newRow("up held at 2000") << 1900.0f << 0.0f << true << "2000" << 2000.0f;
        // "#.##" writes 0 as "0".
        QTest::newRow("down from 0 stays 0") << 0.0f << 0.0f << false << "0" << 0.0f;
        QTest::newRow("up from 0 stays 0") << 0.0f << 0.0f << true << "0" << 0.0f;
        QTest::newRow("two decimals") << 33.3f << 0.0f << true << "36,63" << 36.63f;
        QTest::newRow("below 1") << 0.5f << 0.0f << false << "0,45" << 0.45f;
        QTest::newRow("down held at other + 1") << 50.0f << 48.0f << false << "49" << 49.0f;
        QTest::newRow("down above the tie") << 50.0f << 40.0f << false << "45" << 45.0f;
    }
    void tenthSteps() {
        QFETCH(float, stored);
        QFETCH(float, other);
        QFETCH(bool, up);
        QFETCH(QString, text);
        QFETCH(float, after);
        FakeMessages messages;
        Form w(messages);
        w.va = stored;
        w.vb = other;
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .check = openRange(2001, 0.1),
                      .recalc = kRecalcOnStep,
                      .step = tenthStep({.at = 2000},
                                        {.at = Limit::of(w.vb), .becomes = Limit::of(w.vb, 1)})});
        w.a->setText(QStringLiteral("1234"));  // typed text is not the start
        QVERIFY(w.show());
        w.a->setFocus();
        QTest::keyClick(w.a, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(w.a->text(), text);
        QCOMPARE(w.va, after);
        QCOMPARE(w.recalcs, 1);
        QCOMPARE(float(parseNumber(w.a->text().toStdString()).value_or(-1)), after);
    }

    // Up held below another value minus one (the low tuning under the high).
    void tenthStepUpperTie() {
        FakeMessages messages;
        Form w(messages);
        w.va = 70;  // rearTuning
        w.vb = 75;  // frontTuning
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .step = tenthStep({.at = Limit::of(w.vb), .becomes = Limit::of(w.vb, -1)},
                                        {.at = 5})});
        QVERIFY(w.show());
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Up);
        QCOMPARE(w.va, 74.0f);
        QCOMPARE(w.a->text(), QStringLiteral("74"));
    }

    // Steps of one from the text, stopping at exactly 15 and exactly 3; no
    // recalculation while calcDirect is off.
    void byOneSteps_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("7 up") << "7" << true << "8";
        QTest::newRow("7 down") << "7" << false << "6";
        QTest::newRow("15 up stays") << "15" << true << "15";
        QTest::newRow("14 up") << "14" << true << "15";
        QTest::newRow("3 down stays") << "3" << false << "3";
        QTest::newRow("16 up passes the stop") << "16" << true << "17";
        QTest::newRow("7,5 up") << "7,5" << true << "8,5";
        QTest::newRow("no number: nothing") << "x" << true << "x";
    }
    void byOneSteps() {
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        FakeMessages messages;
        Form w(messages);
        w.calcDirect = kFalse;
        w.va = 7;
        w.fields.add({.field = w.a,
                      .stored = storedIn(w.va),
                      .recalc = kRecalcOnStep,
                      .step = byOneStep(15, 3)});
        QVERIFY(w.show());
        w.a->setFocus();
        w.a->setText(before);
        QTest::keyClick(w.a, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(w.a->text(), after);
        if (after != QStringLiteral("x")) {
            QCOMPARE(w.va, float(parseNumber(after.toStdString()).value()));
        }
        QCOMPARE(w.recalcs, 0);
    }

    // Fields without a step rule leave the arrow keys alone.
    void noStepRuleNoStep() {
        FakeMessages messages;
        Form w(messages);
        w.fields.add({.field = w.a, .stored = storedIn(w.va), .check = openRange(2001, 0.1)});
        w.a->setText(QStringLiteral("12"));
        QVERIFY(w.show());
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Up);
        QCOMPARE(w.a->text(), QStringLiteral("12"));
        QCOMPARE(w.va, 50.0f);
    }

    // Two bad fields: leaving the first with Tab shows one message; putting
    // the focus back must not check the second (which would put the focus
    // there, check the first again, and so on).
    void messageDoesNotStartASecondCheck() {
        FakeMessages messages;
        Form w(messages);
        for (QLineEdit* f : {w.a, w.b}) {
            w.fields.add({.field = f,
                          .stored = storedIn(f == w.a ? w.va : w.vb),
                          .check = openRange(2001, 0.1)});
        }
        w.b->setText(QString());  // also bad: " är inget tal!" if checked
        QVERIFY(w.show());
        typeAndTab(w.a, QStringLiteral("abc"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("abc är inget tal!")});
        QVERIFY(w.a->hasFocus());
        QCOMPARE(w.a->text(), QStringLiteral("50"));
        QCOMPARE(w.b->text(), QString());
        QCOMPARE(w.vb, 60.0f);
    }

    // The same with the real message box, which takes the focus from the
    // field the user went to and gives it back when it closes.
    void realMessageBoxFocusTrap() {
        QtMessages messages;
        Form w(messages);
        for (QLineEdit* f : {w.a, w.b}) {
            w.fields.add({.field = f,
                          .stored = storedIn(f == w.a ? w.va : w.vb),
                          .check = openRange(2001, 0.1)});
        }
        w.b->setText(QString());
        QVERIFY(w.show());

        QStringList shown;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && QApplication::focusWidget() &&
                QApplication::focusWidget()->window() == box) {
                shown << box->text();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        });
        closer.start();

        typeAndTab(w.a, QStringLiteral("abc"));
        // Give a wrongly started second check every chance to show itself.
        QTest::qWait(100);
        closer.stop();
        QCOMPARE(shown, QStringList{QStringLiteral("abc är inget tal!")});
        QTRY_VERIFY(w.dialog.isActiveWindow());
        QTRY_VERIFY(w.a->hasFocus());
        QCOMPARE(w.a->selectedText(), QStringLiteral("50"));
        QCOMPARE(w.b->text(), QString());
    }

    // The worst case a platform can give: the box takes the focus and the
    // window has it back (in the field the user went to) before the check
    // goes on to put the focus back into the rejected field.
    void focusReturnsBeforeTheCheckGoesOn() {
        FakeMessages messages;
        Form w(messages);
        for (QLineEdit* f : {w.a, w.b}) {
            w.fields.add({.field = f,
                          .stored = storedIn(f == w.a ? w.va : w.vb),
                          .check = openRange(2001, 0.1)});
        }
        w.b->setText(QString());
        QVERIFY(w.show());
        bool focusCameBack = false;
        messages.duringCall = [&](const FakeMessages::Call&) {
            QDialog box;
            auto* ok = new QPushButton(QStringLiteral("OK"), &box);
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            ok->setFocus();
            box.hide();
            w.dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
            focusCameBack = w.b->hasFocus();
        };
        typeAndTab(w.a, QStringLiteral("abc"));
        QVERIFY(focusCameBack);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("abc är inget tal!")});
        QVERIFY(w.a->hasFocus());
        QCOMPARE(w.b->text(), QString());
    }

    // Leaving with a click: the check runs once the click has been delivered.
    void leavingWithAClick() {
        FakeMessages messages;
        Form w(messages);
        w.fields.add({.field = w.a, .stored = storedIn(w.va), .check = openRange(2001, 0.1)});
        w.fields.add({.field = w.b, .stored = storedIn(w.vb), .check = openRange(2001, 0.1)});
        QVERIFY(w.show());
        w.a->setFocus();
        w.a->setText(QStringLiteral("abc"));
        QTest::mouseClick(w.b, Qt::LeftButton);
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("abc är inget tal!"));
        QVERIFY(w.a->hasFocus());
        QCOMPARE(w.a->text(), QStringLiteral("50"));
        QCOMPARE(w.vb, 60.0f);
        QTest::qWait(20);
        QCOMPARE(messages.count(), 1);
    }

    // Losing the window's activation is not leaving the field.
    void deactivationIsNotLeaving() {
        FakeMessages messages;
        Form w(messages);
        w.fields.add({.field = w.a, .stored = storedIn(w.va), .check = openRange(2001, 0.1)});
        QVERIFY(w.show());
        w.a->setFocus();
        w.a->setText(QStringLiteral("abc"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(w.a->text(), QStringLiteral("abc"));
    }

    // A text field (no range check) stores its text; Extra runs after the store.
    void textFieldAndExtra() {
        FakeMessages messages;
        Form w(messages);
        QString model;
        QStringList order;
        w.fields.add({.field = w.a,
                      .extra = [&] { order << QStringLiteral("extra:") + model; },
                      .storeText = [&](const QString& t) { model = t; }});
        QVERIFY(w.show());
        typeAndTab(w.a, QStringLiteral("Dynaudio 30W54"));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(model, QStringLiteral("Dynaudio 30W54"));
        QCOMPARE(order, QStringList{QStringLiteral("extra:Dynaudio 30W54")});
    }

    // Whole numbers are rounded half away from zero and held to their type.
    void storedInWholeNumbers() {
        std::int16_t count = 0;
        const Stored s = storedIn(count);
        s.set(2.5);
        QCOMPARE(count, std::int16_t(3));
        s.set(-2.5);
        QCOMPARE(count, std::int16_t(-3));
        s.set(1e9);
        QCOMPARE(count, std::int16_t(32767));
        s.set(std::nan(""));
        QCOMPARE(count, std::int16_t(0));
    }
};

QTEST_MAIN(NumericFieldTest)
#include "numericfield_test.moc"
