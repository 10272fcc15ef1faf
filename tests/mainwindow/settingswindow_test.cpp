// The settings window: the power field, its "?" help, OK and the close box,
// and the hidden "Beräkna direkt".

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "core/numbertext.h"
#include "mainwindow/settingswindow.h"
#include "support/fakemessages.h"
#include "support/userinput.h"

using namespace kavelo;

namespace {

// Builds the settings dialog over a Design and a FakeMessages of its own and points the Controls
// base's window at it; design and messages are declared before dialog, so both are fully built
// when the dialog is constructed with them.
struct Setup : Controls<SettingsWindow> {
    Setup() : dialog(design, messages) { window = &dialog; }
    // The power field is looked up by its object name "useeffect".
    QLineEdit* power() const { return field("useeffect"); }
    QAbstractButton* button(const char* name) const { return find<QAbstractButton>(name); }

    Design design;
    FakeMessages messages;
    SettingsWindow dialog;
};

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The data rows type decimals with a comma, such as "49,6", which the Swedish locale reads as
    // the decimal sign.
    void initTestCase() { useSwedishLocale(); }

    void looksAsDesigned() {
        Setup s;
        QVERIFY(s.show());
        QCOMPARE(s.window->objectName(), QStringLiteral("frmsetup"));
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Inställningar"));
        QCOMPARE(s.find<QGroupBox>("Frame1")->title(), QStringLiteral("Inmatad effekt"));
        QCOMPARE(s.label("Label2"), QStringLiteral("Effekt i watt"));
        QCOMPARE(s.power()->text(), QStringLiteral("50"));
        QCOMPARE(s.window->powerText(), QStringLiteral("50"));
        QCOMPARE(s.button("Command2")->text(), QStringLiteral("OK"));
        QCOMPARE(s.button("Command3")->text(), QStringLiteral("?"));
        // The check box exists but stays hidden after show; hiddenCalcDirect drives it without the
        // window shown at all.
        QVERIFY(!s.find<QCheckBox>("chkBeräknaDirekt")->isVisible());
    }

    // Leaving the power field rounds it to whole watts, 1 to 1000 (else 1);
    // a text that is not a number stays as typed.
    void powerField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0 shows 1") << "0"
                                   << "1";
        QTest::newRow("5000 shows 1") << "5000"
                                      << "1";
        QTest::newRow("49,6 shows 50") << "49,6"
                                       << "50";
        QTest::newRow("49,4 shows 49") << "49,4"
                                       << "49";
        QTest::newRow("1000 stays") << "1000"
                                    << "1000";
        // 1000,5 rounds to 1001, one past the top of the range, so the field falls back to 1.
        QTest::newRow("1000,5 rounds past 1000") << "1000,5"
                                                 << "1";
        QTest::newRow("0,5 rounds to 1") << "0,5"
                                         << "1";
        QTest::newRow("negative") << "-20"
                                  << "1";
        QTest::newRow("not a number stays") << "abc"
                                            << "abc";
        QTest::newRow("empty stays") << ""
                                     << "";
    }
    void powerField() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Setup s;
        QVERIFY(s.show());
        typeInto(s.power(), typed);
        // Tab moves focus out of the field, and leaving the field is what applies the rounding.
        QTest::keyClick(s.power(), Qt::Key_Tab);
        QCOMPARE(s.power()->text(), shown);
        QCOMPARE(s.window->powerText(), shown);
        // None of these rows raises a message: out-of-range text is corrected silently and
        // non-numeric text is kept as typed.
        QCOMPARE(s.messages.count(), 0);
    }

    // Enter moves to "OK", leaving the field on the way; a second Enter
    // presses it. Enter from the "?" button also presses "OK".
    void enterMovesToOkThenPressesIt() {
        Setup s;
        QVERIFY(s.show());
        typeInto(s.power(), QStringLiteral("120,7"));
        // Return does not close the dialog here; it moves focus to OK, and leaving the field
        // rounds 120,7 to 121.
        QTest::keyClick(s.power(), Qt::Key_Return);
        QVERIFY(s.button("Command2")->hasFocus());
        QCOMPARE(s.power()->text(), QStringLiteral("121"));
        QVERIFY(s.window->isVisible());
        QTest::keyClick(s.button("Command2"), Qt::Key_Return);
        QVERIFY(!s.window->isVisible());
        QCOMPARE(s.window->powerText(), QStringLiteral("121"));

        // The same dialog is shown again to check Enter on the "?" button, where a click would
        // show the help instead.
        QVERIFY(s.show());
        s.button("Command3")->setFocus(Qt::TabFocusReason);
        // Key_Enter is the keypad key, not Return, so both keys are checked to press OK.
        QTest::keyClick(s.button("Command3"), Qt::Key_Enter);
        QVERIFY(!s.window->isVisible());
        QCOMPARE(s.messages.count(), 0);
    }

    void questionMarkExplains() {
        Setup s;
        QVERIFY(s.show());
        QTest::mouseClick(s.button("Command3"), Qt::LeftButton);
        // QTRY_COMPARE retries while processing events, so a message raised after the click
        // returns still counts.
        QTRY_COMPARE(s.messages.count(), 1);
        QCOMPARE(s.messages.last().text,
                 QStringLiteral("Detta värde används bl a till att beräkna lufthastiigheten genom "
                                "porten. Du skriver helt enkelt in den maximala effekt som du "
                                "kommer använda."));
        QCOMPARE(s.messages.last().title, QStringLiteral("Använd effekt"));
        QCOMPARE(s.messages.last().icon, MessageIcon::Information);
        // After the message, focus goes back to the power field.
        QVERIFY(s.power()->hasFocus());
    }

    // OK and the close box only hide; the text stays for the rest of the run.
    void okAndCloseBoxHide() {
        Setup s;
        QVERIFY(s.show());
        typeInto(s.power(), QStringLiteral("200"));
        QTest::mouseClick(s.button("Command2"), Qt::LeftButton);
        QVERIFY(!s.window->isVisible());
        QCOMPARE(s.window->powerText(), QStringLiteral("200"));
        QVERIFY(s.show());
        // close() returns false because the close is refused, yet the window is hidden, so the
        // dialog stays alive for later shows with its text.
        QVERIFY(!s.window->close());
        QVERIFY(!s.window->isVisible());
        QCOMPARE(s.window->powerText(), QStringLiteral("200"));
    }

    // The check box and design.calcDirect stay in step both ways: setCalcDirect ticks the box, and
    // ticking or unticking writes kTrue or kFalse into the design.
    void hiddenCalcDirect() {
        Setup s;
        auto* check = s.find<QCheckBox>("chkBeräknaDirekt");
        QCOMPARE(check->text(), QStringLiteral("Beräkna direkt"));
        s.window->setCalcDirect(true);
        QVERIFY(check->isChecked());
        QCOMPARE(s.design.calcDirect, kTrue);
        check->setChecked(false);
        QCOMPARE(s.design.calcDirect, kFalse);
        check->setChecked(true);
        QCOMPARE(s.design.calcDirect, kTrue);
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "settingswindow_test.moc"
