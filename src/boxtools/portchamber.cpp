/*
 * Manages one chamber's port controls: the port count, diameter and area fields, the end
 * correction list, the computed length, the air speed and a warning button. The owning window
 * builds it with its controls, pointers into its volume, tuning and end correction values, and a
 * compute callback, then calls setUp once before load. The count, diameter and area checks keep
 * the three port texts consistent through updateArea and updateDiameter and then call the compute
 * callback. The diameter itself lives in d_ as unrounded centimetres. computeLength and
 * computeAirSpeed write their results, or any failure text, into the chamber's labels.
 */
#include "boxtools/portchamber.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "boxtools/boxtoollinks.h"
#include "core/numbertext.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"

namespace kavelo {

namespace {

// Marks a length that is not computed. hasLength compares against it, and any change to a port
// text sets it again.
const QString kNoLength = QStringLiteral("---");

std::optional<double> numberOf(const QLineEdit* field) {
    return parseNumber(field->text().toStdString());
}

void setTextColour(QLabel* label, Qt::GlobalColor colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

}  // namespace

PortChamber::PortChamber(QWidget& window, Services& services, NumericFields& fields,
                         ChamberControls controls, ChamberValues values,
                         std::function<void()> compute)
    : window_(window),
      services_(services),
      messages_(services.messages()),
      fields_(fields),
      c_(controls),
      values_(values),
      compute_(std::move(compute)) {}

void PortChamber::setUp() {
    // The list items follow kEndCorrections' order, so a list index also indexes the table.
    for (const EndCorrection& e : kEndCorrections) {
        c_.endCorrection->addItem(qs(e.item));
    }
    // The "!" keeps its room while hidden, so the window does not change its
    // height, nor a chamber's column stand out of line, as it comes and goes.
    QSizePolicy policy = c_.warning->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    c_.warning->setSizePolicy(policy);
    c_.warning->hide();
    // The default area is stored with a comma and shown with the separator that decimalSeparator()
    // gives.
    const QString defaultArea =
        qs(kDefaultPortAreaText).replace(QLatin1Char(','), QLatin1Char(decimalSeparator()));
    // The count has no stored value and is read from its text when needed. The diameter writes
    // into d_. A count or diameter change recomputes the area, and an area change recomputes the
    // diameter.
    fields_.add({
        {
            .field = c_.count,
            .enter = {.to = c_.diameter, .defaultText = QStringLiteral("1")},
            .check = closedRange(10, 0),
            .reset = resetTo(QStringLiteral("1")),
            .extra =
                [this] {
                    updateArea();
                    compute_();
                },
        },
        {
            .field = c_.diameter,
            .stored = {[this] { return static_cast<double>(d_); },
                       [this](double v) { d_ = static_cast<float>(v); }},
            .enter = {.to = c_.area, .defaultText = QStringLiteral("10")},
            .check = closedRange(100, 1),
            .reset = resetTo(QStringLiteral("10")),
            .extra =
                [this] {
                    updateArea();
                    compute_();
                },
        },
        {
            .field = c_.area,
            .enter = {.to = c_.count, .defaultText = defaultArea},
            .check = closedRange(2000, 0.1),
            .reset = resetTo(defaultArea),
            .extra =
                [this] {
                    updateDiameter();
                    compute_();
                },
        },
    });
    // Any change of a port text makes the shown length stale.
    for (QLineEdit* field : {c_.count, c_.diameter, c_.area}) {
        // textChanged also fires when the code sets a text, so updateArea and updateDiameter mark
        // the length stale as well.
        QObject::connect(field, &QLineEdit::textChanged, c_.length,
                         [this] { c_.length->setText(kNoLength); });
    }
    QObject::connect(c_.endCorrection, &QComboBox::activated, c_.endCorrection, [this](int index) {
        // An index outside the table leaves the end correction and the results unchanged.
        if (index >= 0 && index < static_cast<int>(kEndCorrections.size())) {
            *values_.endCorrection = kEndCorrections[static_cast<std::size_t>(index)].k;
            compute_();
        }
    });
    QObject::connect(c_.warning, &QPushButton::clicked, c_.warning, [this] { showWarning(); });
}

void PortChamber::load(const QString& countText, const QString& diameterText, float diameterCm) {
    // d_ takes the exact centimetres, while the diameter text may be shorter.
    d_ = diameterCm;
    c_.count->setText(countText);
    c_.diameter->setText(diameterText);
    c_.length->setText(kNoLength);
    updateArea();
}

void PortChamber::selectEndCorrection() {
    if (const auto index = endCorrectionIndex(*values_.endCorrection)) {
        c_.endCorrection->setCurrentIndex(*index);
    }
}

void PortChamber::updateArea() {
    const auto count = numberOf(c_.count);
    const auto diameter = numberOf(c_.diameter);
    // If either text does not parse, the area keeps its last text.
    if (count && diameter) {
        c_.area->setText(qs(portAreaText(*count, *diameter)));
    }
}

void PortChamber::updateDiameter() {
    const auto area = numberOf(c_.area);
    const auto count = numberOf(c_.count);
    if (!area || !count) {
        return;
    }
    // If no diameter follows from the area and count, d_ and the diameter text stay unchanged.
    if (const auto d = portDiameterFromArea(*area, *count)) {
        d_ = static_cast<float>(d.value());
        // The text shows at most two decimals, while d_ keeps the full value for the length and
        // the air speed.
        c_.diameter->setText(qs(formatPattern(d.value(), "#.##")));
    }
}

LengthOutcome PortChamber::computeLength() {
    const auto count = numberOf(c_.count);
    if (!count) {
        // Failures are written into the air speed label, not the length label.
        showFailure(makeError(ErrorCode::TypeMismatch));
        return LengthOutcome::Failed;
    }
    const PortLengthResult r =
        portLength(*values_.volumeLitres, *values_.tuningHz, d_, *count, *values_.endCorrection);
    // A zero input gives no length and no failure text, only the dashes.
    if (r.zeroValue) {
        c_.length->setText(kNoLength);
        return LengthOutcome::ZeroValue;
    }
    if (!r.length) {
        showFailure(r.error.value_or(makeError(ErrorCode::Overflow)));
        return LengthOutcome::Failed;
    }
    const PortLength& length = *r.length;
    if (!length.warning.empty()) {
        // Keeps the last non-empty warning. The "!" button shows it only while the length is too
        // long or too short.
        warningText_ = withLineBreaks(length.warning);
    }
    c_.warning->setVisible(length.tooLong || length.tooShort);
    c_.length->setText(qs(length.text));
    // Light red only for lengths of 0 and below.
    setTextColour(c_.length, length.lengthCm > 0 ? Qt::black : Qt::red);
    return LengthOutcome::Computed;
}

void PortChamber::computeAirSpeed() {
    const Design& d = services_.design();
    // Without Qms and Qes in use, or without a Qes, there is no speed to tell.
    if (!isSet(d.useQmsQes) || !(d.elemQes > 0)) {
        c_.airSpeed->setText(qs(kNotComputedText));
        return;
    }
    const QString power = inputPowerText(services_);
    const double tuning = *values_.tuningHz;
    const auto count = numberOf(c_.count);
    const auto watts = parseNumber(power.toStdString());
    // The input power comes from elsewhere as text, so it is parsed here, and a text that does not
    // parse is shown as a failure.
    if (!count || !watts) {
        showFailure(makeError(ErrorCode::TypeMismatch));
        return;
    }
    const auto speed = airSpeed({d.elemFs, d.elemVas, d.elemQes}, *watts, d_, *count, tuning);
    if (!speed) {
        showFailure(speed.error());
        return;
    }
    // The result text also quotes the tuning and the power text.
    c_.airSpeed->setText(qs(airSpeedText(speed.value(), tuning, power.toStdString())));
}

void PortChamber::showFailure(const Error& error) {
    c_.airSpeed->setText(qs(portErrorText(error)));
}

bool PortChamber::hasLength() const {
    // True once a computed length text has replaced the dashes.
    return c_.length->text() != kNoLength;
}

void PortChamber::showWarning() {
    // Shows the last stored warning text with the program's title and no icon.
    messages_.inform(&window_, warningText_, programTitle(), MessageIcon::None);
}

}  // namespace kavelo
