// The box parameters window, driven as a person would: click a box type,
// type into the fields, press Enter, Tab and the arrow keys, click the
// buttons and links, and look at the texts, colours, the design and the
// messages. The test kit's host stands in for the main window: it runs the
// response engine and publishes the result, as the main window does.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <memory>

#include "boxtools/boxtooltest.h"
#include "boxtools/boxwindow.h"
#include "boxtools/registration.h"
#include "core/canvas.h"
#include "core/numbertext.h"
#include "core/response.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/designhost.h"
#include "widgets/linklist.h"

using namespace kavelo;

namespace {

/// The window as the main window sets it up at its creation.
struct Fixture : Controls<BoxWindow> {
    explicit Fixture(Design d = sampleDesign())
        : host(std::move(d)), design(host.design()), messages(host.messages()) {
        window = &host.kept<BoxWindow>(WindowId::Box);
        window->selectBoxType(design.boxType);
        window->selectElementCount(design.elemCount);
        window->fillFromDesign();
        host.recalculate();
        host.recalcs = 0;
        host.calls.clear();
    }

    BoxHost host;
    Design& design;
    FakeMessages& messages;
};

QColor textColour(const QLineEdit* field) {
    return field->palette().color(QPalette::Active, QPalette::Text);
}

float number(const QString& text) {
    return static_cast<float>(parseNumber(text.toStdString()).value_or(-9999));
}

const char* optionName(int boxType) {
    switch (boxType) {
        case kClosedBox:
            return "boxtypeopt2";
        case kBassReflexBox:
            return "boxtypeopt1";
        case kBandpass1Box:
            return "boxtypeopt3";
        default:
            return "boxtypeopt4";
    }
}

const QColor kLightRed(255, 0, 0);
const QColor kBlackText(0, 0, 0);

}  // namespace

class BoxWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    // The first load: box loss Q 7, the lists without a selection, the
    // texts of the stored values and the design rounded to one decimal.
    void firstLoad() {
        Design d = sampleDesign();
        d.boxVolume = 50.26f;
        d.boxTuning = 40.04f;
        d.boxLossQ = 0;
        d.boxType = kBandpass2Box;  // not what the window shows as drawn
        BoxHost host(d);
        BoxWindow& w = *host.window();
        d = host.design();
        QCOMPARE(d.boxLossQ, 7.0f);
        QVERIFY(!w.hasTypeSelection());
        QVERIFY(!w.hasCountSelection());
        QCOMPARE(fieldText(&w, "boxvoltext"), QStringLiteral("50,26"));
        QCOMPARE(fieldText(&w, "boxrestext"), QStringLiteral("40,04"));
        QCOMPARE(d.boxVolume, 50.3f);
        QCOMPARE(d.boxTuning, 40.0f);
        QCOMPARE(w.windowTitle(), QStringLiteral("Låda"));
        QCOMPARE(host.recalcs, 0);

        w.selectBoxType(kBassReflexBox);
        w.selectElementCount(1);
        QVERIFY(w.hasTypeSelection());
        QVERIFY(w.hasCountSelection());
        QCOMPARE(int(host.design().boxType), int(kBassReflexBox));
        QCOMPARE(int(host.design().elemCount), 1);
    }

    // Clicking each option button applies the whole type switch: labels,
    // what is shown and enabled, the picture, the port command, the hidden
    // list, the design's type, and a recalculation even without calcDirect.
    void typeSwitch_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("Sluten") << int(kClosedBox);
        QTest::newRow("Basreflex") << int(kBassReflexBox);
        QTest::newRow("Bandpass 1") << int(kBandpass1Box);
        QTest::newRow("Bandpass 2") << int(kBandpass2Box);
    }
    void typeSwitch() {
        QFETCH(int, type);
        Fixture f;
        f.design.calcDirect = kFalse;
        f.host.openable = {WindowId::Port, WindowId::TwoPort, WindowId::QCorrection,
                           WindowId::ElementData, WindowId::Suggestion};
        QVERIFY(f.show());
        if (type == kBassReflexBox) {
            click(f.find<QRadioButton>("boxtypeopt2"));  // away first
            f.host.recalcs = 0;
        }
        f.design.rearVolume = 61;
        f.design.frontVolume = 62;
        f.design.frontTuning = 81;
        f.design.rearTuning = 31;
        f.design.boxTuning = 33;

        click(f.find<QRadioButton>(optionName(type)));

        QCOMPARE(int(f.design.boxType), type);
        QCOMPARE(f.find<QComboBox>("combolådtyp")->currentIndex(), type);
        QVERIFY(!f.find<QComboBox>("combolådtyp")->isVisible());
        QCOMPARE(f.host.recalcs, 1);
        QVERIFY(f.host.portCommand.has_value());
        QCOMPARE(*f.host.portCommand, type != kClosedBox);
        QCOMPARE(f.find<QLabel>("gåtillbasreflexrör")->isEnabled(), type != kClosedBox);

        const bool bandpass = type >= kBandpass1Box;
        auto* group = f.find<QGroupBox>("framelåda");
        auto* group2 = f.find<QGroupBox>("framelåda2");
        QCOMPARE(group->isVisible(), !bandpass);
        QCOMPARE(group2->isVisible(), bandpass);
        QCOMPARE((bandpass ? group2 : group)->title(), QString::fromStdString(boxTypeName(type)));
        const char* pictures[] = {"imgsluten", "imgreflex", "imgband1", "imgband2"};
        for (int t = 0; t < 4; ++t) {
            QCOMPARE(f.find<QLabel>(pictures[t])->isVisible(), t == type);
        }
        QVERIFY(!f.find<QLabel>(pictures[type])->pixmap().isNull());
        QCOMPARE(f.find<QPushButton>("cmdavstämförslag")->isVisible(), type == kBassReflexBox);

        switch (type) {
            case kClosedBox:
                QCOMPARE(f.label("Label2"), QStringLiteral("System-Q:"));
                QVERIFY(!f.find<QLabel>("Label4")->isVisible());
                QVERIFY(!f.find<QLabel>("Label5")->isVisible());
                QVERIFY(!f.field("boxlosstext")->isVisible());
                QVERIFY(!f.field("boxrestext")->isEnabled());
                break;
            case kBassReflexBox:
                QCOMPARE(f.label("Label2"), QStringLiteral("Avstämning:"));
                QVERIFY(f.find<QLabel>("Label4")->isVisible());
                QVERIFY(f.find<QLabel>("Label5")->isVisible());
                QVERIFY(f.field("boxlosstext")->isVisible());
                QVERIFY(f.field("boxrestext")->isEnabled());
                QCOMPARE(f.text("boxrestext"), QStringLiteral("33"));
                break;
            case kBandpass1Box:
                QCOMPARE(f.label("Label8"), QStringLiteral("Avstämning:"));
                QCOMPARE(f.label("Label9"), QStringLiteral("System-Q:"));
                QVERIFY(!f.field("txtFr")->isEnabled());
                QVERIFY(!f.find<QLabel>("Label13")->isVisible());
                break;
            case kBandpass2Box:
                QCOMPARE(f.label("Label8"), QStringLiteral("Hög avst."));
                QCOMPARE(f.label("Label9"), QStringLiteral("Låg avst."));
                QVERIFY(f.field("txtFr")->isEnabled());
                QVERIFY(f.find<QLabel>("Label13")->isVisible());
                QCOMPARE(f.text("txtFr"), QStringLiteral("31"));
                break;
        }
        if (bandpass) {
            QCOMPARE(f.text("txtVr"), QStringLiteral("61"));
            QCOMPARE(f.text("txtVf"), QStringLiteral("62"));
            QCOMPARE(f.text("txtFf"), QStringLiteral("81"));
        }

        // Clicking the type that is already selected changes nothing.
        click(f.find<QRadioButton>(optionName(type)));
        QCOMPARE(f.host.recalcs, 1);
    }

    // Other windows select a type through the hidden list; a type that is
    // already selected is not switched again.
    void typeThroughHiddenList() {
        Fixture f;
        f.window->selectBoxType(kClosedBox);
        QVERIFY(f.find<QRadioButton>("boxtypeopt2")->isChecked());
        QCOMPARE(int(f.design.boxType), int(kClosedBox));
        QCOMPARE(f.host.recalcs, 1);
        QVERIFY(f.find<QPushButton>("cmdavstämförslag")->isHidden());
        f.window->selectBoxType(kClosedBox);
        QCOMPARE(f.host.recalcs, 1);
        f.window->selectBoxType(7);  // not a type: nothing
        QCOMPARE(int(f.design.boxType), int(kClosedBox));
        QCOMPARE(f.find<QComboBox>("combolådtyp")->currentIndex(), int(kClosedBox));
    }

    // A closed box shows its system Q in the tuning field with three
    // decimals, and closedQtc follows the field. Fs 22, Vas 257, Qts 0.36 in
    // 50 l (60 l acoustic) give Qtc 0.827.
    void closedBoxQtc() {
        Design d = sampleDesign();
        d.elemFs = 22;
        d.elemVas = 257;
        d.elemQts = 0.36f;
        d.boxVolume = 50;
        Fixture f(d);
        QVERIFY(f.show());
        // A tuning typed but not yet left is checked and kept before the
        // switch puts the Qtc into its field.
        typeInto(f.field("boxrestext"), QStringLiteral("45"));
        click(f.find<QRadioButton>("boxtypeopt2"));
        QCOMPARE(f.messages.texts(), QStringList());
        QCOMPARE(f.text("boxrestext"), QStringLiteral("0,827"));
        QCOMPARE(f.design.closedQtc, 0.827f);
        QCOMPARE(f.design.boxTuning, 45.0f);

        // A bigger box lowers the Qtc; the field and closedQtc follow.
        typeAndTab(f.field("boxvoltext"), QStringLiteral("100"));
        const double qtc = 0.36 * std::sqrt(1 + 257.0 / 120);
        QCOMPARE(f.text("boxrestext"), QString::fromStdString(formatPattern(qtc, "#.###")));
        QCOMPARE(f.design.closedQtc, number(f.text("boxrestext")));

        // Shown again, the field holds closedQtc as a plain number.
        f.window->hide();
        QVERIFY(f.show());
        QCOMPARE(f.text("boxrestext"), QString::fromStdString(plainText(f.design.closedQtc)));
        QCOMPARE(f.design.closedQtc, number(f.text("boxrestext")));
    }

    // Bandpass type 1 shows its rear chamber's system Q in the disabled
    // low-tuning field; type 2 gives the field back its tuning.
    void bandpass1SystemQ() {
        Fixture f;
        QVERIFY(f.show());
        click(f.find<QRadioButton>("boxtypeopt3"));
        const float expected = roundToPattern(float(0.4 * std::sqrt(1 + 100.0 / 60)), "#.###");
        QCOMPARE(f.design.rearQtc, expected);
        QCOMPARE(f.text("txtFr"), QString::fromStdString(plainText(expected)));
        QVERIFY(!f.field("txtFr")->isEnabled());
        QCOMPARE(f.design.rearTuning, 30.0f);

        click(f.find<QRadioButton>("boxtypeopt4"));
        QCOMPARE(f.text("txtFr"), QStringLiteral("30"));
        QVERIFY(f.field("txtFr")->isEnabled());
    }

    // The arrow keys step a tenth of the stored value and hold it to the
    // field's limits, then write it with "#.##". The design takes the held
    // limit, also 200 Hz high and 5 Hz low, which a typed value may not
    // reach, unless it would put the low tuning at or over the high one.
    void arrowSteps_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<float>("stored");
        QTest::addColumn<float>("other");  // the tied value, where there is one
        QTest::addColumn<bool>("up");
        QTest::addColumn<float>("after");
        const int reflex = kBassReflexBox, bp2 = kBandpass2Box;
        QTest::newRow("volume 1900 up")
            << reflex << "boxvoltext" << 1900.0f << 0.0f << true << 2000.0f;
        QTest::newRow("volume 100 down")
            << reflex << "boxvoltext" << 100.0f << 0.0f << false << 90.0f;
        QTest::newRow("volume 0 down") << reflex << "boxvoltext" << 0.0f << 0.0f << false << 0.0f;
        QTest::newRow("tuning 115 up")
            << reflex << "boxrestext" << 115.0f << 0.0f << true << 120.0f;
        QTest::newRow("rear volume 1900 up")
            << bp2 << "txtVr" << 1900.0f << 0.0f << true << 2000.0f;
        QTest::newRow("front volume 33,3 up") << bp2 << "txtVf" << 33.3f << 0.0f << true << 36.63f;
        QTest::newRow("low 70 under 75 up") << bp2 << "txtFr" << 70.0f << 75.0f << true << 74.0f;
        QTest::newRow("high 50 over 48 down") << bp2 << "txtFf" << 50.0f << 48.0f << false << 49.0f;
        QTest::newRow("high 190 up holds 200")
            << bp2 << "txtFf" << 190.0f << 40.0f << true << 200.0f;
        QTest::newRow("low 5,5 down holds 5") << bp2 << "txtFr" << 5.5f << 80.0f << false << 5.0f;
        QTest::newRow("low 4,5 under 5,4 down: 5 would reach the high")
            << bp2 << "txtFr" << 4.5f << 5.4f << false << 4.5f;
        QTest::newRow("tuning 5,5 down: 4,95 refused")
            << reflex << "boxrestext" << 5.5f << 0.0f << false << 5.5f;
    }
    void arrowSteps() {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(float, stored);
        QFETCH(float, other);
        QFETCH(bool, up);
        QFETCH(float, after);
        Fixture f;
        f.window->selectBoxType(type);
        float* value = nullptr;
        const QByteArray name = field.toUtf8();
        if (field == QStringLiteral("boxvoltext")) {
            value = &f.design.boxVolume;
        } else if (field == QStringLiteral("boxrestext")) {
            value = &f.design.boxTuning;
        } else if (field == QStringLiteral("txtVr")) {
            value = &f.design.rearVolume;
        } else if (field == QStringLiteral("txtVf")) {
            value = &f.design.frontVolume;
        } else if (field == QStringLiteral("txtFf")) {
            value = &f.design.frontTuning;
            f.design.rearTuning = other;
        } else {
            value = &f.design.rearTuning;
            f.design.frontTuning = other;
        }
        *value = stored;
        f.window->fillFromDesign();
        QVERIFY(f.show());
        QLineEdit* edit = f.field(name.constData());
        typeInto(edit, QStringLiteral("1234"));  // typed text is not where a step starts
        f.host.recalcs = 0;

        QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(*value, after);
        QCOMPARE(edit->text(), QString::fromStdString(formatPattern(after, "#.##")));
        QCOMPARE(f.host.recalcs, 1);

        // Leaving the field accepts what the step wrote.
        QTest::keyClick(edit, Qt::Key_Tab);
        drainEvents();
        QCOMPARE(f.messages.texts(), QStringList());
        QCOMPARE(*value, after);
    }

    // Up in the volume field at 1900 shows "2000" and Down from 0 keeps 0.
    void volumeStepTexts() {
        Fixture f;
        f.design.boxVolume = 1900;
        f.window->fillFromDesign();
        QVERIFY(f.show());
        QLineEdit* volume = f.field("boxvoltext");
        typeInto(volume, QStringLiteral("1900"));
        QTest::keyClick(volume, Qt::Key_Up);
        QCOMPARE(volume->text(), QStringLiteral("2000"));
        QTest::keyClick(volume, Qt::Key_Up);
        QCOMPARE(f.design.boxVolume, 2000.0f);
    }

    // "Låd-Q": a closed range from 2 to 16, and its own steps of one that
    // stop at exactly 15 and 3.
    void boxLossQ_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<float>("stored");
        QTest::newRow("16 refused") << "16"
                                    << "16 är ett orimligt värde!" << 7.0f;
        QTest::newRow("2 refused") << "2"
                                   << "2 är ett orimligt värde!" << 7.0f;
        QTest::newRow("3 accepted") << "3"
                                    << "" << 3.0f;
        QTest::newRow("15 accepted") << "15"
                                     << "" << 15.0f;
        QTest::newRow("not a number") << "x"
                                      << "x är inget tal!" << 7.0f;
    }
    void boxLossQ() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(float, stored);
        Fixture f;
        QVERIFY(f.show());
        QLineEdit* loss = f.field("boxlosstext");
        typeAndTab(loss, typed);
        QCOMPARE(f.design.boxLossQ, stored);
        if (message.isEmpty()) {
            QCOMPARE(f.messages.count(), 0);
            QCOMPARE(loss->text(), typed);
        } else {
            QCOMPARE(f.messages.texts(), QStringList{message});
            QCOMPARE(f.messages.last().title, QStringLiteral("Felmeddelande"));
            QCOMPARE(loss->text(), QStringLiteral("7"));
            QVERIFY(loss->hasFocus());
        }
    }

    void boxLossQSteps() {
        Fixture f;
        QVERIFY(f.show());
        QLineEdit* loss = f.field("boxlosstext");
        typeInto(loss, QStringLiteral("14"));
        f.host.recalcs = 0;
        QTest::keyClick(loss, Qt::Key_Up);
        QCOMPARE(loss->text(), QStringLiteral("15"));
        QCOMPARE(f.design.boxLossQ, 15.0f);
        QTest::keyClick(loss, Qt::Key_Up);
        QCOMPARE(loss->text(), QStringLiteral("15"));
        QCOMPARE(f.host.recalcs, 2);

        typeInto(loss, QStringLiteral("4"));
        QTest::keyClick(loss, Qt::Key_Down);
        QTest::keyClick(loss, Qt::Key_Down);
        QTest::keyClick(loss, Qt::Key_Down);
        QCOMPARE(loss->text(), QStringLiteral("3"));
        QCOMPARE(f.design.boxLossQ, 3.0f);

        // A typed, unchecked 20 stepped to 21 does not reach the design; the
        // check refuses it on leaving and puts back the stored 3.
        typeInto(loss, QStringLiteral("20"));
        QTest::keyClick(loss, Qt::Key_Up);
        QCOMPARE(f.design.boxLossQ, 3.0f);
        QTest::keyClick(loss, Qt::Key_Tab);
        drainEvents();
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("21 är ett orimligt värde!")});
        QCOMPARE(loss->text(), QStringLiteral("3"));
    }

    // A lone "?" shows the field's help without an icon and changes nothing.
    void helpTexts_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("volume") << "boxvoltext"
                                << "Lådvolym"
                                << "Här fyller du i önskad lådvolym i liter.\n\nTextens färg"
                                << "basreflexlåda.\n\nDu bör alltså ha röd text i detta fält.";
        QTest::newRow("tuning") << "boxrestext"
                                << "Avstämningsfrekvens"
                                << "Här fyller du i lådans avstämning i Hz.\n\nTextens färg"
                                << "rekommenderade avstämningsfrekvensen!\n";
        QTest::newRow("box Q") << "boxlosstext"
                               << "Låd-Q"
                               << "Här fyller du i lådans Q-värde.\n\nMer dämpmaterial"
                               << "motsvarar Q-värde 15.\nNormalt anses vara ett Q-värde runt 7.";
    }
    void helpTexts() {
        QFETCH(QString, field);
        QFETCH(QString, title);
        QFETCH(QString, start);
        QFETCH(QString, end);
        Fixture f;
        QVERIFY(f.show());
        const QByteArray name = field.toUtf8();
        QLineEdit* edit = f.field(name.constData());
        const QString before = edit->text();
        const Design designBefore = f.design;
        typeInto(edit, QStringLiteral("?"));
        f.host.recalcs = 0;
        QTest::keyClick(edit, Qt::Key_Tab);
        drainEvents();
        QCOMPARE(f.messages.count(), 1);
        const FakeMessages::Call& call = f.messages.last();
        QVERIFY(call.kind == FakeMessages::Kind::Inform);
        QVERIFY(call.icon == MessageIcon::None);
        QCOMPARE(call.title, title);
        QVERIFY2(call.text.startsWith(start), qPrintable(call.text));
        QVERIFY2(call.text.endsWith(end), qPrintable(call.text));
        QCOMPARE(edit->text(), before);
        QCOMPARE(f.design.boxVolume, designBefore.boxVolume);
        QCOMPARE(f.design.boxTuning, designBefore.boxTuning);
        QCOMPARE(f.design.boxLossQ, designBefore.boxLossQ);
        QCOMPARE(f.host.recalcs, 0);
    }

    // After each recalculation of a bass reflex box the tuning field turns
    // light red outside (0.92 × F, 1.08 × F), F = 30 Hz here, the borders
    // included; the volume field outside Sd / 20 … Vas (25 … 100 l).
    void colourWarnings_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("tuning 0.92 F") << "boxrestext"
                                       << "27,6" << kLightRed;
        QTest::newRow("tuning just inside low") << "boxrestext"
                                                << "27,7" << kBlackText;
        QTest::newRow("tuning F") << "boxrestext"
                                  << "30" << kBlackText;
        QTest::newRow("tuning just inside high") << "boxrestext"
                                                 << "32,3" << kBlackText;
        QTest::newRow("tuning 1.08 F") << "boxrestext"
                                       << "32,4" << kLightRed;
        QTest::newRow("volume above Vas") << "boxvoltext"
                                          << "101" << kLightRed;
        QTest::newRow("volume Vas") << "boxvoltext"
                                    << "100" << kBlackText;
        QTest::newRow("volume Sd / 20") << "boxvoltext"
                                        << "25" << kBlackText;
        QTest::newRow("volume below Sd / 20") << "boxvoltext"
                                              << "24,9" << kLightRed;
    }
    void colourWarnings() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QColor, colour);
        Fixture f;
        QVERIFY(f.show());
        // Start from the other colour, so the recalculation must set it.
        const QByteArray name = field.toUtf8();
        QLineEdit* edit = f.field(name.constData());
        QPalette p = edit->palette();
        p.setColor(QPalette::Active, QPalette::Text, colour == kLightRed ? kBlackText : kLightRed);
        edit->setPalette(p);

        typeInto(edit, typed);
        f.host.recalcs = 0;
        QTest::keyClick(edit, Qt::Key_Tab);
        drainEvents();
        QCOMPARE(f.host.recalcs, 1);
        QCOMPARE(textColour(edit), colour);
    }

    // The colours stay as they were for the other box types.
    void coloursKeptForOtherTypes() {
        Fixture f;
        QVERIFY(f.show());
        typeAndTab(f.field("boxrestext"), QStringLiteral("40"));
        QCOMPARE(textColour(f.field("boxrestext")), kLightRed);
        click(f.find<QRadioButton>("boxtypeopt3"));
        typeAndTab(f.field("txtVr"), QStringLiteral("70"));
        QCOMPARE(f.design.rearVolume, 70.0f);
        QCOMPARE(textColour(f.field("boxrestext")), kLightRed);
    }

    // "Avstämningsförslag...": F = Fs × (Vas / V)^0.32, 30 Hz for 100 l and
    // 37,4 Hz for 50 l; Yes takes it, No leaves everything.
    void tuningSuggestion_data() {
        QTest::addColumn<float>("volume");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("offered");
        QTest::newRow("100 l, yes") << 100.0f << true << "30";
        QTest::newRow("50 l, yes") << 50.0f << true << "37,4";
        QTest::newRow("50 l, no") << 50.0f << false << "37,4";
    }
    void tuningSuggestion() {
        QFETCH(float, volume);
        QFETCH(bool, yes);
        QFETCH(QString, offered);
        Fixture f;
        f.design.calcDirect = kFalse;
        f.design.boxVolume = volume;
        f.design.boxTuning = 45;
        f.window->fillFromDesign();
        QVERIFY(f.show());
        f.messages.answerAsk(yes);
        click(f.find<QPushButton>("cmdavstämförslag"));
        QCOMPARE(f.messages.count(), 1);
        const FakeMessages::Call& call = f.messages.last();
        QVERIFY(call.kind == FakeMessages::Kind::Ask);
        QCOMPARE(call.title, QStringLiteral("Förslag"));
        QVERIFY(call.icon == MessageIcon::Information);
        QCOMPARE(call.text, QStringLiteral("Avstämningsfrekvensen bör ligga runt ") + offered +
                                QStringLiteral(" Hz\r\nVill du använda denna avstämning?"));
        if (yes) {
            QCOMPARE(f.text("boxrestext"), offered);
            QCOMPARE(f.design.boxTuning, number(offered));
            QCOMPARE(f.host.recalcs, 1);
        } else {
            QCOMPARE(f.text("boxrestext"), QStringLiteral("45"));
            QCOMPARE(f.design.boxTuning, 45.0f);
            QCOMPARE(f.host.recalcs, 0);
        }
    }

    // No volume: nothing to suggest, nothing shown. A suggestion the tuning
    // field would refuse is answered with the field's own message.
    void tuningSuggestionLimits() {
        Fixture f;
        QVERIFY(f.show());
        typeAndTab(f.field("boxvoltext"), QStringLiteral("0"));
        QCOMPARE(f.design.boxVolume, 0.0f);
        click(f.find<QPushButton>("cmdavstämförslag"));
        QCOMPARE(f.messages.count(), 0);

        // Vas 100 l in 0,5 l: 30 × 200^0.32, above the field's 121 Hz.
        typeAndTab(f.field("boxvoltext"), QStringLiteral("0,5"));
        f.messages.answerAsk(true);
        click(f.find<QPushButton>("cmdavstämförslag"));
        QCOMPARE(f.messages.count(), 2);
        const QString offered =
            QString::fromStdString(formatPattern(30 * std::pow(200.0, 0.32), "#.#"));
        QVERIFY(number(offered) > 121);
        QCOMPARE(f.messages.last().text, offered + QStringLiteral(" är ett orimligt värde!"));
        QCOMPARE(f.design.boxTuning, 30.0f);
        QCOMPARE(f.text("boxrestext"), QStringLiteral("30"));
    }

    // "Isobarik" counts element pairs, recalculates and then renews the
    // diagram title.
    void isobaric() {
        Fixture f;
        f.design.calcDirect = kFalse;
        QVERIFY(f.show());
        auto* check = f.find<QCheckBox>("Check1");
        click(check);
        QCOMPARE(f.design.isobaric, kTrue);
        QCOMPARE(f.label("lblstpar"), QStringLiteral("par"));
        QCOMPARE(f.host.calls,
                 (QStringList{QStringLiteral("recalculate"), QStringLiteral("title")}));
        click(check);
        QCOMPARE(f.design.isobaric, kFalse);
        QCOMPARE(f.label("lblstpar"), QStringLiteral("st"));
        QCOMPARE(f.host.calls.size(), 4);
    }

    // Choosing a count in the list sets elemCount and recalculates, whatever
    // calcDirect says.
    void elementCount() {
        Fixture f;
        f.design.calcDirect = kFalse;
        QVERIFY(f.show());
        auto* list = f.find<QComboBox>("comboantelem");
        QCOMPARE(list->count(), 9);
        QCOMPARE(list->itemText(0), QStringLiteral("1"));
        QCOMPARE(list->itemText(8), QStringLiteral("9"));
        QCOMPARE(list->currentText(), QStringLiteral("1"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        drainEvents();
        QCOMPARE(int(f.design.elemCount), 3);
        QCOMPARE(list->currentText(), QStringLiteral("3"));
        QCOMPARE(f.host.recalcs, 2);
    }

    // Writing the fields from the design: texts, isobaric box and caption,
    // the count; an out-of-range count leaves the list without a selection.
    void fillFromDesign() {
        Fixture f;
        f.design.boxVolume = 42.5f;
        f.design.boxTuning = 35;
        f.design.rearVolume = 11;
        f.design.frontVolume = 12;
        f.design.frontTuning = 90;
        f.design.rearTuning = 41;
        f.design.isobaric = kTrue;
        f.design.elemCount = 4;
        f.window->fillFromDesign();
        QCOMPARE(f.text("boxvoltext"), QStringLiteral("42,5"));
        QCOMPARE(f.text("boxrestext"), QStringLiteral("35"));
        QCOMPARE(f.text("txtVr"), QStringLiteral("11"));
        QCOMPARE(f.text("txtVf"), QStringLiteral("12"));
        QCOMPARE(f.text("txtFf"), QStringLiteral("90"));
        QCOMPARE(f.text("txtFr"), QStringLiteral("41"));
        QVERIFY(f.find<QCheckBox>("Check1")->isChecked());
        QCOMPARE(f.label("lblstpar"), QStringLiteral("par"));
        QCOMPARE(f.find<QComboBox>("comboantelem")->currentText(), QStringLiteral("4"));
        QCOMPARE(f.host.recalcs, 0);

        f.design.elemCount = 0;
        f.window->fillFromDesign();
        QVERIFY(!f.window->hasCountSelection());
    }

    // Enter moves on (and in a closed box keeps the focus in the volume
    // field, taking the number at once).
    void enterMovesOn() {
        Fixture f;
        QVERIFY(f.show());
        QLineEdit* volume = f.field("boxvoltext");
        typeInto(volume, QStringLiteral("80"));
        QTest::keyClick(volume, Qt::Key_Return);
        QVERIFY(f.field("boxrestext")->hasFocus());
        QCOMPARE(f.design.boxVolume, 80.0f);
        QTest::keyClick(f.field("boxrestext"), Qt::Key_Return);
        QVERIFY(f.field("boxlosstext")->hasFocus());
        QTest::keyClick(f.field("boxlosstext"), Qt::Key_Return);
        QVERIFY(volume->hasFocus());

        click(f.find<QRadioButton>("boxtypeopt3"));
        typeInto(f.field("txtFf"), QStringLiteral("85"));
        QTest::keyClick(f.field("txtFf"), Qt::Key_Return);
        QVERIFY(f.field("txtVr")->hasFocus());  // the low field is disabled
        click(f.find<QRadioButton>("boxtypeopt4"));
        typeInto(f.field("txtFf"), QStringLiteral("86"));
        QTest::keyClick(f.field("txtFf"), Qt::Key_Return);
        QVERIFY(f.field("txtFr")->hasFocus());
        QCOMPARE(f.design.frontTuning, 86.0f);
        QCOMPARE(f.messages.count(), 0);
    }

    void enterInClosedBox() {
        Fixture f;
        f.design.calcDirect = kTrue;
        QVERIFY(f.show());
        click(f.find<QRadioButton>("boxtypeopt2"));
        const QString qtcBefore = f.text("boxrestext");
        QLineEdit* volume = f.field("boxvoltext");
        typeInto(volume, QStringLiteral("150"));
        f.host.recalcs = 0;
        QTest::keyClick(volume, Qt::Key_Return);
        QVERIFY(volume->hasFocus());
        QCOMPARE(f.design.boxVolume, 150.0f);
        QCOMPARE(f.host.recalcs, 1);
        QVERIFY(f.text("boxrestext") != qtcBefore);  // recalculated with 150 l

        // A value the field refuses is not taken at once; leaving it then
        // shows the message and puts back the stored 150.
        typeInto(volume, QStringLiteral("5000"));
        QTest::keyClick(volume, Qt::Key_Return);
        QCOMPARE(f.design.boxVolume, 150.0f);
        QCOMPARE(f.messages.count(), 0);
        QTest::keyClick(volume, Qt::Key_Tab);
        drainEvents();
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("5000 är ett orimligt värde!")});
        QCOMPARE(volume->text(), QStringLiteral("150"));
        QCOMPARE(f.design.boxVolume, 150.0f);
    }

    // The high and low tunings limit each other through their texts.
    void tuningsLimitEachOther() {
        Fixture f;
        f.window->selectBoxType(kBandpass2Box);
        QVERIFY(f.show());
        typeAndTab(f.field("txtFr"), QStringLiteral("80"));  // U is the high tuning, 80
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("80 är ett orimligt värde!")});
        QCOMPARE(f.design.rearTuning, 30.0f);
        f.messages.clear();
        typeAndTab(f.field("txtFf"), QStringLiteral("30"));  // L is the low tuning, 30
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("30 är ett orimligt värde!")});
        QCOMPARE(f.design.frontTuning, 80.0f);
    }

    // Bandpass type 2 keeps its low tuning below its high tuning, also
    // where each field's limit, the other tuning rounded, would let it pass:
    // a value is refused when the other field would then refuse its own
    // tuning. Whatever was typed, both fields can be left again and the
    // window closes at the first try.
    void typedTuningsStayInOrder_data() {
        QTest::addColumn<float>("low");
        QTest::addColumn<float>("high");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("low 79,6 under high 80") << 30.0f << 80.0f << "txtFr"
                                                << "79,6" << false;
        QTest::newRow("low 79,4 under high 80") << 30.0f << 80.0f << "txtFr"
                                                << "79,4" << true;
        QTest::newRow("low 80,8 over high 80,6") << 30.0f << 80.6f << "txtFr"
                                                 << "80,8" << false;
        QTest::newRow("low 80,4 under high 80,6") << 30.0f << 80.6f << "txtFr"
                                                  << "80,4" << true;
        QTest::newRow("high 30,4 over low 30") << 30.0f << 80.0f << "txtFf"
                                               << "30,4" << false;
        QTest::newRow("high 30,6 over low 30") << 30.0f << 80.0f << "txtFf"
                                               << "30,6" << true;
        QTest::newRow("high 0 under low 30") << 30.0f << 80.0f << "txtFf"
                                             << "0" << false;
    }
    void typedTuningsStayInOrder() {
        QFETCH(float, low);
        QFETCH(float, high);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Fixture f;
        f.window->selectBoxType(kBandpass2Box);
        f.design.rearTuning = low;
        f.design.frontTuning = high;
        f.window->fillFromDesign();
        QVERIFY(f.show());
        const QByteArray name = field.toUtf8();
        QLineEdit* edit = f.field(name.constData());
        const float before = number(edit->text());
        typeAndTab(edit, typed);
        if (accepted) {
            QCOMPARE(f.messages.texts(), QStringList());
            QCOMPARE(number(edit->text()), number(typed));
        } else {
            QCOMPARE(f.messages.texts(),
                     QStringList{typed + QStringLiteral(" är ett orimligt värde!")});
            QCOMPARE(number(edit->text()), before);
        }
        QVERIFY2(
            f.design.rearTuning < f.design.frontTuning,
            qPrintable(QStringLiteral("%1 %2").arg(f.design.rearTuning).arg(f.design.frontTuning)));

        // Into each tuning field and out again: nothing is refused.
        f.messages.clear();
        typeAndTab(f.field("txtFf"), f.text("txtFf"));
        typeAndTab(f.field("txtFr"), f.text("txtFr"));
        typeInto(f.field("txtFf"), f.text("txtFf"));
        QVERIFY(f.window->close());
        QCOMPARE(f.messages.texts(), QStringList());
    }

    // A stored value its field's check would refuse (a file written by
    // another program, a tuning pair from an older version) is never
    // refused when the field is left with it: the window always closes.
    void storedValuesNeverTrapTheWindow_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("low");  // the low tuning beside a high one
        QTest::newRow("volume 3000") << int(kBassReflexBox) << "boxvoltext" << 3000.0f << 30.0f;
        QTest::newRow("tuning 150") << int(kBassReflexBox) << "boxrestext" << 150.0f << 30.0f;
        QTest::newRow("box Q 20") << int(kBassReflexBox) << "boxlosstext" << 20.0f << 30.0f;
        QTest::newRow("high 80 over low 79,6") << int(kBandpass2Box) << "txtFf" << 80.0f << 79.6f;
        QTest::newRow("high 250") << int(kBandpass2Box) << "txtFf" << 250.0f << 30.0f;
        QTest::newRow("low 3") << int(kBandpass2Box) << "txtFr" << 3.0f << 0.0f;
    }
    void storedValuesNeverTrapTheWindow() {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(float, value);
        QFETCH(float, low);
        Fixture f;
        f.window->selectBoxType(type);
        f.design.rearTuning = low;
        if (field == QStringLiteral("boxvoltext")) {
            f.design.boxVolume = value;
        } else if (field == QStringLiteral("boxrestext")) {
            f.design.boxTuning = value;
        } else if (field == QStringLiteral("boxlosstext")) {
            f.design.boxLossQ = value;
        } else if (field == QStringLiteral("txtFf")) {
            f.design.frontTuning = value;
        } else {
            f.design.rearTuning = value;
        }
        f.window->fillFromDesign();
        QVERIFY(f.show());
        const QByteArray name = field.toUtf8();
        QLineEdit* edit = f.field(name.constData());
        typeAndTab(edit, edit->text());
        QCOMPARE(f.messages.texts(), QStringList());
        typeInto(edit, edit->text());
        QVERIFY(f.window->close());
        QCOMPARE(f.messages.texts(), QStringList());

        // A new value out of range is still refused, and the stored one
        // comes back; closing then works at the second try.
        QVERIFY(f.show());
        typeInto(edit, QStringLiteral("99999"));
        QVERIFY(!f.window->close());
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("99999 är ett orimligt värde!")});
        QCOMPARE(number(edit->text()), value);
        QVERIFY(f.window->close());
    }

    // Tunings set while the box was type 1 are put in order when it becomes
    // type 2: the low tuning goes one hertz under the high one.
    void switchingToBandpass2OrdersTheTunings() {
        Fixture f;
        QVERIFY(f.show());
        click(f.find<QRadioButton>("boxtypeopt3"));
        typeAndTab(f.field("txtFf"), QStringLiteral("25"));
        QCOMPARE(f.design.frontTuning, 25.0f);
        QCOMPARE(f.design.rearTuning, 30.0f);
        click(f.find<QRadioButton>("boxtypeopt4"));
        QCOMPARE(f.design.rearTuning, 24.0f);
        QCOMPARE(f.text("txtFr"), QStringLiteral("24"));
        QCOMPARE(f.text("txtFf"), QStringLiteral("25"));
        typeAndTab(f.field("txtFr"), f.text("txtFr"));
        typeAndTab(f.field("txtFf"), f.text("txtFf"));
        QCOMPARE(f.messages.texts(), QStringList());
    }

    // Links: every box tool is there; a link recalculates, hides this window
    // and opens the target. "Låda" does nothing.
    void links() {
        Fixture f;
        f.host.openable = {WindowId::QCorrection, WindowId::ElementData};
        QVERIFY(f.show());
        for (const char* link : {"gåtilllåda", "gåtillbasreflexrör", "gåtillqvärde",
                                 "gåtillelementdata", "gåtilllådförslag"}) {
            QVERIFY2(f.find<QLabel>(link)->isEnabled(), link);
        }

        click(f.find<QLabel>("gåtilllåda"));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.host.recalcs, 0);
        QVERIFY(f.host.opened.isEmpty());

        // A value typed but not yet left is taken before the window goes.
        typeInto(f.field("boxvoltext"), QStringLiteral("77"));
        click(f.find<QLabel>("gåtilllådförslag"));
        QCOMPARE(f.design.boxVolume, 77.0f);
        QVERIFY(!f.window->isVisible());
        // The target opens once this window's modal loop has ended.
        QTRY_VERIFY(f.host.opened == QList<WindowId>{WindowId::Suggestion});
        QVERIFY(f.host.windowHiddenWhenOpened);
        QVERIFY(f.host.recalcs >= 1);
    }

    void portLinkFollowsType() {
        Fixture f;
        f.host.openable = {WindowId::Port, WindowId::TwoPort};
        QVERIFY(f.show());
        QVERIFY(f.find<QLabel>("gåtillbasreflexrör")->isEnabled());
        click(f.find<QRadioButton>("boxtypeopt2"));
        QVERIFY(!f.find<QLabel>("gåtillbasreflexrör")->isEnabled());
        click(f.find<QRadioButton>("boxtypeopt4"));
        click(f.find<QLabel>("gåtillbasreflexrör"));
        QTRY_VERIFY(f.host.opened == QList<WindowId>{WindowId::TwoPort});
        QVERIFY(f.host.windowHiddenWhenOpened);
    }

    // "OK" recalculates and hides; "&Beräkna" is enabled only without
    // calcDirect and recalculates; "&Hjälp" shows topic 8; the close box
    // takes the typed value, recalculates and only hides the window.
    void buttonsAndClosing() {
        Fixture f;
        f.design.calcDirect = kFalse;
        QVERIFY(f.show());
        auto* calculate = f.find<QPushButton>("Command2");
        QVERIFY(calculate->isEnabled());
        QCOMPARE(calculate->text(), QStringLiteral("&Beräkna"));
        typeInto(f.field("boxrestext"), QStringLiteral("31"));
        click(calculate);
        QCOMPARE(f.design.boxTuning, 31.0f);
        QCOMPARE(f.host.recalcs, 1);
        QVERIFY(f.host.last.summary);  // computed with the typed tuning
        QVERIFY2(f.host.last.summary->text.ends_with("(31 Hz)"), f.host.last.summary->text.c_str());

        click(f.find<QPushButton>("Command3"));
        QCOMPARE(f.host.helpTopics, QList<HelpTopic>{HelpTopic::BoxParameters});

        typeInto(f.field("boxvoltext"), QStringLiteral("66"));
        QVERIFY(f.window->close());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.design.boxVolume, 66.0f);
        QCOMPARE(f.host.recalcs, 2);

        f.design.calcDirect = kTrue;
        f.design.boxVolume = 70;
        QVERIFY(f.show());
        QVERIFY(!calculate->isEnabled());
        QCOMPARE(f.text("boxvoltext"), QStringLiteral("70"));  // rewritten when shown
        f.design.calcDirect = kFalse;
        f.host.recalcs = 0;
        click(f.find<QPushButton>("Command1"));
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.host.recalcs, 1);
    }

    // Closing with a refused text keeps the window open, with the message.
    void closingWithARefusedValue() {
        Fixture f;
        QVERIFY(f.show());
        typeInto(f.field("boxvoltext"), QStringLiteral("abc"));
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("abc är inget tal!")});
        QCOMPARE(f.text("boxvoltext"), QStringLiteral("100"));
        QVERIFY(f.window->close());
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(BoxWindowTest)
#include "boxwindow_test.moc"
