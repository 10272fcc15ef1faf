// The box suggestion window, driven as a person would: what it suggests for
// each box type, the bandpass type 1 choices, the refusals, and "Använd
// förslag" changing the design and the curve.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "boxtools/boxtooltest.h"
#include "boxtools/suggestionwindow.h"
#include "widgets/services.h"

using namespace kavelo;

namespace {

struct Opened : Controls<> {
    explicit Opened(Design d) : host(std::move(d)) {
        // The box window exists, as in the program, so "Använd förslag" writes
        // its fields.
        host.kept<BoxWindow>(WindowId::Box).fillFromDesign();
        // Recalculations are reset only after the box window is filled, so that nothingToSuggest's
        // check of exactly zero counts only what the suggestion window does.
        host.recalcs = 0;
        // The fixture owns the suggestion window, and Controls reads its controls through the raw
        // pointer set on the next line.
        owned = host.create(WindowId::Suggestion);
        window = owned.get();
        QVERIFY(show());
    }

    BoxHost host;
    // Declared after host, so by C++ member order it is destroyed first: the window goes away
    // while the host that created it still exists.
    std::unique_ptr<QWidget> owned;
};

// Keeps sampleDesign's driver values and replaces only the box type, Qts and the isobaric flag;
// with the defaults, this is a non-isobaric design with Qts 0,4.
Design withType(int type, float qts = 0.4f, bool isobaric = false) {
    Design d = sampleDesign();
    d.boxType = static_cast<std::int16_t>(type);
    d.elemQts = qts;
    d.isobaric = toFlag(isobaric);
    return d;
}

}  // namespace

class SuggestionWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The expected figures are written with decimal commas, so the Swedish locale is set once
    // before any test slot runs.
    void initTestCase() { useSwedishLocale(); }

    // Fs 30 Hz, Vas 100 l: what each box type shows on opening.
    void suggestsForTheBoxType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("qts");
        QTest::addColumn<bool>("isobaric");
        QTest::addColumn<QString>("title");
        // Each entry has the form "label name=expected text" and is split at the '=' in the test
        // below.
        QTest::addColumn<QStringList>("shown");  // name=text
        QTest::newRow("closed, Qts 0,4")
            << int(kClosedBox) << 0.4f << false << QStringLiteral("Lådförslag - Sluten")
            << QStringList{QStringLiteral("boxvol=39,2"), QStringLiteral("boxres=0,707")};
        QTest::newRow("bass reflex, Qts 0,4")
            << int(kBassReflexBox) << 0.4f << false << QStringLiteral("Lådförslag - Basreflex")
            << QStringList{QStringLiteral("boxvol=97,8"), QStringLiteral("boxres=30,2")};
        // Same tuning as the plain bass reflex row, 30,2, but half its volume: 97,8 becomes 48,9.
        QTest::newRow("bass reflex, isobaric")
            << int(kBassReflexBox) << 0.4f << true << QStringLiteral("Lådförslag - Basreflex")
            << QStringList{QStringLiteral("boxvol=48,9"), QStringLiteral("boxres=30,2")};
        QTest::newRow("bandpass 1, gain 0 dB")
            << int(kBandpass1Box) << 0.4f << false << QStringLiteral("Lådförslag - Bandpass 1")
            << QStringList{QStringLiteral("lblvolymbak=45,7"), QStringLiteral("lblvolymfram=31,4"),
                           QStringLiteral("lblavstämhög=53,6")};
        QTest::newRow("bandpass 2, Qts 0,25")
            << int(kBandpass2Box) << 0.25f << false << QStringLiteral("Lådförslag - Bandpass 2")
            << QStringList{QStringLiteral("lblvolymbak=27"), QStringLiteral("lblvolymfram=14,2"),
                           QStringLiteral("lblavstämhög=78,2"), QStringLiteral("lblavstämlåg=30")};
    }
    void suggestsForTheBoxType() {
        QFETCH(int, type);
        QFETCH(float, qts);
        QFETCH(bool, isobaric);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        Opened w(withType(type, qts, isobaric));
        QCOMPARE(w.window->windowTitle(), title);
        for (const QString& pair : shown) {
            const QStringList nameText = pair.split(QLatin1Char('='));
            // Names such as "lblavstämhög" hold non-ASCII letters, so they are passed to label()
            // as UTF-8 bytes.
            QCOMPARE(w.label(nameText[0].toUtf8().constData()), nameText[1]);
        }
        const bool bandpass = type == kBandpass1Box || type == kBandpass2Box;
        // Which frames show depends on the type: Frame1 for closed and bass reflex, Frame2 for
        // both bandpass types, Frame3 only for type 1, the low tuning label only for type 2 and
        // Label4 only for bass reflex.
        QCOMPARE(w.find<QGroupBox>("Frame1")->isVisible(), !bandpass);
        QCOMPARE(w.find<QGroupBox>("Frame2")->isVisible(), bandpass);
        QCOMPARE(w.find<QGroupBox>("Frame3")->isVisible(), type == kBandpass1Box);
        QCOMPARE(w.find("lblavstämlåg")->isVisible(), type == kBandpass2Box);
        QCOMPARE(w.find("Label4")->isVisible(), type == kBassReflexBox);
        QCOMPARE(w.host.messages().count(), 0);
    }

    // Bandpass type 1: the lower-frequency option, the deviation list and
    // the gain field's limit.
    void bandpass1Choices() {
        Opened w(withType(kBandpass1Box));
        // Choosing the lower-frequency option changes the rear volume from 45,7 to 55,5 and the
        // upper tuning from 53,6 to 50,2, while the front volume stays 31,4.
        click(w.find<QRadioButton>("optfl"));
        QCOMPARE(w.label("lblvolymbak"), QStringLiteral("55,5"));
        QCOMPARE(w.label("lblavstämhög"), QStringLiteral("50,2"));
        QCOMPARE(w.label("lblvolymfram"), QStringLiteral("31,4"));

        typeInto(w.find<QLineEdit>("txtFl"), QStringLiteral("40"));
        // Return in the frequency field both recalculates and moves focus on to the gain field, as
        // the next check shows.
        QTest::keyClick(w.find<QLineEdit>("txtFl"), Qt::Key_Return);
        QVERIFY(w.find<QLineEdit>("txtPa")->hasFocus());
        QCOMPARE(w.label("lblavstämhög"), QStringLiteral("61,3"));

        auto* deviation = w.find<QComboBox>("comboS");
        QCOMPARE(deviation->currentText(), QStringLiteral("0.00 dB"));
        // QComboBox emits activated only on a user's choice and not on setCurrentIndex, so the
        // test emits it by hand to run the window's handler.
        deviation->setCurrentIndex(0);
        emit deviation->activated(0);
        // Lets any queued work finish before the front volume is read.
        drainEvents();
        QCOMPARE(w.label("lblvolymfram"), QStringLiteral("16"));  // (2 × 0,5 × 0,4)² × 100

        // 15 dB and more are refused; −20 dB passes.
        typeAndTab(w.find<QLineEdit>("txtPa"), QStringLiteral("15"));
        // After the refusal, the gain field goes back to the value held before, which begins "-0,"
        // because the lower-frequency option earlier set it.
        QCOMPARE(w.host.messages().last().text, QStringLiteral("15 är ett orimligt värde!"));
        // Back to the held gain, which the lower frequency set.
        QCOMPARE(w.find<QLineEdit>("txtPa")->text().left(3), QStringLiteral("-0,"));
        // Cleared so that the next count covers only the −20 dB entry.
        w.host.messages().clear();
        typeAndTab(w.find<QLineEdit>("txtPa"), QStringLiteral("-20"));
        QCOMPARE(w.host.messages().count(), 0);
    }

    // A gain that asks for a chamber below one litre is refused, and the
    // window falls back to the lower frequency in its field.
    void implausibleGainFallsBack() {
        Design d = withType(kBandpass1Box);
        // With Vas 5 l instead of 100 l, a gain of 14 dB asks for a chamber below one litre.
        d.elemVas = 5;
        Opened w(d);
        typeAndTab(w.find<QLineEdit>("txtPa"), QStringLiteral("14"));
        QCOMPARE(w.host.messages().texts(),
                 QStringList{QStringLiteral(
                     "Lådvolymen är orimlig (<1 liter). Välj andra värden och försök igen.!")});
        QCOMPARE(w.host.messages().last().title, QStringLiteral("Orimlig lådvolym"));
        // The fallback shows as the lower-frequency option being checked again, with the rear
        // volume it yields for this small Vas.
        QVERIFY(w.find<QRadioButton>("optfl")->isChecked());
        QCOMPARE(w.label("lblvolymbak"), QStringLiteral("2,8"));
    }

    // "Använd förslag" copies the suggestion, sets box loss Q 7, writes the
    // box window's fields, recalculates and closes; the box type stays.
    void useSuggestion_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("qts");
        QTest::newRow("bass reflex") << int(kBassReflexBox) << 0.4f;
        QTest::newRow("bandpass 2") << int(kBandpass2Box) << 0.25f;
    }
    void useSuggestion() {
        QFETCH(int, type);
        QFETCH(float, qts);
        Opened w(withType(type, qts));
        Design& d = w.host.design();
        // Set to something other than 7 beforehand, so that the later check proves the button
        // wrote the loss Q.
        d.boxLossQ = 12;
        // A copy of the response from before the click, to show that the curve changes.
        const ResponseResult before = w.host.last;
        click(w.find<QPushButton>("boxsugguse"));
        QVERIFY(!w.window->isVisible());
        QCOMPARE(d.boxLossQ, 7.0f);
        QCOMPARE(int(d.boxType), type);
        QVERIFY(w.host.recalcs >= 1);
        auto* box = &w.host.kept<BoxWindow>(WindowId::Box);
        // The stored figures are the ones suggestsForTheBoxType expects on opening: 97,8 l and
        // 30,2 Hz for bass reflex; 27 l, 14,2 l, 78,2 Hz and 30 Hz for bandpass 2 at Qts 0,25.
        if (type == kBassReflexBox) {
            QCOMPARE(d.boxVolume, 97.8f);
            QCOMPARE(d.boxTuning, 30.2f);
            QCOMPARE(fieldText(box, "boxvoltext"), QStringLiteral("97,8"));
        } else {
            QCOMPARE(d.rearVolume, 27.0f);
            QCOMPARE(d.frontVolume, 14.2f);
            QCOMPARE(d.frontTuning, 78.2f);
            QCOMPARE(d.rearTuning, 30.0f);
            QCOMPARE(fieldText(box, "txtFf"), QStringLiteral("78,2"));
        }
        // The curve follows the new box.
        const auto levels = [](const ResponseResult& r) {
            QList<double> l;
            for (const CurvePoint& p : r.currentPoints) {
                l.append(p.levelDb);
            }
            return l;
        };
        QVERIFY(!levels(w.host.last).isEmpty());
        QVERIFY(levels(w.host.last) != levels(before));
    }

    // Opened through a link with a Qts the command would refuse: nothing to
    // suggest, and "Använd förslag" copies nothing.
    void nothingToSuggest_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("qts");
        QTest::addColumn<QString>("opening");  // the message on opening
        // The closed box at Qts 0,75 opens without a message and shows "---", while bandpass 2 at
        // Qts 0,35 already shows the chamber message on opening.
        QTest::newRow("closed, Qts 0,75") << int(kClosedBox) << 0.75f << QString();
        QTest::newRow("bandpass 2, Qts 0,35")
            << int(kBandpass2Box) << 0.35f
            << QStringLiteral(
                   "Lådvolymen är orimlig (<1 liter). Välj andra värden och försök igen.!");
    }
    void nothingToSuggest() {
        QFETCH(int, type);
        QFETCH(float, qts);
        QFETCH(QString, opening);
        Opened w(withType(type, qts));
        QCOMPARE(w.host.messages().texts(),
                 opening.isEmpty() ? QStringList() : QStringList{opening});
        if (type == kClosedBox) {
            QCOMPARE(w.label("boxvol"), QStringLiteral("---"));
        }
        // A copy of the design, to check that the refused click leaves the volumes unchanged.
        const Design before = w.host.design();
        // The opening message is cleared, so that only the button's message is compared.
        w.host.messages().clear();
        click(w.find<QPushButton>("boxsugguse"));
        QCOMPARE(w.host.messages().texts(),
                 QStringList{QStringLiteral("Det finns inget förslag att använda.")});
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.host.design().boxVolume, before.boxVolume);
        QCOMPARE(w.host.design().rearVolume, before.rearVolume);
        // This is exactly zero only because the Opened constructor reset the counter after filling
        // the box window.
        QCOMPARE(w.host.recalcs, 0);
    }

    // The main window's command checks the Q; the links do not.
    void commandChecksTheQ_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("qts");
        QTest::addColumn<QString>("title");
        // The borders lie between the rows: a closed box is refused at 0,69 and accepted at 0,68,
        // and bandpass 2 is accepted at 0,31 and refused at 0,32; each refusal has its own title.
        QTest::newRow("closed at 0,69")
            << int(kClosedBox) << 0.69f << QStringLiteral("För högt Q-värde");
        QTest::newRow("closed at 0,68") << int(kClosedBox) << 0.68f << QString();
        QTest::newRow("bandpass 2 at 0,31") << int(kBandpass2Box) << 0.31f << QString();
        QTest::newRow("bandpass 2 at 0,32")
            << int(kBandpass2Box) << 0.32f << QStringLiteral("Inget förslag");
    }
    void commandChecksTheQ() {
        QFETCH(int, type);
        QFETCH(float, qts);
        QFETCH(QString, title);
        // A bare host without the fixture, so that the window is opened only through openWindow's
        // own checks.
        BoxHost host(withType(type, qts));
        host.openWindow(WindowId::Suggestion, nullptr);
        // A refusal opens nothing and leaves exactly one message, whose text runs over more than
        // one line.
        QCOMPARE(host.opened.isEmpty(), !title.isEmpty());
        QCOMPARE(host.messages().count(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(host.messages().last().title, title);
            QVERIFY(host.messages().last().text.contains(QLatin1Char('\n')));
        }
        // Opened as a link, the same host opens the window whatever the Qts; in refused rows this
        // is the first entry in opened.
        host.openWindow(WindowId::Suggestion, nullptr, OpenedBy::Link);
        QCOMPARE(host.opened.last(), WindowId::Suggestion);
    }

    // The links: "Basreflexrör" recalculates and opens the port window above
    // this one, which then closes; the others close it and open their window.
    void links() {
        Opened w(withType(kBassReflexBox));
        auto* port = w.find("gåtillbasreflexrör");
        // The port link is enabled for a bass reflex box, and it is disabled for the closed box
        // below.
        QVERIFY(port->isEnabled());
        click(port);
        QCOMPARE(w.host.opened, QList<WindowId>{WindowId::Port});
        QVERIFY(w.host.recalcs >= 1);
        QVERIFY(!w.window->isVisible());

        Opened closed(withType(kClosedBox));
        QVERIFY(!closed.find("gåtillbasreflexrör")->isEnabled());
        click(closed.find("gåtilllåda"));
        QVERIFY(!closed.window->isVisible());
        // QTRY_COMPARE keeps processing events until the list matches, so the box window may be
        // opened after the click returns, unlike the port window above.
        QTRY_COMPARE(closed.host.opened, QList<WindowId>{WindowId::Box});
    }
};

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(SuggestionWindowTest)
#include "suggestionwindow_test.moc"
