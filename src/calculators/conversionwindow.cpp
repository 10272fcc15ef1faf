/*
 * Converts one stored single-precision value between volume units or between distance units. The
 * line edit is registered with NumericFields, which checks its text and writes it through
 * heldAsSingle into stored_; unit buttons run their conversion only after pending checks, so
 * stored_ matches the typed text. Choosing a unit checks its button, marks its label red, shows
 * the stored value there and fills the group's other labels from convertVolume or convertDistance.
 * Editing the text unchecks every unit button in both groups. The two mode buttons only switch the
 * shown page and the caption, and both groups share stored_.
 */
#include "calculators/conversionwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbertext.h"
#include "ui_conversionwindow.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

constexpr VolumeUnit kVolumeUnits[] = {VolumeUnit::Litres, VolumeUnit::Gallons,
                                       VolumeUnit::CubicInches, VolumeUnit::CubicFeet};
constexpr DistanceUnit kDistanceUnits[] = {DistanceUnit::Millimetres, DistanceUnit::Inches};

// Magnitudes above the float maximum become infinity with their sign kept, so 1e39 gives +inf and
// -1e39 gives -inf; anything smaller is rounded to the nearest float.
float heldAsSingle(double v) {
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
        return static_cast<float>(std::copysign(HUGE_VAL, v));
    }
    return static_cast<float>(v);
}

// Works on a copy of the label's palette, as setPalette needs, and changes only the text colour.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

/// Marks the chosen unit's label red and the others black.
template <typename Unit, std::size_t N, typename LabelOf>
void markChosen(const Unit (&units)[N], Unit chosen, LabelOf labelOf) {
    // Every unit of the group is repainted, so the label chosen before turns black again.
    for (Unit unit : units) {
        setTextColour(labelOf(unit), unit == chosen ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
}

}  // namespace

ConversionWindow::ConversionWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ConversionWindow>()),
      messages_(services.messages()),
      services_(services) {
    ui_->setupUi(this);
    // The field stays put when the caption changes with the mode.
    const QFontMetrics metrics = ui_->Label5->fontMetrics();
    // Wide enough for the wider of the two captions that showVolumeMode sets.
    ui_->Label5->setMinimumWidth(std::max(metrics.horizontalAdvance(QStringLiteral("Volym:")),
                                          metrics.horizontalAdvance(QStringLiteral("Distans:"))));
    setUpField();
    connectControls();
    // setChecked emits no clicked signal, so the volume page is shown by the call below rather
    // than by the Option5 connection.
    ui_->Option5->setChecked(true);
    showVolumeMode(true);
    setupToolWindow(*this);
}

ConversionWindow::~ConversionWindow() = default;

void ConversionWindow::setUpField() {
    fields_ = new NumericFields(this, messages_);
    // No range: any number converts. A text that is no number is refused
    // with the usual message and the stored value comes back.
    fields_->add({
        .field = ui_->volym,
        // A number beyond a single's range is held as infinite, which the
        // conversion then reports as an overflow.
        .stored = {.get = [this] { return static_cast<double>(stored_); },
                   .set = [this](double v) { stored_ = heldAsSingle(v); }},
        .enter = {.action =
                      [this] {
                          // Enter converts what was typed, as cubic feet.
                          if (fields_->leave(ui_->volym)) {
                              // The cubic-feet pass comes last, so the red mark, the checked
                              // button and the labels end on cubic feet.
                              chooseVolumeUnit(VolumeUnit::CubicInches);
                              chooseVolumeUnit(VolumeUnit::CubicFeet);
                          }
                      }},
        .check = openRange(Limit(), Limit()),
        .reset = resetToStored(),
        .help = {programTitle(),
                 QStringLiteral("Här fyller du i måttet i databladet som du vill konvertera till "
                                "annan enhet.\n")},
    });
}

void ConversionWindow::connectControls() {
    // A new text makes every shown conversion a thing of the past.
    connect(ui_->volym, &QLineEdit::textChanged, this, [this] { clearUnitChoices(false); });
    // A click takes the focus from the field: its check runs first, so the
    // conversion starts from the text just typed.
    for (VolumeUnit unit : kVolumeUnits) {
        // The unit is captured by value, so each button keeps its own unit after the loop.
        connect(option(unit), &QRadioButton::clicked, this, [this, unit] {
            fields_->afterPendingChecks([this, unit] { chooseVolumeUnit(unit); });
        });
    }
    for (DistanceUnit unit : kDistanceUnits) {
        connect(option(unit), &QRadioButton::clicked, this, [this, unit] {
            fields_->afterPendingChecks([this, unit] { chooseDistanceUnit(unit); });
        });
    }
    connect(ui_->Option5, &QRadioButton::clicked, this, [this] { showVolumeMode(true); });
    connect(ui_->Option6, &QRadioButton::clicked, this, [this] { showVolumeMode(false); });
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::UnitConversion); });
    // Closes at once, without waiting for pending checks.
    connect(ui_->Command2, &QPushButton::clicked, this, &QDialog::accept);
}

void ConversionWindow::showVolumeMode(bool volume) {
    ui_->frames->setCurrentWidget(volume ? ui_->volumePage : ui_->distancePage);
    ui_->Label5->setText(volume ? QStringLiteral("Volym:") : QStringLiteral("Distans:"));
}

// With volumeOnly the distance buttons keep their state; a text change passes false and clears
// both groups.
void ConversionWindow::clearUnitChoices(bool volumeOnly) {
    std::vector<QRadioButton*> options;
    for (VolumeUnit unit : kVolumeUnits) {
        options.push_back(option(unit));
    }
    if (!volumeOnly) {
        for (DistanceUnit unit : kDistanceUnits) {
            options.push_back(option(unit));
        }
    }
    for (QRadioButton* o : options) {
        // An exclusive option button cannot be unchecked by itself.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void ConversionWindow::chooseVolumeUnit(VolumeUnit chosen) {
    option(chosen)->setChecked(true);
    markChosen(kVolumeUnits, chosen, [this](VolumeUnit u) { return label(u); });
    // Zero, negatives and NaN all stop here, after the button has been checked and its label
    // marked.
    if (!(stored_ > 0)) {
        return;  // nothing to convert; the labels keep their texts
    }
    const Result<VolumeValues> converted = convertVolume(decimalValue(stored_), chosen);
    // On failure the error number is shown, stored_ is reset to 0, and the field and all volume
    // labels are emptied. Clearing a non-empty field also fires its textChanged connection, which
    // unchecks the distance buttons as well.
    if (!converted) {
        messages_.warn(
            this,
            QStringLiteral("Ett fel uppstod. Felkod: ") + QString::number(converted.error().number),
            QStringLiteral("FelKonvertering"));
        stored_ = 0;
        ui_->volym->clear();
        for (VolumeUnit unit : kVolumeUnits) {
            label(unit)->clear();
        }
        clearUnitChoices(true);
        return;
    }
    // The chosen unit's label shows the stored value itself; only the other units get converted
    // numbers.
    label(chosen)->setText(qs(plainText(stored_)));
    for (VolumeUnit unit : kVolumeUnits) {
        if (unit != chosen) {
            // The converted values are indexed by the unit's enum value.
            label(unit)->setText(
                qs(formatConverted(converted.value()[static_cast<std::size_t>(unit)])));
        }
    }
}

// No positive-value check here, so zero and negative values are converted too.
void ConversionWindow::chooseDistanceUnit(DistanceUnit chosen) {
    option(chosen)->setChecked(true);
    label(chosen)->setText(qs(plainText(stored_)));
    markChosen(kDistanceUnits, chosen, [this](DistanceUnit u) { return label(u); });
    // From the decimal value typed, not from the single's binary value.
    const DistanceValues v = convertDistance(decimalValue(stored_), chosen);
    // With two units, the single label that is not chosen gets the converted value.
    if (chosen == DistanceUnit::Millimetres) {
        ui_->tumA->setText(qs(formatConverted(v.inches)));
    } else {
        ui_->millimeter->setText(qs(formatConverted(v.millimetres)));
    }
}

QRadioButton* ConversionWindow::option(VolumeUnit unit) const {
    switch (unit) {
        case VolumeUnit::Litres:
            return ui_->Option1;
        case VolumeUnit::Gallons:
            return ui_->Option2;
        case VolumeUnit::CubicInches:
            return ui_->Option3;
        case VolumeUnit::CubicFeet:
            return ui_->Option4;
    }
    // Reached only for a value outside the enumerators.
    return ui_->Option1;
}

QLabel* ConversionWindow::label(VolumeUnit unit) const {
    switch (unit) {
        case VolumeUnit::Litres:
            return ui_->lblliter;
        case VolumeUnit::Gallons:
            return ui_->lblgallons;
        case VolumeUnit::CubicInches:
            return ui_->kubiktum;
        case VolumeUnit::CubicFeet:
            return ui_->kubikfot;
    }
    return ui_->lblliter;
}

QRadioButton* ConversionWindow::option(DistanceUnit unit) const {
    return unit == DistanceUnit::Millimetres ? ui_->Option7 : ui_->Option8;
}

QLabel* ConversionWindow::label(DistanceUnit unit) const {
    return unit == DistanceUnit::Millimetres ? ui_->millimeter : ui_->tumA;
}

}  // namespace kavelo
