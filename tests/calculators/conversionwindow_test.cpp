// The conversion window, driven as a person would: type a value, click the
// unit it is given in, and read the labels and their colours.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/conversionwindow.h"
#include "calculatorstest.h"
#include "core/numbertext.h"

using namespace kavelo;

namespace {

// Indexed in step with kVolumeLabels: a row's unit number picks both the radio button to click and
// the label expected to turn red, so the two arrays must keep the same order.
const char* const kVolumeOptions[] = {"Option1", "Option2", "Option3", "Option4"};
const char* const kVolumeLabels[] = {"lblliter", "lblgallons", "kubiktum", "kubikfot"};
// The six unit buttons counted by chosenUnits. Option5 and Option6 are left out because they
// switch between volume and distance mode, and Option5 is checked from the start while chosenUnits
// is still 0.
const char* const kUnitOptions[] = {"Option1", "Option2", "Option3",
                                    "Option4", "Option7", "Option8"};
// The label of the unit clicked is expected in exactly this red and every other label in exactly
// this black, compared as whole colours.
const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);

// Looks up the window's children by object name; every helper assumes the named child exists and
// dereferences it without a check.
struct Fixture : WindowFixture<ConversionWindow> {
    Fixture() : WindowFixture(WindowId::UnitConversion) {}
    // The one value field, used in both volume and distance mode.
    QLineEdit* value() const { return find<QLineEdit>("volym"); }
    QRadioButton* option(const char* name) const { return find<QRadioButton>(name); }
    // Reads the WindowText role, the colour the window sets to mark the unit the value is given
    // in.
    QColor colour(const char* name) const {
        return find<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    // Returns the label texts in kVolumeLabels order (litres, gallons, kubiktum, kubikfot), so
    // they compare position by position with the expected rows.
    QStringList volumeTexts() const {
        QStringList texts;
        for (const char* l : kVolumeLabels) {
            texts << label(l);
        }
        return texts;
    }
    // Counts the checked unit buttons: 0 after typing or after an error, and 1 when a single unit
    // is chosen.
    int chosenUnits() const {
        int n = 0;
        for (const char* o : kUnitOptions) {
            n += option(o)->isChecked() ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

class ConversionWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every expected number uses a comma for decimals, such as "13,2086", so the Swedish locale
    // must be set before any window opens.
    void initTestCase() { useSwedishLocale(); }

    void opensInVolumeModeWithNothingChosen() {
        Fixture f;
        QVERIFY(f.show());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Konvertera"));
        QCOMPARE(f.value()->text(), QStringLiteral("50"));
        QVERIFY(f.option("Option5")->isChecked());
        QCOMPARE(f.label("Label5"), QStringLiteral("Volym:"));
        QVERIFY(f.find<QWidget>("volumeFrame")->isVisible());
        QVERIFY(!f.find<QWidget>("distanceFrame")->isVisible());
        QCOMPARE(f.chosenUnits(), 0);
        QCOMPARE(f.volumeTexts(), QStringList(4, QString()));
    }

    // 50 of each unit: its own label shows 50 in red, the others the
    // conversions in black.
    void fiftyOfEachVolumeUnit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("texts");
        // Each row pairs the unit index with the four expected texts in label order. For example,
        // 50 litres shows 50 in lblliter and 13,2086 in lblgallons, and the clicked unit's own
        // label shows the typed 50 unchanged.
        QTest::newRow("Liter") << 0
                               << QStringList{QStringLiteral("50"), QStringLiteral("13,2086"),
                                              QStringLiteral("3051,187"), QStringLiteral("1,7657")};
        QTest::newRow("Gallons") << 1
                                 << QStringList{QStringLiteral("189,2706"), QStringLiteral("50"),
                                                QStringLiteral("11550"),
                                                QStringLiteral("6,684025")};
        QTest::newRow("Kubiktum") << 2
                                  << QStringList{QStringLiteral("0,81935"),
                                                 QStringLiteral("0,21645"), QStringLiteral("50"),
                                                 QStringLiteral("0,028935")};
        QTest::newRow("Kubikfot") << 3
                                  << QStringList{QStringLiteral("1415,842"),
                                                 QStringLiteral("374,026"), QStringLiteral("86400"),
                                                 QStringLiteral("50")};
    }
    void fiftyOfEachVolumeUnit() {
        QFETCH(int, unit);
        QFETCH(QStringList, texts);
        Fixture f;
        QVERIFY(f.show());
        // The conversion runs on the click of a unit, not while typing, so the click must follow
        // the typing.
        typeInto(f.value(), QStringLiteral("50"));
        click(f.option(kVolumeOptions[unit]));
        QCOMPARE(f.volumeTexts(), texts);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.colour(kVolumeLabels[i]), i == unit ? kRedText : kBlackText);
        }
        // Clicking a unit leaves it checked, even though typing had cleared every choice just
        // before.
        QVERIFY(f.option(kVolumeOptions[unit])->isChecked());
        QCOMPARE(f.messages().count(), 0);
    }

    // Distances convert from the number typed: 0,1 tum is 2,54 mm.
    void distances_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("millimetres");
        QTest::addColumn<QString>("inches");
        QTest::newRow("50 mm") << "50"
                               << "Option7"
                               << "50"
                               << "1,9685";
        QTest::newRow("10 mm") << "10"
                               << "Option7"
                               << "10"
                               << "0,3937";
        // A negative distance still converts, with the sign carried through.
        QTest::newRow("-10 mm") << "-10"
                                << "Option7"
                                << "-10"
                                << "-0,3937";
        QTest::newRow("8 tum") << "8"
                               << "Option8"
                               << "203,2"
                               << "8";
        // The typed text "0,1" is read with a comma under the Swedish locale.
        QTest::newRow("0,1 tum") << "0,1"
                                 << "Option8"
                                 << "2,54"
                                 << "0,1";
    }
    void distances() {
        QFETCH(QString, typed);
        QFETCH(QString, option);
        QFETCH(QString, millimetres);
        QFETCH(QString, inches);
        Fixture f;
        QVERIFY(f.show());
        // Option6 switches to distance mode: the heading becomes "Distans:" and the frames swap
        // visibility.
        click(f.option("Option6"));
        QCOMPARE(f.label("Label5"), QStringLiteral("Distans:"));
        QVERIFY(f.find<QWidget>("distanceFrame")->isVisible());
        QVERIFY(!f.find<QWidget>("volumeFrame")->isVisible());
        typeInto(f.value(), typed);
        // The option name arrives as a QString column, so it is turned into UTF-8 bytes for the
        // name lookup.
        click(f.option(option.toUtf8().constData()));
        QCOMPARE(f.label("millimeter"), millimetres);
        QCOMPARE(f.label("tumA"), inches);
        // Option7 gives the value in millimetres and Option8 in inches, so the red label follows
        // the option clicked.
        const bool mm = option == QStringLiteral("Option7");
        QCOMPARE(f.colour("millimeter"), mm ? kRedText : kBlackText);
        QCOMPARE(f.colour("tumA"), mm ? kBlackText : kRedText);

        // Switching back to Option5 must restore the volume heading and frame.
        click(f.option("Option5"));
        QCOMPARE(f.label("Label5"), QStringLiteral("Volym:"));
        QVERIFY(f.find<QWidget>("volumeFrame")->isVisible());
    }

    // Typing clears every unit choice but keeps the texts; a stored value of
    // 0 or below converts nothing, only the colours follow the click.
    void typingClearsChoicesAndNonPositiveValuesKeepTheLabels() {
        Fixture f;
        QVERIFY(f.show());
        // With the default 50 in the field, this fills the labels with the litre row, kept as the
        // baseline.
        click(f.option("Option1"));
        const QStringList fifty = f.volumeTexts();
        // Typing -5 must uncheck the unit chosen before, leaving the labels as they were.
        typeInto(f.value(), QStringLiteral("-5"));
        QCOMPARE(f.chosenUnits(), 0);
        QCOMPARE(f.volumeTexts(), fifty);
        click(f.option("Option2"));
        // The click stores -5 but converts nothing; only the colours move to the gallons label.
        QCOMPARE(f.window->storedValue(), -5.0f);
        QCOMPARE(f.volumeTexts(), fifty);
        QCOMPARE(f.colour("lblgallons"), kRedText);
        QCOMPARE(f.colour("lblliter"), kBlackText);
        QVERIFY(f.option("Option2")->isChecked());
    }

    // Enter takes the number typed and converts it as cubic feet; the focus
    // stays in the field.
    void enterConvertsTheTypedValueAsCubicFeet() {
        Fixture f;
        QVERIFY(f.show());
        // Return alone picks Option4 and converts 20 from cubic feet. For example, the kubiktum
        // label shows 34560, which is 20 × 1728.
        typeAndKey(f.value(), QStringLiteral("20"), Qt::Key_Return);
        QVERIFY(f.value()->hasFocus());
        QVERIFY(f.option("Option4")->isChecked());
        QCOMPARE(f.chosenUnits(), 1);
        QCOMPARE(f.window->storedValue(), 20.0f);
        QCOMPARE(f.volumeTexts(),
                 (QStringList{QStringLiteral("566,3369"), QStringLiteral("149,6104"),
                              QStringLiteral("34560"), QStringLiteral("20")}));
        QCOMPARE(f.colour("kubikfot"), kRedText);
        QCOMPARE(f.colour("kubiktum"), kBlackText);
    }

    // A volume too large for the conversion: the error, then everything
    // emptied, the stored value 0 and no unit chosen.
    void overflowEmptiesTheWindow() {
        Fixture f;
        QVERIFY(f.show());
        // The first click checks Option1 with 50. Typing then clears that choice, so Option1 is
        // clicked a second time to convert 1E38 litres.
        click(f.option("Option1"));
        typeInto(f.value(), QStringLiteral("1E38"));
        click(f.option("Option1"));
        // A single warning carries error number 6. After it, the window is reset: stored value 0,
        // empty field, empty labels and no unit checked.
        QCOMPARE(f.messages().texts(), QStringList{QStringLiteral("Ett fel uppstod. Felkod: 6")});
        QCOMPARE(f.messages().last().title, QStringLiteral("FelKonvertering"));
        QCOMPARE(f.messages().last().kind, FakeMessages::Kind::Warn);
        QCOMPARE(f.window->storedValue(), 0.0f);
        QCOMPARE(f.value()->text(), QString());
        QCOMPARE(f.volumeTexts(), QStringList(4, QString()));
        QCOMPARE(f.chosenUnits(), 0);
    }

    void fieldHelpAndNonNumbers() {
        Fixture f;
        QVERIFY(f.show());
        // A lone "?" asks for the field's help on the next click instead of converting.
        typeInto(f.value(), QStringLiteral("?"));
        click(f.option("Option1"));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text,
                 QStringLiteral("Här fyller du i måttet i databladet som du vill konvertera "
                                "till annan enhet.\n"));
        QCOMPARE(f.messages().last().title, QStringLiteral("Kavelo"));
        QCOMPARE(f.messages().last().icon, MessageIcon::None);
        // After the help, the field shows the stored 50 again and the click converts that 50.
        QCOMPARE(f.value()->text(), QStringLiteral("50"));
        QCOMPARE(f.label("lblliter"), QStringLiteral("50"));

        // A non-number left with Tab brings a message, puts the stored 50 back and keeps the focus
        // in the field.
        typeAndKey(f.value(), QStringLiteral("abc"), Qt::Key_Tab);
        QCOMPARE(f.messages().last().text, QStringLiteral("abc är inget tal!"));
        QCOMPARE(f.value()->text(), QStringLiteral("50"));
        QVERIFY(f.value()->hasFocus());
        QCOMPARE(f.window->storedValue(), 50.0f);
    }

    void buttons() {
        Fixture f;
        QVERIFY(f.show());
        // Command1 asks the host for the help topic of this window, and Command2 hides the window.
        click(f.find<QPushButton>("Command1"));
        QCOMPARE(f.host.helpTopics, QList<HelpTopic>{HelpTopic::UnitConversion});
        click(f.find<QPushButton>("Command2"));
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(ConversionWindowTest)
#include "conversionwindow_test.moc"
