// "Smått & gott", driven as a person would: choose a calculator in the list,
// type into its fields, leave them with Tab or Enter, and read the results.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "calculators/smallcalculatorswindow.h"
#include "calculatorstest.h"
#include "core/numbertext.h"

using namespace kavelo;

namespace {

struct Fixture : WindowFixture<SmallCalculatorsWindow> {
    Fixture() : WindowFixture(WindowId::SmallCalculators) {}
    QComboBox* list() const { return find<QComboBox>("list"); }
    /// Chooses a calculator in the list as a person does.
    void choose(const QString& text) {
        list()->setFocus();
        const int index = list()->findText(text);
        QVERIFY(index >= 0);
        list()->setCurrentIndex(index);
        emit list()->activated(index);
    }
};

// In list order, so a list index selects the panel expected to be visible.
const char* const kPanels[] = {"dbPanel", "coilPanel", "equivalencePanel", "wavelengthPanel",
                               "delayPanel"};

}  // namespace

class SmallCalculatorsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void opensOnTheDbPanel() {
        Fixture f;
        QVERIFY(f.show());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Smått & gott"));
        QCOMPARE(f.list()->count(), 5);
        QCOMPARE(f.list()->currentText(), QStringLiteral("dB-skillnad"));
        QVERIFY(f.find<QWidget>("dbPanel")->isVisible());
        QCOMPARE(f.find<QLabel>("Label19")->text(),
                 QStringLiteral("Välj önskad beräkning i listan ovan.\n\nDu kan få hjälp om "
                                "aktuell beräkning genom att klicka på '?'-knappen brevid "
                                "listan."));
        for (const char* name : {"txtlilla", "txtstora", "txtinduktans", "txtresistans",
                                 "txtfrekvens", "st1", "tum", "st2", "txtavstånd"}) {
            // Every calculator's fields exist from the start, including those on hidden panels.
            QVERIFY2(f.field(name), name);
        }
        // The delay label starts at 232 µs, the value soundDelay gives for 8 cm.
        QCOMPARE(f.label("fördröjning"), QStringLiteral("232 µs"));
    }

    // Each entry shows its own panel only, and "?" explains it under its name.
    void listSwitchesPanels_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("dB-skillnad") << 0
                                     << QStringLiteral(
                                            "Detta jämför två olika "
                                            "förstärkareffekter, för att ge "
                                            "nivåskillnaden i decibel.");
        QTest::newRow("Linda egen spole")
            << 1 << QStringLiteral("Här kan du designa din egen spole.");
        QTest::newRow("Motsvarighet") << 2
                                      << QStringLiteral(
                                             "Humm, få se nu... om jag köper tre "
                                             "10'tummare istället för en "
                                             "15'tummare...");
        QTest::newRow("Våglängd") << 3
                                  << QStringLiteral(
                                         "Hur lång är våglängden för en 20 Hz ton egentligen?");
        QTest::newRow("Fördröjning") << 4
                                     << QStringLiteral(
                                            "En normal elementmontering i lådan gör "
                                            "att man får viss ljudfördröjning mellan "
                                            "elementen.");
    }
    void listSwitchesPanels() {
        QFETCH(int, index);
        QFETCH(QString, explanation);
        Fixture f;
        QVERIFY(f.show());
        // The data tag is both the list entry to choose and the expected message title.
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        f.choose(name);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.find<QWidget>(kPanels[i])->isVisible(), i == index);
        }
        // Command3 is the "?" button beside the list.
        click(f.find<QPushButton>("Command3"));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, explanation);
        QCOMPARE(f.messages().last().title, name);
        QCOMPARE(f.messages().last().icon, MessageIcon::Information);
    }

    void explainsNothingChosen() {
        Fixture f;
        QVERIFY(f.show());
        // Index -1 leaves no entry chosen, which gets its own message with an empty title.
        f.list()->setCurrentIndex(-1);
        click(f.find<QPushButton>("Command3"));
        QCOMPARE(f.messages().texts(),
                 QStringList{QStringLiteral("Du har inte markerat något i listan.")});
        QCOMPARE(f.messages().last().title, QString());
    }

    void powerDifference() {
        Fixture f;
        QVERIFY(f.show());
        typeAndKey(f.field("txtlilla"), QStringLiteral("100"), Qt::Key_Tab);
        // 100 against the default 320 gives 10·log10(3.2) = 5.05, shown as "5,1".
        QCOMPARE(f.label("lbldb"), QStringLiteral("5,1"));  // 100 W against 320 W
        typeAndKey(f.field("txtstora"), QStringLiteral("1000"), Qt::Key_Return);
        QCOMPARE(f.label("lbldb"), QStringLiteral("10"));
        // Return in the large-power field sends the focus back to the small-power field.
        QVERIFY(f.field("txtlilla")->hasFocus());
        QCOMPARE(f.messages().count(), 0);
    }

    // A rejected entry: the message, "0" in the field, the focus back, and the
    // calculation that follows fails without a word, leaving the result.
    void rejectedPowerFailsSilently() {
        Fixture f;
        QVERIFY(f.show());
        typeAndKey(f.field("txtstora"), QStringLiteral("1000"), Qt::Key_Tab);
        // 1000 against the default 160 gives 10·log10(6.25) = 7.96, shown as "8".
        QCOMPARE(f.label("lbldb"), QStringLiteral("8"));  // 1000 W against 160 W
        typeAndKey(f.field("txtlilla"), QStringLiteral("20000"), Qt::Key_Tab);
        QCOMPARE(f.messages().texts(), QStringList{QStringLiteral("20000 är ett orimligt värde!")});
        QCOMPARE(f.field("txtlilla")->text(), QStringLiteral("0"));
        QVERIFY(f.field("txtlilla")->hasFocus());
        // The rejected field becomes 0, and a zero small power is an error, so the result stays at
        // "8" without a second message.
        QCOMPARE(f.label("lbldb"), QStringLiteral("8"));
    }

    // A lone "?" shows the field's help and puts the stored value back,
    // without computing.
    void fieldHelp() {
        Fixture f;
        QVERIFY(f.show());
        typeAndKey(f.field("txtlilla"), QStringLiteral("?"), Qt::Key_Tab);
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text,
                 QStringLiteral("Här fyller du in den lilla effekten i watt.\n"));
        QCOMPARE(f.messages().last().title, QStringLiteral("Kavelo"));
        QCOMPARE(f.messages().last().icon, MessageIcon::None);
        QCOMPARE(f.field("txtlilla")->text(), QStringLiteral("160"));
        // The field gets back its stored 160, and the label keeps the 160-against-320 result it
        // was drawn with.
        QCOMPARE(f.label("lbldb"), QStringLiteral("3"));  // as drawn: not computed
    }

    void coil() {
        Fixture f;
        QVERIFY(f.show());
        f.choose(QStringLiteral("Linda egen spole"));
        QCOMPARE(f.label("lblantalvarv"), QString());
        typeAndKey(f.field("txtinduktans"), QStringLiteral("1"), Qt::Key_Return);
        QVERIFY(f.field("txtresistans")->hasFocus());
        // The results match coilWinding(1, 0.5) in the unit tests.
        QCOMPARE(f.label("lbllängd"), QStringLiteral("15,21"));
        QCOMPARE(f.label("lbldiameter"), QStringLiteral("30,41"));
        QCOMPARE(f.label("lblantalvarv"), QStringLiteral("161,38"));
        QCOMPARE(f.label("lbltjocklek"), QStringLiteral("1,01"));
        // A zero resistance fails, so the earlier coil values stay and no message appears.
        typeAndKey(f.field("txtresistans"), QStringLiteral("0"), Qt::Key_Tab);
        QCOMPARE(f.label("lbllängd"), QStringLiteral("15,21"));  // no resistance: unchanged
        QCOMPARE(f.messages().count(), 0);
    }

    void equivalentSize() {
        Fixture f;
        QVERIFY(f.show());
        f.choose(QStringLiteral("Motsvarighet"));
        // Return moves st1 → tum → st2 → st1. The result 17,3 matches three 10-inch drivers taken
        // as one.
        typeAndKey(f.field("st1"), QStringLiteral("3"), Qt::Key_Return);
        QVERIFY(f.field("tum")->hasFocus());
        typeAndKey(f.field("tum"), QStringLiteral("10"), Qt::Key_Return);
        QCOMPARE(f.label("nytum"), QStringLiteral("17,3"));
        QVERIFY(f.field("st2")->hasFocus());
        typeAndKey(f.field("st2"), QStringLiteral("0"), Qt::Key_Return);
        QVERIFY(f.field("st1")->hasFocus());
        QCOMPARE(f.label("nytum"), QStringLiteral("17,3"));  // 0 pieces: unchanged
        // A non-number left with Tab changes nothing and brings no message.
        typeAndKey(f.field("st2"), QStringLiteral("x"), Qt::Key_Tab);
        QCOMPARE(f.label("nytum"), QStringLiteral("17,3"));
        QCOMPARE(f.messages().count(), 0);
    }

    // Enter computes the wavelength and keeps the focus in the field.
    void wavelength_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("50 Hz") << QStringLiteral("50") << QStringLiteral("6,88") << QString();
        QTest::newRow("20 Hz") << QStringLiteral("20") << QStringLiteral("17,2") << QString();
        QTest::newRow("20000 Hz") << QStringLiteral("20000") << QStringLiteral("0,02") << QString();
        // 20001 is rejected, so the field becomes 0. The wavelength of 0 fails, so the label keeps
        // its earlier 6,88.
        QTest::newRow("20001 Hz") << QStringLiteral("20001") << QStringLiteral("6,88")
                                  << QStringLiteral("20001 är ett orimligt värde!");
    }
    void wavelength() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(f.show());
        f.choose(QStringLiteral("Våglängd"));
        typeAndKey(f.field("txtfrekvens"), typed, Qt::Key_Return);
        QVERIFY(f.field("txtfrekvens")->hasFocus());
        QCOMPARE(f.label("lblvåglängd"), shown);
        QCOMPARE(f.messages().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(f.field("txtfrekvens")->text(), QStringLiteral("0"));
        }
    }

    // The delay is in microseconds: " µs" after Enter, "µs" after leaving.
    void delay() {
        Fixture f;
        QVERIFY(f.show());
        f.choose(QStringLiteral("Fördröjning"));
        QLineEdit* distance = f.field("txtavstånd");
        typeAndKey(distance, QStringLiteral("100"), Qt::Key_Return);
        QVERIFY(distance->hasFocus());
        QCOMPARE(f.label("fördröjning"), QStringLiteral("2903 µs"));
        // Return shows the delay with a space before "µs".
        typeAndKey(distance, QStringLiteral("8"), Qt::Key_Return);
        QCOMPARE(f.label("fördröjning"), QStringLiteral("232 µs"));
        QTest::keyClick(distance, Qt::Key_Tab);
        // Leaving with Tab shows the same delay without the space.
        QCOMPARE(f.label("fördröjning"), QStringLiteral("232µs"));
        // Not a number: Enter changes nothing, leaving shows the stored distance.
        typeAndKey(distance, QStringLiteral("abc"), Qt::Key_Return);
        QCOMPARE(f.label("fördröjning"), QStringLiteral("232µs"));
        // Leaving with a non-number shows the stored 8 cm's delay again, without a message.
        typeAndKey(distance, QStringLiteral("abc"), Qt::Key_Tab);
        QCOMPARE(f.label("fördröjning"), QStringLiteral("232µs"));
        QCOMPARE(f.messages().count(), 0);
    }

    void buttons() {
        Fixture f;
        QVERIFY(f.show());
        // Command1 asks for this window's help topic, and Command2 hides the window.
        click(f.find<QPushButton>("Command1"));
        QCOMPARE(f.host.helpTopics, QList<HelpTopic>{HelpTopic::SmallCalculators});
        click(f.find<QPushButton>("Command2"));
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(SmallCalculatorsWindowTest)
#include "smallcalculatorswindow_test.moc"
