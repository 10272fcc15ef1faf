// The box dimension window, driven as a person would: choose a kind, type
// volumes and measures, press Enter and Tab, choose in the lists, press
// "Beräkna mått" and "Tillbaka", and look at the totals, the solved measure,
// the boards and the messages.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "boxtools/boxpictures.h"
#include "construction/boxdimensionswindow.h"
#include "construction/registration.h"
#include "core/numbertext.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/diagramview.h"

using namespace kavelo;

namespace {

// The exact text, carriage return included, that failures expects as the only message when a
// calculation is refused.
const QString kCannotShow = QStringLiteral(
    "Kan inte visa resultat eftersom ett eller flera värden är fel.\r"
    "Se till att alla värden är korrekt ifyllda och försök igen!");

/// The window as the program builds it, over a design of the test's own.
struct Fixture : Controls<BoxDimensionsWindow> {
    // Registers the construction windows with the host's registry and builds this window through
    // it by id, as the program does; created owns the window and window is set to the same object.
    explicit Fixture(Design d = {}) : host(std::move(d)) {
        registerConstructionWindows(host.registry());
        created = host.create<BoxDimensionsWindow>(WindowId::BoxDimensions);
        window = created.get();
    }

    // The current page of the sidor stack, either the input page or a result panel, which is how
    // the tests tell whether a calculation was shown.
    QWidget* page() const { return find<QStackedWidget>("sidor")->currentWidget(); }

    TestHost host;
    // Bound to the host in its declaration, so host must stay declared before this member for it
    // to be constructed first.
    FakeMessages& messages = host.messages();
    // Owns the window for the fixture's lifetime; declared after host, so it is destroyed before
    // the host that created it.
    std::unique_ptr<BoxDimensionsWindow> created;
};

// Builds a QStringList from narrow literals, reading each as UTF-8 so names such as
// txtrörantal_bp1 arrive intact.
QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list) {
        out << QString::fromUtf8(name);
    }
    return out;
}

// QPixmap has no equality operator, so pictures are compared as images.
QImage imageOf(const QLabel* label) {
    return label->pixmap().toImage();
}

}  // namespace

class BoxDimensionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Numbers are typed and shown with a decimal comma, as in 1,5 and 50,9.
    void initTestCase() { useSwedishLocale(); }

    void startsClosedWithHeightSolvedAndNineteenMillimetres() {
        Fixture f;
        QVERIFY(f.show());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Lådmått"));
        QVERIFY(f.find<QRadioButton>("optlåda0")->isChecked());
        QCOMPARE(f.find<QStackedWidget>("Framelåda")->currentIndex(), 0);
        QCOMPARE(f.page(), f.find<QWidget>("inmatning"));
        QVERIFY(!f.field("txthöjd")->isEnabled());
        QVERIFY(f.field("txtbredd")->isEnabled());
        QVERIFY(f.field("txtdjup")->isEnabled());
        for (const char* name : {"combotjocklek", "combotjocklek8"}) {
            auto* list = f.find<QComboBox>(name);
            QStringList entries;
            for (int i = 0; i < list->count(); ++i) {
                entries << list->itemText(i);
            }
            QCOMPARE(entries.join(QLatin1Char(' ')), QStringLiteral("9 12 16 18 19 21 22 38 44"));
            QCOMPARE(list->currentText(), QStringLiteral("19"));
        }
        // 50 l over 300 x 300.
        QCOMPARE(f.label("lbltotalvolym"), QStringLiteral("50"));
        // Height is the solved measure: 50 000 000 mm³ / (300 × 300 mm²) = 555.6, shown rounded as
        // 556, and its field is disabled because it is a result.
        QCOMPARE(f.text("txthöjd"), QStringLiteral("556"));
    }

    // The closed example typed in: total 53, height 589, and its boards.
    void closedBoxToTheBoards() {
        Fixture f;
        QVERIFY(f.show());
        typeInto(f.field("txtnettovolym_sluten"), QStringLiteral("50"));
        // Enter moves focus along the fields: from the volume to the element count, from the count
        // to the element volume, and from there to Beräkna mått.
        QTest::keyClick(f.field("txtnettovolym_sluten"), Qt::Key_Return);
        auto* count = f.find<QComboBox>("comboantalelem_sluten");
        QVERIFY(count->hasFocus());
        choose(count, QStringLiteral("2"));
        QTest::keyClick(count, Qt::Key_Return);
        QVERIFY(f.field("txtelementvol_sluten")->hasFocus());
        QTest::keyClicks(f.field("txtelementvol_sluten"), QStringLiteral("1,5"));
        // Two elements of 1,5 l add 3 l to the net 50, giving 53; the height becomes 53 000 000 /
        // 90 000 = 588.9, rounded to 589.
        QCOMPARE(f.label("lbltotalvolym"), QStringLiteral("53"));
        QCOMPARE(f.text("txthöjd"), QStringLiteral("589"));
        QTest::keyClick(f.field("txtelementvol_sluten"), Qt::Key_Return);
        QVERIFY(f.find<QPushButton>("Command3")->hasFocus());

        // Enter on "Beräkna mått" presses it.
        QTest::keyClick(f.find<QPushButton>("Command3"), Qt::Key_Return);
        QCOMPARE(f.page(), f.find<QWidget>("panel_resultat"));
        QCOMPARE(f.label("lbllådtyp"), QStringLiteral("Sluten låda"));
        QCOMPARE(f.label("lblmaterialtjocklek"), QStringLiteral("19 mm materialtjocklek"));
        // Boards add two 19 mm thicknesses where they cover the inside: 589 + 38 = 627 and 300 +
        // 38 = 338, while the 300 × 300 board keeps the inner size.
        QCOMPARE(f.label("lblsluten0"), QStringLiteral("627 x 338"));
        QCOMPARE(f.label("lblsluten1"), QStringLiteral("627 x 300"));
        QCOMPARE(f.label("lblsluten2"), QStringLiteral("300 x 300"));
        QCOMPARE(f.label("panel_mått"), QStringLiteral("Utvändiga mått: 627 x 338 x 338 mm."));
        // Only the closed drawing is visible, and no message appeared along the way.
        QVERIFY(f.find<DiagramView>("bild_sluten")->isVisible());
        QVERIFY(!f.find<DiagramView>("bild_bandpass")->isVisible());
        QVERIFY(!f.find<QLabel>("lblmått_bp")->isVisible());
        QVERIFY(!f.messages.texts().size());

        // Command6 returns from the result panel to the input page.
        click(f.find<QPushButton>("Command6"));
        QCOMPARE(f.page(), f.find<QWidget>("inmatning"));
    }

    // Choosing a kind brings its frame and the right measure frame to the
    // front, hides the result panel and calculates the kind.
    void kindSwitch_data() {
        // Columns: the kind's option, the frame index expected in Framelåda (also compared with
        // the BoxKind value), the measure frame's name, and the label and text of the kind's
        // total.
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("measureFrame");
        QTest::addColumn<QString>("totalLabel");
        QTest::addColumn<QString>("total");
        QTest::newRow("Basreflex") << "optlåda1" << 1 << "frame_mått"
                                   << "lbltotalvolym_reflex"
                                   << "50,9";
        QTest::newRow("Bandpass") << "optlåda2" << 2 << "frame_mått"
                                  << "lbltotalvolym_bp2"
                                  << "50,9";
        QTest::newRow("Åttahörning") << "optlåda3" << 3 << "frame_mått8"
                                     << "lbltotalvolym_8"
                                     << "50,9";
    }
    void kindSwitch() {
        QFETCH(QString, option);
        QFETCH(int, frame);
        QFETCH(QString, measureFrame);
        QFETCH(QString, totalLabel);
        QFETCH(QString, total);
        Fixture f;
        QVERIFY(f.show());
        // The result panel is brought up first so the switch can be seen to hide it again.
        click(f.find<QPushButton>("Command3"));
        QCOMPARE(f.page(), f.find<QWidget>("panel_resultat"));

        click(f.find<QRadioButton>(option.toUtf8().constData()));
        QCOMPARE(f.page(), f.find<QWidget>("inmatning"));
        QCOMPARE(f.find<QStackedWidget>("Framelåda")->currentIndex(), frame);
        QCOMPARE(f.find<QStackedWidget>("måttramar")->currentWidget()->objectName(), measureFrame);
        QCOMPARE(f.label(totalLabel.toUtf8().constData()), total);
        QCOMPARE(f.window->kind(), static_cast<BoxKind>(frame));
    }

    // A click on the kind already chosen keeps it chosen (the checked
    // measure option in the frame beside must not unsettle the kinds).
    void chosenKindStaysChosen() {
        // Each option is clicked twice in a row; afterwards it alone of the four may be checked.
        Fixture f;
        QVERIFY(f.show());
        for (const char* option : {"optlåda0", "optlåda1", "optlåda2", "optlåda3"}) {
            click(f.find<QRadioButton>(option));
            click(f.find<QRadioButton>(option));
            for (const char* other : {"optlåda0", "optlåda1", "optlåda2", "optlåda3"}) {
                QCOMPARE(f.find<QRadioButton>(other)->isChecked(), qstrcmp(other, option) == 0);
            }
        }
    }

    // The window keeps its size from the opening through every kind's boards
    // and back: it does not shrink when the first boards are shown.
    void keepsItsSizeThroughTheBoards() {
        Fixture f;
        QVERIFY(f.show());
        const QSize opened = f.window->size();
        // Each kind with its own calculate button; the size is compared after the switch and again
        // after the boards are shown.
        const std::pair<const char*, const char*> kinds[] = {{"optlåda0", "Command3"},
                                                             {"optlåda1", "Command5"},
                                                             {"optlåda2", "Command4"},
                                                             {"optlåda3", "Command7"}};
        for (const auto& [option, calculate] : kinds) {
            click(f.find<QRadioButton>(option));
            QCOMPARE(f.window->size(), opened);
            click(f.find<QPushButton>(calculate));
            QVERIFY(f.page() != f.find<QWidget>("inmatning"));
            QCOMPARE(f.window->size(), opened);
        }
    }

    // Choosing the solved measure disables its field, and Enter skips it.
    void solvedMeasureChoice() {
        Fixture f;
        QVERIFY(f.show());
        click(f.find<QRadioButton>("optbredd"));
        QVERIFY(!f.field("txtbredd")->isEnabled());
        QVERIFY(f.field("txtdjup")->isEnabled());
        QVERIFY(f.field("txthöjd")->isEnabled());
        typeInto(f.field("txtdjup"), QStringLiteral("250"));
        // Enter from depth goes on to height, and Enter from height wraps back to depth, skipping
        // the disabled width field.
        QTest::keyClick(f.field("txtdjup"), Qt::Key_Return);
        QVERIFY(f.field("txthöjd")->hasFocus());
        QTest::keyClicks(f.field("txthöjd"), QStringLiteral("400"));
        QCOMPARE(f.text("txtbredd"), QStringLiteral("500"));  // 50 l / (250 x 400)
        QTest::keyClick(f.field("txthöjd"), Qt::Key_Return);
        QVERIFY(f.field("txtdjup")->hasFocus());

        // With depth solved and height still 400, a width of 250 gives depth 50 000 000 / (250 ×
        // 400) = 500.
        click(f.find<QRadioButton>("optdjup"));
        QVERIFY(f.field("txtbredd")->isEnabled());
        QVERIFY(!f.field("txtdjup")->isEnabled());
        typeInto(f.field("txtbredd"), QStringLiteral("250"));
        QCOMPARE(f.text("txtdjup"), QStringLiteral("500"));
        QTest::keyClick(f.field("txtbredd"), Qt::Key_Return);
        QVERIFY(f.field("txthöjd")->hasFocus());
    }

    // The bandpass example: W 278, outside width 335, rear chamber 167 mm.
    void bandpassExample() {
        Fixture f;
        QVERIFY(f.show());
        click(f.find<QRadioButton>("optlåda2"));
        click(f.find<QRadioButton>("optbredd"));
        // Width is solved from both chambers together: 30 + 20 = 50 l with no ports, so 50 000 000
        // / (600 × 300) = 277.8, shown as 278.
        typeInto(f.field("txthöjd"), QStringLiteral("600"));
        typeInto(f.field("txtnettovolym_bp1"), QStringLiteral("30"));
        typeInto(f.field("txtrörantal_bp1"), QStringLiteral("0"));
        typeInto(f.field("txtnettovolym_bp2"), QStringLiteral("20"));
        typeInto(f.field("txtrörantal_bp2"), QStringLiteral("0"));
        QCOMPARE(f.label("lbltotalvolym_bp1"), QStringLiteral("30"));
        QCOMPARE(f.label("lbltotalvolym_bp2"), QStringLiteral("20"));
        QCOMPARE(f.text("txtbredd"), QStringLiteral("278"));
        // The section picture must be the type 1 bandpass drawing at the window's pixel ratio.
        QCOMPARE(imageOf(f.find<QLabel>("imgbandpass")),
                 boxSectionPixmap(kBandpass1Box, f.window->devicePixelRatioF()).toImage());

        click(f.find<QPushButton>("Command4"));
        QCOMPARE(f.label("lbllådtyp"), QStringLiteral("Bandpasslåda"));
        // 167 mm agrees with the rear volume's share of the inner width: 278 × 30 / 50 = 166.8.
        QCOMPARE(f.label("lblmått_bp"), QStringLiteral("167 mm"));
        QVERIFY(f.find<QLabel>("lblmått2_bp")->isVisible());
        QCOMPARE(f.label("lblbandpass0"), QStringLiteral("638 x 335"));
        QCOMPARE(f.label("lblbandpass3"), QStringLiteral("600 x 300"));
        // Outside width 335 = 278 + 3 × 19, three board thicknesses across; 638 = 600 + 38 and 338
        // = 300 + 38.
        QCOMPARE(f.label("panel_mått"), QStringLiteral("Utvändiga mått: 638 x 335 x 338 mm."));

        // 22 mm boards: at once 6 mm more each way, and 9 mm more across the
        // bandpass.
        click(f.find<QPushButton>("Command6"));
        // Choosing a thickness recalculates at once, without Beräkna mått: 600 + 44 = 644, 278 + 3
        // × 22 = 344 and 300 + 44 = 344.
        choose(f.find<QComboBox>("combotjocklek"), QStringLiteral("22"));
        QCOMPARE(f.label("panel_mått"), QStringLiteral("Utvändiga mått: 644 x 344 x 344 mm."));
    }

    void octagonExample() {
        Fixture f;
        QVERIFY(f.show());
        click(f.find<QRadioButton>("optlåda3"));
        QVERIFY(f.find<QWidget>("frame_mått8")->isVisible());
        // With the port count 0 the total is the net volume alone.
        typeInto(f.field("txtrörantal_8"), QStringLiteral("0"));
        QCOMPARE(f.label("lbltotalvolym_8"), QStringLiteral("50"));
        // The width 300 is across the flats, so a side is 300 × tan 22.5° = 124.3 and the section
        // 2(1 + √2) × 124.3² ≈ 74 560 mm²; 50 000 000 / 74 560 = 670.6, shown as 671.
        QCOMPARE(f.text("txthöjd8"), QStringLiteral("671"));
        QVERIFY(!f.field("txthöjd8")->isEnabled());

        click(f.find<QPushButton>("Command7"));
        QCOMPARE(f.page(), f.find<QWidget>("panel_resultat8"));
        QCOMPARE(f.label("lblmaterialtjocklek8"), QStringLiteral("19 mm materialtjocklek"));
        QCOMPARE(f.label("lbldiameter8"), QStringLiteral("300 mm"));
        // Outside, the flats are 300 + 38 = 338 apart, so the outer side is 338 × tan 22.5° = 140,
        // and the outside length is 671 + 38 = 709.
        QCOMPARE(f.label("lblsi8"), QStringLiteral("124 mm"));
        QCOMPARE(f.label("lblsy8"), QStringLiteral("140 mm"));
        QCOMPARE(f.label("lblhöjd8"), QStringLiteral("671 mm"));
        QCOMPARE(f.label("lbltoppbott8"), QStringLiteral("338 mm x 338 mm"));
        QCOMPARE(f.label("panel_mått8"), QStringLiteral("Utvändiga mått: 709 x 338 x 338 mm."));
        // Command8 leaves the octagon results for the input page.
        click(f.find<QPushButton>("Command8"));

        typeInto(f.field("txtbredd8"), QStringLiteral("400"));
        // Width 400 gives a side of 165.7 and a section of about 132 550 mm², so the height falls
        // to 50 000 000 / 132 550 = 377.
        QCOMPARE(f.text("txthöjd8"), QStringLiteral("377"));
    }

    // A failure shows "Error - " and the number in the kind's totals, keeps
    // the other results, and "Beräkna mått" refuses with the message.
    void failures_data() {
        // Columns: the kind's option, the field edited, the text typed into it, the kind's
        // calculate button, the total labels that must show the error, and the error text.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("error");
        QTest::newRow("closed, not a number")
            << "optlåda0"
            << "txtnettovolym_sluten"
            << "abc"
            << "Command3" << names({"lbltotalvolym"}) << "Error - 13";
        QTest::newRow("closed, depth 0 with the height solved")
            << "optlåda0"
            << "txtdjup"
            << "0"
            << "Command3" << names({"lbltotalvolym"}) << "Error - 11";
        QTest::newRow("bass reflex, negative volume")
            << "optlåda1"
            << "txtnettovolym_reflex"
            << "-60"
            << "Command5" << names({"lbltotalvolym_reflex"}) << "Error - 5";
        QTest::newRow("bandpass, an empty front port field")
            << "optlåda2"
            << "txtrördia_bp2"
            << ""
            << "Command4" << names({"lbltotalvolym_bp1", "lbltotalvolym_bp2"}) << "Error - 13";
        QTest::newRow("octagon, width 0")
            << "optlåda3"
            << "txtbredd8"
            << "0"
            << "Command7" << names({"lbltotalvolym_8"}) << "Error - 11";
    }
    void failures() {
        QFETCH(QString, option);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, totals);
        QFETCH(QString, error);
        Fixture f;
        QVERIFY(f.show());
        click(f.find<QRadioButton>(option.toUtf8().constData()));
        // The solved measure is kept so the test can show that a bad input leaves it as it was;
        // the octagon has its own height field.
        const QString solvedBefore =
            option == QStringLiteral("optlåda3") ? f.text("txthöjd8") : f.text("txthöjd");

        QLineEdit* edit = f.field(field.toUtf8().constData());
        QTest::mouseClick(edit, Qt::LeftButton);
        // Events are drained so the click has placed focus and cursor before the keys arrive.
        drainEvents();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        for (const QString& total : totals) {
            QCOMPARE(f.label(total.toUtf8().constData()), error);
        }
        QCOMPARE(option == QStringLiteral("optlåda3") ? f.text("txthöjd8") : f.text("txthöjd"),
                 solvedBefore);

        // The calculate button then stays on the input page and shows the single message under the
        // title Fel.
        click(f.find<QPushButton>(button.toUtf8().constData()));
        QCOMPARE(f.page(), f.find<QWidget>("inmatning"));
        QCOMPARE(f.messages.texts(), QStringList{kCannotShow});
        QCOMPARE(f.messages.last().title, QStringLiteral("Fel"));
    }

    // Each time the window is shown it takes over the design's box: the
    // kind, the volumes, the element count and the ports.
    void takeOver_data() {
        // fields holds name=text pairs that must appear in the window; picture is the kind whose
        // section picture is expected, or -1 where no picture is checked.
        QTest::addColumn<int>("boxType");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("fields");  // name=text
        QTest::addColumn<QString>("countList");
        QTest::addColumn<int>("picture");
        QTest::newRow("closed") << int(kClosedBox) << "optlåda0"
                                << names({"txtnettovolym_sluten=42,5"}) << "comboantalelem_sluten"
                                << -1;
        QTest::newRow("bass reflex") << int(kBassReflexBox) << "optlåda1"
                                     << names({"txtnettovolym_reflex=42,5", "txtrörantal_reflex=2",
                                               "txtrördia_reflex=7,5", "txtrörlängd_reflex=21,3"})
                                     << "comboantalelem_reflex" << -1;
        QTest::newRow("bandpass type 1")
            << int(kBandpass1Box) << "optlåda2"
            << names({"txtnettovolym_bp1=30", "txtnettovolym_bp2=20", "txtrörantal_bp1=0",
                      "txtrördia_bp1=0", "txtrörlängd_bp1=0", "txtrörantal_bp2=1",
                      "txtrördia_bp2=8,5", "txtrörlängd_bp2=15"})
            << "comboantalelem_bp" << int(kBandpass1Box);
        QTest::newRow("bandpass type 2") << int(kBandpass2Box) << "optlåda2"
                                         << names({"txtnettovolym_bp1=30", "txtrörantal_bp1=3",
                                                   "txtrördia_bp1=5", "txtrörlängd_bp1=9"})
                                         << "comboantalelem_bp" << int(kBandpass2Box);
    }
    void takeOver() {
        QFETCH(int, boxType);
        QFETCH(QString, option);
        QFETCH(QStringList, fields);
        QFETCH(QString, countList);
        QFETCH(int, picture);
        // The sample design's box is of the row's type and is built with the number 3, which the
        // element count list must then show.
        Fixture f(testing::portsOfEveryBox(static_cast<std::int16_t>(boxType), 3));
        QVERIFY(f.show());

        QVERIFY(f.find<QRadioButton>(option.toUtf8().constData())->isChecked());
        for (const QString& entry : fields) {
            // Each entry splits at the equals sign into a field name and its expected text.
            const QStringList parts = entry.split(QLatin1Char('='));
            QCOMPARE(f.text(parts[0].toUtf8().constData()), parts[1]);
        }
        QCOMPARE(f.find<QComboBox>(countList.toUtf8().constData())->currentText(),
                 QStringLiteral("3"));
        if (picture >= 0) {
            QCOMPARE(imageOf(f.find<QLabel>("imgbandpass")),
                     boxSectionPixmap(picture, f.window->devicePixelRatioF()).toImage());
        }
        // Element volumes and measures are never taken over.
        QCOMPARE(f.text("txtbredd"), QStringLiteral("300"));
        QCOMPARE(f.text("txtdjup"), QStringLiteral("300"));
    }

    void takeOverSkipsWhatTheDesignLacks() {
        Design d;
        d.boxType = kClosedBox;  // a design that was never set: volume 0, no elements
        Fixture f(d);
        QVERIFY(f.show());
        // A zero volume and zero elements are not taken over, so the window keeps its default 50
        // and count 1.
        QCOMPARE(f.text("txtnettovolym_sluten"), QStringLiteral("50"));
        QCOMPARE(f.find<QComboBox>("comboantalelem_sluten")->currentText(), QStringLiteral("1"));
    }

    void helpAndClose() {
        Fixture f;
        QVERIFY(f.show());
        // Command2 asks the host for the box dimensions help topic, and Command1 hides the window.
        click(f.find<QPushButton>("Command2"));
        QCOMPARE(f.host.helpTopics, QList<HelpTopic>{HelpTopic::BoxDimensions});
        click(f.find<QPushButton>("Command1"));
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(BoxDimensionsWindowTest)
#include "boxdimensionswindow_test.moc"
