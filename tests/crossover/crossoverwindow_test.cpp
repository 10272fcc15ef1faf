// The crossover window, driven as a person would: choose an order, a family
// and a direction, switch pages with the tab buttons, type into the fields,
// press Tab and click "Beräkna", and read the lists, the schematic and the
// messages.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "core/numbertext.h"
#include "crossover/crossoverwindow.h"
#include "crossover/registration.h"
#include "crossover/schematicview.h"
#include "shell/application.h"
#include "shell/programwindows.h"
#include "support/modalwatch.h"
#include "support/testhost.h"
#include "support/userinput.h"

using namespace kavelo;
using namespace Qt::StringLiterals;

namespace {

// Reads the item texts in row order, so comparing the result with a QStringList checks both the
// contents and their order; an empty list gives an empty QStringList.
QStringList lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out.append(list->item(i)->text());
    }
    return out;
}

/// The texts of a schematic other than the terminals' "+", "-", "element".
QStringList schematicLabels(const SchematicView* view) {
    QStringList out;
    // The labels keep the order in which opsOf returns the text ops, and every test compares them
    // with an ordered list.
    for (const TextOp& t : view->drawing().opsOf<TextOp>()) {
        const QString text = QString::fromStdString(t.text);
        if (text != QStringLiteral("+") && text != QStringLiteral("-") &&
            text != QStringLiteral("element")) {
            out.append(text);
        }
    }
    return out;
}

/// The window as the start menu builds it, through the registry.
struct Fixture : Controls<CrossoverWindow> {
    // The registry must hold the crossover windows before host.create looks up
    // WindowId::Crossover. owned keeps the window alive for the fixture's lifetime, and window,
    // inherited from Controls, gets a non-owning pointer to it.
    Fixture() {
        registerCrossoverWindows(host.registry());
        owned = host.create<CrossoverWindow>(WindowId::Crossover);
        window = owned.get();
    }

    // Looks a QListWidget up by its object name.
    QListWidget* list(const QString& name) const { return find<QListWidget>(name); }

    /// The page that holds a control, brought to the front with its tab.
    void showPageOf(const QString& name) {
        // Searches the four stacked pages Frame(0) to Frame(3) for a descendant with the given
        // name and clicks that page's tab only when another page is in front. A failing QCOMPARE
        // or QFAIL here returns from this helper only, so the calling test is marked failed but
        // carries on with its next statement.
        for (int page = 0; page < 4; ++page) {
            if (find(QStringLiteral("Frame(%1)").arg(page))->findChild<QWidget*>(name)) {
                if (window->currentPage() != page) {
                    click(find<QAbstractButton>(QStringLiteral("opttab(%1)").arg(page)));
                }
                QCOMPARE(window->currentPage(), page);
                return;
            }
        }
        QFAIL("no page holds the control");
    }

    /// Clicks into a field and types over its text (the click selects it).
    void typeInto(const QString& name, const QString& text) {
        // The page is brought forward first so the field can take the click and the keys. The
        // kavelo:: qualifier is needed because this member hides the free function of the same
        // name.
        showPageOf(name);
        kavelo::typeInto(field(name), text);
    }
    // Like typeInto, but ends with Tab, which moves the focus out of the field. fieldLimits relies
    // on this to let a field accept or refuse its text.
    void typeAndTab(const QString& name, const QString& text) {
        showPageOf(name);
        kavelo::typeAndTab(field(name), text);
    }

    /// Chooses an order (1 to 4), a family and a direction as a person does.
    void choose(int order, const QString& family, bool lowPass) {
        // The order is set first because a change of order refills the family list, which would
        // undo an earlier family choice. The combo box moves only by arrow keys from its current
        // index. For example, index 0 to order 3 gives steps = 2, so Down is pressed twice, and
        // index 2 to order 1 gives steps = -2, so Up is pressed twice.
        showPageOf(QStringLiteral("combobranthet"));
        auto* orders = find<QComboBox>(QStringLiteral("combobranthet"));
        if (orders->currentIndex() != order - 1) {
            orders->setFocus();
            const int steps = order - 1 - orders->currentIndex();
            for (int i = 0; i < std::abs(steps); ++i) {
                QTest::keyClick(orders, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
            }
        }
        QCOMPARE(orders->currentIndex(), order - 1);
        // Exactly one item must match the family. The click goes to the centre of its rectangle in
        // the viewport, as a mouse would.
        QListWidget* families = list(QStringLiteral("listavstämn"));
        const auto found = families->findItems(family, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(families->viewport(), Qt::LeftButton, Qt::NoModifier,
                          families->visualItemRect(found.front()).center());
        QCOMPARE(families->currentItem()->text(), family);
        click(find<QRadioButton>(lowPass ? QStringLiteral("optlågpass")
                                         : QStringLiteral("opthögpass")));
    }

    /// Clicks the page's "Beräkna" and lets its computation run.
    void compute(const QString& button) {
        // drainEvents runs the queued events after the click, so the lists are read only once the
        // computation's work has finished.
        showPageOf(button);
        click(find<QAbstractButton>(button));
        drainEvents();
    }

    // host is declared before messages, which refers into it and is initialised in declaration
    // order. owned is destroyed before host because members are destroyed in reverse order.
    TestHost host;
    FakeMessages& messages = host.messages();
    std::unique_ptr<CrossoverWindow> owned;
};

}  // namespace

class CrossoverWindowTest : public QObject {
    Q_OBJECT

private slots:
    // With the Swedish locale, decimals are typed and shown with a comma, as in "6,8" and "0,51
    // mH".
    void initTestCase() { useSwedishLocale(); }

    void openingState() {
        Fixture f;
        QVERIFY(f.show());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Delningsfilter"));
        QCOMPARE(f.window->currentPage(), 0);
        QVERIFY(f.find<QAbstractButton>(QStringLiteral("opttab(0)"))->isChecked());
        auto* orders = f.find<QComboBox>(QStringLiteral("combobranthet"));
        QStringList orderTexts;
        for (int i = 0; i < orders->count(); ++i) {
            orderTexts.append(orders->itemText(i));
        }
        QCOMPARE(orderTexts, (QStringList{u"1:a ordningen"_s, u"2:a ordningen"_s,
                                          u"3:e ordningen"_s, u"4:e ordningen"_s}));
        QCOMPARE(orders->currentIndex(), 0);
        QCOMPARE(lines(f.list(QStringLiteral("listavstämn"))), QStringList{u"Butterworth"_s});
        QCOMPARE(f.list(QStringLiteral("listavstämn"))->selectedItems().size(), 1);
        QVERIFY(f.find<QRadioButton>(QStringLiteral("optlågpass"))->isChecked());
        QVERIFY(lines(f.list(QStringLiteral("listfilter"))).isEmpty());
        // At opening, order index 0 and low pass are chosen, so the schematic shows the single
        // series coil L1.
        QCOMPARE(schematicLabels(f.find<SchematicView>(QStringLiteral("Picture1"))),
                 QStringList{u"L1"_s});

        // These are the values every other test starts from. The worked examples use 8 ohm and
        // 2500 Hz, and the attenuator uses txtimpedans2 with 3 dB.
        const std::pair<const char*, const char*> defaults[] = {
            {"txtimpedans", "8"},  {"txtdelningsfrekvens", "2500"},
            {"txtimpedans2", "8"}, {"txtdämpning", "3"},
            {"txtrdc", "6,8"},     {"txtle", "0,8"},
            {"txtfs8", "1010"},    {"txtre8", "6,8"},
            {"txtqes8", "1,35"},   {"txtqms8", "4,79"},
        };
        for (const auto& [name, text] : defaults) {
            QCOMPARE(f.field(QString::fromUtf8(name))->text(), QString::fromUtf8(text));
        }
        // maxLength stops typing at 4 characters for the impedance and 5 for the crossover
        // frequency.
        QCOMPARE(f.field(QStringLiteral("txtimpedans"))->maxLength(), 4);
        QCOMPARE(f.field(QStringLiteral("txtdelningsfrekvens"))->maxLength(), 5);
        QCOMPARE(f.messages.count(), 0);
    }

    void tabsBringTheirPageToTheFront() {
        Fixture f;
        QVERIFY(f.show());
        // Going from page 0 to 2, then 1, 3 and back to 0 makes each click change the page.
        // Afterwards, exactly one tab may be checked.
        for (int page : {2, 1, 3, 0}) {
            click(f.find<QAbstractButton>(QStringLiteral("opttab(%1)").arg(page)));
            QCOMPARE(f.find<QStackedWidget>(QStringLiteral("Frame"))->currentWidget(),
                     f.find(QStringLiteral("Frame(%1)").arg(page)));
            for (int other = 0; other < 4; ++other) {
                QCOMPARE(
                    f.find<QAbstractButton>(QStringLiteral("opttab(%1)").arg(other))->isChecked(),
                    other == page);
            }
        }
    }

    // The worked examples, each on its page.
    void computesTheWorkedExamples_data() {
        // Each row picks the choices, the page's "Beräkna" button and the list to read. Command3
        // and listfilter belong to the filter-section page.
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("lowPass");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("expected");
        const QString section = QStringLiteral("Command3");
        const QString results = QStringLiteral("listfilter");
        QTest::newRow("Butterworth 1 low pass")
            << 1 << "Butterworth" << true << section << results << QStringList{u"L1 = 0,51 mH"_s};
        QTest::newRow("Butterworth 1 high pass")
            << 1 << "Butterworth" << false << section << results << QStringList{u"C1 = 7,85 uF"_s};
        QTest::newRow("Butterworth 2 low pass")
            << 2 << "Butterworth" << true << section << results
            << QStringList{u"L1 = 0,72 mH"_s, u"C1 = 5,60 uF"_s};
        QTest::newRow("Butterworth 2 high pass")
            << 2 << "Butterworth" << false << section << results
            << QStringList{u"C1 = 5,60 uF"_s, u"L1 = 0,72 mH"_s};
        QTest::newRow("Linkwitz-Riley 4 high pass")
            << 4 << "Linkwitz-Riley" << false << section << results
            << QStringList{u"C1 = 4,22 uF"_s, u"L1 = 0,32 mH"_s, u"C2 = 8,44 uF"_s,
                           u"L2 = 1,44 mH"_s};
        // The expected values agree with the usual L-pad formulas at 8 ohm: k = 10^(-3/20) ≈
        // 0,708, so R1 = 8(1 − k) ≈ 2,3 and R2 = 8k/(1 − k) ≈ 19,4.
        QTest::newRow("Dämpning 8 ohm 3 dB")
            << 1 << "Butterworth" << true << "Command4"
            << "listdämp" << QStringList{u"R1 = 2,3 ohm"_s, u"R2 = 19,4 ohm"_s};
        // These match R1 = 1,25 · 6,8 = 8,5 ohm and C1 = 0,8 mH / 8,5² ≈ 11,1 uF.
        QTest::newRow("Konjugatlänk 6,8 ohm 0,8 mH")
            << 1 << "Butterworth" << true << "Command5"
            << "listlänk" << QStringList{u"C1 = 11,1 uF"_s, u"R1 = 8,5 ohm"_s};
        // These match C1 = 1/(2π · 1010 · 6,8 · 1,35) ≈ 17,2 uF, L1 = 1,35 · 6,8 / (2π · 1010) ≈
        // 1,4 mH and R1 = 6,8 + 6,8 · 1,35 / 4,79 ≈ 8,7 ohm.
        QTest::newRow("Notchfilter 1010 Hz")
            << 1 << "Butterworth" << true << "Command8"
            << "listnotch" << QStringList{u"C1 = 17,2 uF"_s, u"L1 = 1,4 mH"_s, u"R1 = 8,7 ohm"_s};
    }
    // Every row builds a new fixture, so no row inherits another's fields or results. The rows for
    // the other pages call choose with the opening choice of 1, Butterworth and low pass.
    void computesTheWorkedExamples() {
        QFETCH(int, order);
        QFETCH(QString, family);
        QFETCH(bool, lowPass);
        QFETCH(QString, button);
        QFETCH(QString, list);
        QFETCH(QStringList, expected);
        Fixture f;
        QVERIFY(f.show());
        f.choose(order, family, lowPass);
        f.compute(button);
        QCOMPARE(lines(f.list(list)), expected);
        QCOMPARE(f.messages.count(), 0);
    }

    void orderChangeRefillsTheFamilies_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("2:a") << 2
                             << QStringList{u"Butterworth"_s, u"Linkwitz-Riley"_s, u"Bessel"_s,
                                            u"Chebychev"_s};
        QTest::newRow("3:e") << 3 << QStringList{u"Butterworth"_s, u"Bessel"_s};
        QTest::newRow("4:e") << 4 << QStringList{u"Butterworth"_s, u"Linkwitz-Riley"_s,
                                                 u"Bessel"_s,      u"Gaussian"_s,
                                                 u"Legendre"_s,    u"Linear-Phase"_s};
        QTest::newRow("back to 1:a") << 1 << QStringList{u"Butterworth"_s};
    }
    // Bessel is chosen first so the selection starts away from row 0. After the order is chosen,
    // the list must hold exactly that order's families, with one item selected at row 0, where
    // Butterworth sits in every list.
    void orderChangeRefillsTheFamilies() {
        QFETCH(int, order);
        QFETCH(QStringList, families);
        Fixture f;
        QVERIFY(f.show());
        f.choose(order == 1 ? 3 : 2, QStringLiteral("Bessel"), true);
        f.choose(order, QStringLiteral("Butterworth"), true);
        QListWidget* list = f.list(QStringLiteral("listavstämn"));
        QCOMPARE(lines(list), families);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->currentRow(), 0);
    }

    // The previous results never stand beside a changed choice.
    void everyChangeEmptiesTheResults_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("order") << "order";
        QTest::newRow("family clicked") << "family";
        QTest::newRow("family by key") << "family key";
        QTest::newRow("high pass") << "high pass";
        QTest::newRow("back to low pass") << "low pass";
    }
    // Linkwitz-Riley is row 1 of the second-order list. Row 2 is then a different family for both
    // the click and the Down key, and Down in the order combo box moves to the third order. The
    // "low pass" row starts from high pass, so that its click is a real change. A second-order
    // result has two lines.
    void everyChangeEmptiesTheResults() {
        QFETCH(QString, change);
        Fixture f;
        QVERIFY(f.show());
        f.choose(2, QStringLiteral("Linkwitz-Riley"), change != QStringLiteral("low pass"));
        f.compute(QStringLiteral("Command3"));
        QListWidget* results = f.list(QStringLiteral("listfilter"));
        QCOMPARE(results->count(), 2);
        QListWidget* families = f.list(QStringLiteral("listavstämn"));
        if (change == QStringLiteral("order")) {
            auto* orders = f.find<QComboBox>(QStringLiteral("combobranthet"));
            orders->setFocus();
            QTest::keyClick(orders, Qt::Key_Down);
            QCOMPARE(orders->currentIndex(), 2);
        } else if (change == QStringLiteral("family")) {
            QTest::mouseClick(families->viewport(), Qt::LeftButton, Qt::NoModifier,
                              families->visualItemRect(families->item(2)).center());
        } else if (change == QStringLiteral("family key")) {
            families->setFocus();
            QTest::keyClick(families, Qt::Key_Down);
            QCOMPARE(families->currentRow(), 2);
        } else {
            click(f.find<QRadioButton>(change == QStringLiteral("high pass")
                                           ? QStringLiteral("opthögpass")
                                           : QStringLiteral("optlågpass")));
        }
        QCOMPARE(results->count(), 0);
    }

    void schematicFollowsOrderAndDirection_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("lowPass");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1 low") << 1 << true << QStringList{u"L1"_s};
        QTest::newRow("2 low") << 2 << true << QStringList{u"L1"_s, u"C1"_s};
        QTest::newRow("3 low") << 3 << true << QStringList{u"L1"_s, u"C1"_s, u"L2"_s};
        QTest::newRow("4 low") << 4 << true << QStringList{u"L1"_s, u"C1"_s, u"L2"_s, u"C2"_s};
        QTest::newRow("1 high") << 1 << false << QStringList{u"C1"_s};
        QTest::newRow("2 high") << 2 << false << QStringList{u"C1"_s, u"L1"_s};
        QTest::newRow("3 high") << 3 << false << QStringList{u"C1"_s, u"L1"_s, u"C2"_s};
        QTest::newRow("4 high") << 4 << false << QStringList{u"C1"_s, u"L1"_s, u"C2"_s, u"L2"_s};
    }
    // In the expected labels, coils and capacitors alternate, and the high pass swaps which one
    // comes first.
    void schematicFollowsOrderAndDirection() {
        QFETCH(int, order);
        QFETCH(bool, lowPass);
        QFETCH(QStringList, labels);
        Fixture f;
        QVERIFY(f.show());
        f.choose(order, QStringLiteral("Butterworth"), lowPass);
        QCOMPARE(schematicLabels(f.find<SchematicView>(QStringLiteral("Picture1"))), labels);
    }

    // The limits of every field, in the open form: zero and negative pass.
    void fieldLimits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Each row is named from the field and the typed text, for example "txtfs8 5". The limits
        // are listed in pairs, with the refused value next to the nearest accepted one.
        const auto row = [](const char* field, const char* typed, bool accepted) {
            QTest::addRow("%s %s", field, typed)
                << QString::fromUtf8(field) << QString::fromUtf8(typed) << accepted;
        };
        for (const char* ohm : {"txtimpedans", "txtimpedans2", "txtrdc", "txtre8"}) {
            row(ohm, "50", false);
            row(ohm, "49,9", true);
            row(ohm, "0,05", false);
            row(ohm, "0,1", true);
            row(ohm, "0", true);
            row(ohm, "-4", true);
        }
        row("txtdelningsfrekvens", "20000", false);
        row("txtdelningsfrekvens", "19999", true);
        row("txtdelningsfrekvens", "10", false);
        row("txtdelningsfrekvens", "11", true);
        row("txtle", "50", false);
        row("txtle", "0,05", false);
        row("txtle", "0,06", true);
        row("txtfs8", "10000", false);
        row("txtfs8", "5", false);
        row("txtfs8", "6", true);
        row("txtqes8", "50", false);
        row("txtqes8", "0,05", false);
        row("txtqes8", "0,06", true);
        row("txtqms8", "50", false);
        row("txtqms8", "0,4", false);
        row("txtqms8", "0,6", true);
        row("txtdämpning", "30", false);
        row("txtdämpning", "29,9", true);
        row("txtdämpning", "0,05", false);
        row("txtdämpning", "0,1", true);
        row("txtdämpning", "-3", true);
    }
    // An accepted text stays as typed and the focus moves on. A refused one raises the "orimligt
    // värde" message titled Felmeddelande, the field is reset to "0", and the focus stays in it.
    void fieldLimits() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Fixture f;
        QVERIFY(f.show());
        f.typeAndTab(field, typed);
        QLineEdit* edit = f.field(field);
        if (accepted) {
            QCOMPARE(f.messages.count(), 0);
            QCOMPARE(edit->text(), typed);
            QVERIFY(!edit->hasFocus());
        } else {
            QCOMPARE(f.messages.texts(), QStringList{typed + u" är ett orimligt värde!"_s});
            QCOMPARE(f.messages.last().title, QStringLiteral("Felmeddelande"));
            QCOMPARE(edit->text(), QStringLiteral("0"));
            QVERIFY(edit->hasFocus());
        }
    }

    void enterMovesWithinThePage_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("impedans") << "txtimpedans"
                                  << "txtdelningsfrekvens";
        QTest::newRow("delningsfrekvens") << "txtdelningsfrekvens"
                                          << "txtimpedans";
        QTest::newRow("impedans2") << "txtimpedans2"
                                   << "txtdämpning";
        QTest::newRow("dämpning") << "txtdämpning"
                                  << "txtimpedans2";
        QTest::newRow("rdc") << "txtrdc"
                             << "txtle";
        QTest::newRow("le") << "txtle"
                            << "txtrdc";
        QTest::newRow("fs8") << "txtfs8"
                             << "txtre8";
        QTest::newRow("re8") << "txtre8"
                             << "txtqes8";
        QTest::newRow("qes8") << "txtqes8"
                              << "txtqms8";
        QTest::newRow("qms8") << "txtqms8"
                              << "txtfs8";
    }
    // Return moves the focus to the next field of the same page, and the last field wraps to the
    // first. The value 20 lies inside every field's accepted range in fieldLimits, so no refusal
    // message takes the focus first.
    void enterMovesWithinThePage() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Fixture f;
        QVERIFY(f.show());
        f.typeInto(from, QStringLiteral("20"));
        QTest::keyClick(f.field(from), Qt::Key_Return);
        QVERIFY(f.field(to)->hasFocus());
    }

    // A failure says so and keeps or empties the list as its page does.
    void failures_data() {
        // An empty field name means the row clears the family selection instead of typing.
        // keepsList tells whether the page keeps its previous results after the failure or empties
        // its list.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("keepsList");
        const QString kavelo = QStringLiteral("Kavelo");
        QTest::newRow("section, impedance 0")
            << "txtimpedans"
            << "0"
            << "Command3"
            << "listfilter"
            << "Ett eller flera värden för konstruktionen\rsaknas eller är fel."
            << "Felmeddelande" << false;
        // The value 5 is below the frequency's lowest accepted value of 11, so Tab refuses it and
        // the field holds "0" when Beräkna is clicked.
        QTest::newRow("section, frequency refused")
            << "txtdelningsfrekvens"
            << "5"
            << "Command3"
            << "listfilter"
            << "Ett eller flera värden för konstruktionen\rsaknas eller är fel."
            << "Felmeddelande" << false;
        QTest::newRow("section, no family")
            << ""
            << ""
            << "Command3"
            << "listfilter"
            << "Du måste välja en filtertyp i listan!" << kavelo << true;
        QTest::newRow("dämpning 0 dB") << "txtdämpning"
                                       << "0"
                                       << "Command4"
                                       << "listdämp"
                                       << "Fel" << kavelo << false;
        QTest::newRow("konjugatlänk Re 0") << "txtrdc"
                                           << "0"
                                           << "Command5"
                                           << "listlänk"
                                           << "Fel" << kavelo << false;
        QTest::newRow("notch Qms 0") << "txtqms8"
                                     << "0"
                                     << "Command8"
                                     << "listnotch"
                                     << "Fel" << kavelo << true;
        QTest::newRow("notch Fs 0") << "txtfs8"
                                    << "0"
                                    << "Command8"
                                    << "listnotch"
                                    << "Fel" << kavelo << true;
    }
    // The first compute, with the defaults, fills the list, so that the failure's effect on it can
    // be seen.
    void failures() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, list);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(bool, keepsList);
        Fixture f;
        QVERIFY(f.show());
        f.compute(button);
        const QStringList before = lines(f.list(list));
        QVERIFY(!before.isEmpty());

        if (field.isEmpty()) {
            f.list(QStringLiteral("listavstämn"))->clearSelection();
        } else {
            f.typeAndTab(field, typed);
            // After this clear, only the message from the second computation is left to compare.
            f.messages.clear();  // a refused entry's own message
        }
        f.compute(button);
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.messages.last().title, title);
        // Messages reading "Fel" carry no icon, and all the others carry the exclamation icon.
        QCOMPARE(f.messages.last().icon,
                 message == QStringLiteral("Fel") ? MessageIcon::None : MessageIcon::Exclamation);
        QCOMPARE(lines(f.list(list)), keepsList ? before : QStringList{});
    }

    // A click on "Beräkna" that leaves a refused entry computes nothing: the
    // one message is the field's, and the focus is back in the field.
    void clickLeavingARefusedEntryComputesNothing() {
        // typeInto leaves 40 in the focused field without Tab. The click on Command4 takes the
        // focus, which makes the field refuse 40, since it is above 29,9, and reset itself to 0.
        Fixture f;
        QVERIFY(f.show());
        f.compute(QStringLiteral("Command4"));
        const QStringList before = lines(f.list(QStringLiteral("listdämp")));
        f.typeInto(QStringLiteral("txtdämpning"), QStringLiteral("40"));
        f.compute(QStringLiteral("Command4"));
        QCOMPARE(f.messages.texts(), QStringList{u"40 är ett orimligt värde!"_s});
        QVERIFY(f.field(QStringLiteral("txtdämpning"))->hasFocus());
        QCOMPARE(lines(f.list(QStringLiteral("listdämp"))), before);
        // The next click computes with the 0 the field holds now.
        f.compute(QStringLiteral("Command4"));
        QCOMPARE(f.messages.last().text, QStringLiteral("Fel"));
        QVERIFY(lines(f.list(QStringLiteral("listdämp"))).isEmpty());
    }

    // txtimpedans and txtimpedans2 are separate fields, so -8 changes only the filter section,
    // whose values are the 8 ohm ones negated. With -3 dB and 8 ohm, k = 10^(3/20) ≈ 1,413, so R1
    // = 8(1 − k) ≈ -3,3 and R2 = 8k/(1 − k) ≈ -27,4.
    void negativeValuesComputeNegativeComponents() {
        Fixture f;
        QVERIFY(f.show());
        f.choose(2, QStringLiteral("Butterworth"), true);
        f.typeAndTab(QStringLiteral("txtimpedans"), QStringLiteral("-8"));
        f.compute(QStringLiteral("Command3"));
        QCOMPARE(lines(f.list(QStringLiteral("listfilter"))),
                 (QStringList{u"L1 = -0,72 mH"_s, u"C1 = -5,60 uF"_s}));
        f.typeAndTab(QStringLiteral("txtdämpning"), QStringLiteral("-3"));
        f.compute(QStringLiteral("Command4"));
        QCOMPARE(lines(f.list(QStringLiteral("listdämp"))),
                 (QStringList{u"R1 = -3,3 ohm"_s, u"R2 = -27,4 ohm"_s}));
        QCOMPARE(f.messages.count(), 0);
    }

    // The start menu's "Delningsfilter" opens the window, modal.
    void startMenuOpensIt() {
        // A zero splash time and a temporary configuration folder, removed when folder goes out of
        // scope, start the full application from a clean state. Its messages go to the local
        // FakeMessages.
        FakeMessages messages;
        QTemporaryDir folder;
        ApplicationOptions options;
        options.splashMilliseconds = 0;
        options.messages = &messages;
        options.configFolder = folder.path();
        Application app(options);
        app.registerWindows(registerProgramWindows);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.startMenu()));
        auto* button = app.startMenu().findChild<QAbstractButton*>(QStringLiteral("Command3"));
        QVERIFY(button && button->isEnabled());
        QString caption;
        // For each modal window, the watch calls this with it. The callback records its caption
        // and hands back its Command1 button.
        ModalWatch watch([&caption](QWidget* w) {
            caption = w->windowTitle();
            return w->findChild<QAbstractButton*>(QStringLiteral("Command1"));  // "&Stäng"
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // The click opens the window modally, so the test waits until the watch has seen exactly
        // one such window.
        QTRY_COMPARE(watch.seen(), 1);
        QCOMPARE(caption, QStringLiteral("Delningsfilter"));
        QCOMPARE(messages.count(), 0);
    }

    void helpAndClose() {
        Fixture f;
        QVERIFY(f.show());
        // Command2 asks the host for the Crossover help topic, which host records in helpTopics,
        // and Command1 hides the window.
        click(f.find<QAbstractButton>(QStringLiteral("Command2")));
        QCOMPARE(f.host.helpTopics, QList<HelpTopic>{HelpTopic::Crossover});
        click(f.find<QAbstractButton>(QStringLiteral("Command1")));
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(CrossoverWindowTest)
#include "crossoverwindow_test.moc"
