/*
 * Builds the bandpass port dialog around two PortChamber helpers, one per chamber, each bound to
 * its own column of controls, to that chamber's volume, tuning and end-correction fields in the
 * shared design, and to a callback that recomputes it. The rear column is hidden unless the
 * design's box type is kBandpass2Box, and only then is the rear chamber computed on showing or
 * stored on accepting. Every button waits for the numeric fields' pending checks, so it acts on
 * the text just typed. Lengths are computed together so a zero value is warned about once, and
 * each air speed then follows its chamber's length outcome.
 */
#include "boxtools/twoportwindow.h"

#include "boxtools/boxtoollinks.h"
#include "boxtools/portchamber.h"
#include "core/numbertext.h"
#include "ui_twoportwindow.h"
#include "widgets/designhost.h"
#include "widgets/linklist.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

/// A stored port value's text ("1", "10"), or the default when none.
QString storedText(const NumberOrText& value, const char* fallback) {
    // An empty display text gives the fallback, so a diameter with no text loads as "10".
    const std::string text = value.displayText();
    return text.empty() ? QString::fromLatin1(fallback) : qs(text);
}

}  // namespace

TwoPortWindow::TwoPortWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TwoPortWindow>()),
      services_(services),
      design_(services.design()) {
    ui_->setupUi(this);
    setModal(true);
    // Made before the chambers, since both take it by reference.
    fields_ = new NumericFields(this, services.messages());
    // The callback reads front_ when it runs, not when it is made, so it sees the chamber this
    // assignment stores.
    front_ = std::make_unique<PortChamber>(
        *this, services, *fields_,
        ChamberControls{ui_->comboendcorrection1, ui_->txtantal1, ui_->txtdiameter1, ui_->txtarea1,
                        ui_->lbllängd1, ui_->lblluft1, ui_->cmdvarningfrämre},
        ChamberValues{&design_.frontVolume, &design_.frontTuning, &design_.frontPortEndCorr},
        [this] { computeChamber(*front_); });
    rear_ = std::make_unique<PortChamber>(
        *this, services, *fields_,
        ChamberControls{ui_->comboendcorrection2, ui_->txtantal2, ui_->txtdiameter2, ui_->txtarea2,
                        ui_->lbllängd2, ui_->lblluft2, ui_->cmdvarningbakre},
        ChamberValues{&design_.rearVolume, &design_.rearTuning, &design_.rearPortEndCorr},
        [this] { computeChamber(*rear_); });
    front_->setUp();
    rear_->setUp();

    // Type 1 has no rear port.
    ui_->rearColumn->setVisible(hasRear());
    setWindowTitle(hasRear() ? QStringLiteral("Basreflexrör - Bandpasslåda typ 2")
                             : QStringLiteral("Basreflexrör - Bandpasslåda typ 1"));
    // A stored diameter that reads as no number, empty or text, loads as kDefaultPortDiameterCm.
    const auto diameterOf = [](const NumberOrText& v) {
        return static_cast<float>(v.toNumber().value_or(kDefaultPortDiameterCm));
    };
    front_->load(storedText(design_.frontPortCount, "1"),
                 storedText(design_.frontPortDiameter, "10"),
                 diameterOf(design_.frontPortDiameter));
    rear_->load(storedText(design_.rearPortCount, "1"), storedText(design_.rearPortDiameter, "10"),
                diameterOf(design_.rearPortDiameter));

    // OK and Cancel go through the pending checks too, so a refused entry is dealt with before the
    // window closes.
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { accept(); }); });
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { reject(); }); });
    connect(ui_->Command5, &QPushButton::clicked, this, [this] {
        fields_->afterPendingChecks([this] { services_.showHelp(this, HelpTopic::PortTube); });
    });
    connect(ui_->Command4, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { computeChamber(*front_); }); });
    connect(ui_->Command3, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { computeChamber(*rear_); }); });
    connectBoxToolLinks(services_, *this, *ui_->linklist, fields_, WindowId::TwoPort);
    refreshBoxToolLinks(services_, *ui_->linklist);
    setupToolWindow(*this);
}

// Defined here, where Ui::TwoPortWindow is complete, as the unique_ptr needs for its deletion.
TwoPortWindow::~TwoPortWindow() = default;

bool TwoPortWindow::hasRear() const {
    return design_.boxType == kBandpass2Box;
}

void TwoPortWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    front_->selectEndCorrection();
    rear_->selectEndCorrection();
    // All lengths come before any air speed, because computeAirSpeed chooses its case from the
    // length outcome.
    const Lengths lengths = computeLengths();
    if (hasRear()) {
        computeAirSpeed(*rear_, lengths.rear);
    }
    computeAirSpeed(*front_, lengths.front);
}

void TwoPortWindow::computeAirSpeed(PortChamber& chamber, LengthOutcome length) {
    switch (length) {
        case LengthOutcome::Computed:
            chamber.computeAirSpeed();
            return;
        case LengthOutcome::ZeroValue:
            // The zero may be the tuning the speed divides by.
            chamber.controls().airSpeed->setText(qs(kNotComputedText));
            return;
        case LengthOutcome::Failed:
            return;  // the label shows the failure
    }
}

TwoPortWindow::Lengths TwoPortWindow::computeLengths() {
    // The rear starts as Computed, so for a type 1 box it can neither raise the zero warning nor
    // block accepting.
    Lengths lengths{front_->computeLength(), LengthOutcome::Computed};
    if (hasRear()) {
        lengths.rear = rear_->computeLength();
    }
    // One warning, even when both chambers hit a zero value.
    if (lengths.front == LengthOutcome::ZeroValue || lengths.rear == LengthOutcome::ZeroValue) {
        services_.messages().warn(this, qs(kZeroValuesText));
    }
    return lengths;
}

void TwoPortWindow::computeChamber(PortChamber& chamber) {
    // Emptied first so that after a Failed length, which leaves the air speed alone, no older
    // speed stays on show.
    chamber.controls().airSpeed->clear();
    const Lengths lengths = computeLengths();
    // The chamber is told apart by address to pick the matching outcome.
    computeAirSpeed(chamber, &chamber == front_.get() ? lengths.front : lengths.rear);
}

void TwoPortWindow::accept() {
    fields_->closeWindow(QDialog::Accepted, [this] {
        // When a needed length is missing, the design's port values stay as they were, yet the
        // recalculation below still runs.
        const bool complete = front_->hasLength() && (!hasRear() || rear_->hasLength());
        if (complete) {
            // The port values hold the fields' texts.
            const auto take = [](PortChamber& c, NumberOrText& count, NumberOrText& diameter,
                                 NumberOrText& length) {
                const ChamberControls& w = c.controls();
                // Each value is stored as the field's text, not as a parsed number.
                length = NumberOrText::text(w.length->text().toStdString());
                diameter = NumberOrText::text(w.diameter->text().toStdString());
                count = NumberOrText::text(w.count->text().toStdString());
            };
            take(*front_, design_.frontPortCount, design_.frontPortDiameter,
                 design_.frontPortLength);
            if (hasRear()) {
                take(*rear_, design_.rearPortCount, design_.rearPortDiameter,
                     design_.rearPortLength);
            }
        }
        // Runs whether or not the ports were stored.
        services_.designHost().recalculate();
    });
}

void TwoPortWindow::reject() {
    // Closes without writing anything back to the design.
    fields_->closeWindow(QDialog::Rejected);
}

}  // namespace kavelo
