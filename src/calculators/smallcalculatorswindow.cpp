/*
 * The dialog pairs a combo box of five calculators with a stacked widget holding one panel per
 * calculator in the same order, and choosing an entry switches the panel. setUpFields registers
 * every field with NumericFields. The power, coil and frequency fields store their checked value
 * in a member, and their extra action recomputes from the stored members. The equivalence and
 * distance fields have no stored binding, so their show methods read the field text themselves.
 * Each show method writes its labels only when the calculation succeeds. The stored members start
 * with defaults, so showCalculator can fill a panel before anything is typed.
 */
#include "calculators/smallcalculatorswindow.h"
#include "calculators/fieldnumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <optional>

#include "calculators/delaypicture.h"
#include "calculators/smallcalculators.h"
#include "core/numbertext.h"
#include "ui_smallcalculatorswindow.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

/// The calculators in list order, with what "?" beside the list says.
struct CalculatorText {
    // The text the list shows for this calculator.
    const char* name;
    // The text the "?" beside the list shows, with the name as its caption.
    const char* explanation;
};
// The list index is used directly as a kCalculators index, as the panels' index and as the
// Calculator value, so these three orders must stay the same.
constexpr std::array<CalculatorText, 5> kCalculators = {{
    {"dB-skillnad",
     "Detta jämför två olika förstärkareffekter, för att ge nivåskillnaden i decibel."},
    {"Linda egen spole", "Här kan du designa din egen spole."},
    {"Motsvarighet", "Humm, få se nu... om jag köper tre 10'tummare istället för en 15'tummare..."},
    {"Våglängd", "Hur lång är våglängden för en 20 Hz ton egentligen?"},
    {"Fördröjning",
     "En normal elementmontering i lådan gör att man får viss ljudfördröjning mellan "
     "elementen."},
}};

/// The help a lone "?" shows in a field: the text and a line feed, under the
/// program's name.
Help fieldHelp(const char* text) {
    // The program's title is the caption, and the field's text is the message.
    return {programTitle(), QString::fromUtf8(text) + QLatin1Char('\n')};
}

}  // namespace

SmallCalculatorsWindow::SmallCalculatorsWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::SmallCalculatorsWindow>()),
      messages_(services.messages()),
      services_(services) {
    ui_->setupUi(this);
    ui_->Label19->setText(QStringLiteral(
        "Välj önskad beräkning i listan ovan.\n\nDu kan få hjälp om aktuell beräkning genom att "
        "klicka på '?'-knappen brevid listan."));
    // The delay picture is rendered for the window's device pixel ratio.
    ui_->Picture1->setPixmap(delayPicture(devicePixelRatioF()));
    for (const CalculatorText& c : kCalculators) {
        ui_->list->addItem(QString::fromUtf8(c.name));
    }
    setUpFields();

    connect(ui_->list, &QComboBox::currentIndexChanged, this, &SmallCalculatorsWindow::choose);
    connect(ui_->Command3, &QPushButton::clicked, this, &SmallCalculatorsWindow::explainChoice);
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::SmallCalculators); });
    connect(ui_->Command2, &QPushButton::clicked, this, &QDialog::accept);

    // The combo already holds index 0 after the first addItem, so this emits no change; choose(0)
    // is called directly so the first panel shows anyway.
    ui_->list->setCurrentIndex(0);
    choose(0);
    // The explanation keeps its lines at the width the panels give the window.
    ui_->Label19->setFixedWidth(ui_->panelFrame->sizeHint().width());
    setupToolWindow(*this);
}

SmallCalculatorsWindow::~SmallCalculatorsWindow() = default;

// NumericFields is created with the window as its parent, which is why fields_ is a plain pointer.
void SmallCalculatorsWindow::setUpFields() {
    fields_ = new NumericFields(this, messages_);
    // Both fields of a pair share one recomputation, so leaving either one uses the stored values
    // of both.
    const auto power = [this] { showPowerDifference(); };
    const auto coil = [this] { showCoil(); };
    const auto equivalent = [this] { showEquivalentSize(); };
    // Enter jumps between the two fields of a pair and around the three equivalence fields.
    fields_->add({
        {.field = ui_->txtlilla,
         .stored = storedIn(smallPowerW_),
         .enter = {.to = ui_->txtstora},
         .check = rangeCheck(kPowerLimitsW),
         .reset = resetTo(QStringLiteral("0")),
         .extra = power,
         .help = fieldHelp("Här fyller du in den lilla effekten i watt.")},
        {.field = ui_->txtstora,
         .stored = storedIn(largePowerW_),
         .enter = {.to = ui_->txtlilla},
         .check = rangeCheck(kPowerLimitsW),
         .reset = resetTo(QStringLiteral("0")),
         .extra = power,
         .help = fieldHelp("Här fyller du in den stora effekten i watt.")},
        {.field = ui_->txtinduktans,
         .stored = storedIn(inductanceMh_),
         .enter = {.to = ui_->txtresistans},
         .check = rangeCheck(kInductanceLimitsMh),
         .reset = resetTo(QStringLiteral("0")),
         .extra = coil,
         .help = fieldHelp("Här fyller du in önskad induktans, dvs värdet som bestämmer "
                           "delningsfrekvensen.")},
        {.field = ui_->txtresistans,
         .stored = storedIn(resistanceOhm_),
         .enter = {.to = ui_->txtinduktans},
         .check = rangeCheck(kResistanceLimitsOhm),
         .reset = resetTo(QStringLiteral("0")),
         .extra = coil,
         .help = fieldHelp("Här fyller du in önskad resistans. Bör vara så lågt som möjligt.")},
        // Enter computes as leaving does, and the focus stays.
        {.field = ui_->txtfrekvens,
         .stored = storedIn(frequencyHz_),
         .enter = {.action = [this] { fields_->leave(ui_->txtfrekvens); }},
         .check = rangeCheck(kFrequencyLimitsHz),
         .reset = resetTo(QStringLiteral("0")),
         .extra = [this] { showWavelength(); },
         .help = fieldHelp("Här fyller du in frekvensen.")},
        // The equivalence sentence reads all three of its fields.
        {.field = ui_->st1, .enter = {.to = ui_->tum}, .extra = equivalent},
        {.field = ui_->tum, .enter = {.to = ui_->st2}, .extra = equivalent},
        {.field = ui_->st2, .enter = {.to = ui_->st1}, .extra = equivalent},
        // Enter shows the delay with a blank before the unit and keeps the
        // focus; leaving shows it without.
        {.field = ui_->txtavstånd,
         .enter = {.action =
                       [this] {
                           // On Enter the delay is shown only when the field holds a number;
                           // otherwise nothing changes.
                           if (storeDistance()) {
                               showDelay(QStringLiteral(" µs"));
                           }
                       }},
         .extra =
             [this] {
                 // Leaving always shows the delay, from the last stored distance when the field
                 // holds no number.
                 storeDistance();
                 showDelay(QStringLiteral("µs"));
             }},
    });
}

void SmallCalculatorsWindow::showCalculator(Calculator calculator) {
    // A changed index switches the panel through the currentIndexChanged connection. The result
    // then comes from the stored values, or from the fields for the equivalence.
    ui_->list->setCurrentIndex(calculator);
    switch (calculator) {
        case DbDifference:
            showPowerDifference();
            break;
        case Coil:
            showCoil();
            break;
        case Equivalence:
            showEquivalentSize();
            break;
        case Wavelength:
            showWavelength();
            break;
        case Delay:
            // The blank before the unit is the form Enter shows.
            showDelay(QStringLiteral(" µs"));
            break;
    }
}

void SmallCalculatorsWindow::choose(int index) {
    // An empty combo reports index -1, and an index with no panel is ignored.
    if (index < 0 || index >= ui_->panels->count()) {
        return;
    }
    ui_->panels->setCurrentIndex(index);
}

void SmallCalculatorsWindow::explainChoice() {
    // With no entry chosen, index -1 selects the "nothing marked" text instead of an out-of-range
    // lookup.
    const int index = ui_->list->currentIndex();
    const QString text =
        index >= 0 && index < static_cast<int>(kCalculators.size())
            ? QString::fromUtf8(kCalculators[static_cast<std::size_t>(index)].explanation)
            : QStringLiteral("Du har inte markerat något i listan.");
    messages_.inform(this, text, ui_->list->currentText(), MessageIcon::Information);
}

void SmallCalculatorsWindow::showPowerDifference() {
    // A small power of 0 passes the field's open limits; when the calculation fails, lbldb keeps
    // its old text.
    if (const auto db = powerDifferenceDb(smallPowerW_, largePowerW_)) {
        ui_->lbldb->setText(qs(powerDifferenceText(db.value())));
    }
}

void SmallCalculatorsWindow::showCoil() {
    const auto coil = coilWinding(inductanceMh_, resistanceOhm_);
    // Either all four coil labels are written or none of them.
    if (!coil) {
        return;
    }
    const CoilWinding& c = coil.value();
    ui_->lbllängd->setText(qs(coilFigureText(c.lengthMm)));
    ui_->lbldiameter->setText(qs(coilFigureText(c.innerDiameterMm)));
    ui_->lblantalvarv->setText(qs(coilFigureText(c.turns)));
    ui_->lbltjocklek->setText(qs(coilFigureText(c.wireDiameterMm)));
}

void SmallCalculatorsWindow::showEquivalentSize() {
    // All three fields are read on every leave, because the result combines them. The members
    // change only when all three hold numbers, even if the calculation then fails, for example on
    // a count of 0.
    const std::optional<float> count = singleFromField(ui_->st1);
    const std::optional<float> size = singleFromField(ui_->tum);
    const std::optional<float> equivalent = singleFromField(ui_->st2);
    if (!count || !size || !equivalent) {
        return;
    }
    knownCount_ = *count;
    knownSizeInch_ = *size;
    equivalentCount_ = *equivalent;
    if (const auto inches = equivalentDriverSize(knownCount_, knownSizeInch_, equivalentCount_)) {
        ui_->nytum->setText(qs(equivalentSizeText(inches.value())));
    }
}

void SmallCalculatorsWindow::showWavelength() {
    if (const auto metres = wavelength(frequencyHz_)) {
        ui_->lblvåglängd->setText(qs(wavelengthText(metres.value())));
    }
}

bool SmallCalculatorsWindow::storeDistance() {
    const std::optional<float> cm = singleFromField(ui_->txtavstånd);
    if (cm) {
        distanceCm_ = *cm;
    }
    // On a non-number the previous distanceCm_ stays, and showDelay still uses it.
    return cm.has_value();
}

void SmallCalculatorsWindow::showDelay(const QString& unit) {
    if (const auto us = soundDelay(distanceCm_)) {
        // delayText writes "0" for no delay, so the label never shows a bare unit.
        ui_->fördröjning->setText(qs(delayText(us.value())) + unit);
    }
}

}  // namespace kavelo
