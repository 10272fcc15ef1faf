/*
 * Runs the port tube window. The constructor builds one PortChamber over the window's controls and
 * over the design's volume, tuning and end correction, fills it from the design's port, and
 * reloads it whenever the design host reports a change. Every button first lets a pending field
 * check finish. Each showing resets the length and computes it, and "&OK" reads the count,
 * diameter and shown length back from the controls into the design.
 */
#include "boxtools/portwindow.h"

#include "boxtools/boxtoollinks.h"
#include "boxtools/portchamber.h"
#include "core/numbertext.h"
#include "ui_portwindow.h"
#include "widgets/designhost.h"
#include "widgets/linklist.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

PortWindow::PortWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::PortWindow>()),
      services_(services),
      design_(services.design()) {
    ui_->setupUi(this);
    setModal(true);
    fields_ = new NumericFields(this, services.messages());
    chamber_ = std::make_unique<PortChamber>(
        *this, services, *fields_,
        ChamberControls{ui_->comboendcorrection, ui_->txtantal, ui_->txtdiameter, ui_->txtarea,
                        ui_->lbllängd, ui_->lblluft, ui_->cmdvarning},
        ChamberValues{&design_.boxVolume, &design_.boxTuning, &design_.portEndCorr},
        [this] { compute(); });
    // setUp adds the field rows before loadPort writes their texts; the chamber's compute callback
    // calls back into this window.
    chamber_->setUp();
    loadPort();
    followDesign(*this, services_.designHost(), [this] { loadPort(); });

    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { accept(); }); });
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { reject(); }); });
    connect(ui_->Command4, &QPushButton::clicked, this, [this] {
        fields_->afterPendingChecks([this] { services_.showHelp(this, HelpTopic::PortTube); });
    });
    connect(ui_->Command3, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { compute(); }); });
    connectBoxToolLinks(services_, *this, *ui_->linklist, fields_, WindowId::Port);
    setupToolWindow(*this);
}

PortWindow::~PortWindow() = default;

void PortWindow::loadPort() {
    // The design's port (one port of 10 cm when none).
    const float d = design_.portDiameter == 0 ? static_cast<float>(kDefaultPortDiameterCm)
                                              : design_.portDiameter;
    // A count of zero or below falls back to one port, so a design without a port shows one port
    // of the default diameter.
    const std::int16_t n = design_.portCount > 0 ? design_.portCount : 1;
    chamber_->load(QString::number(n), qs(plainText(d)), d);
}

void PortWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refreshBoxToolLinks(services_, *ui_->linklist);
    // Cleared first so that a length from an earlier showing cannot stay in the label when this
    // computation fails, since accept reads that label through hasLength.
    ui_->lbllängd->setText(QStringLiteral("---"));
    chamber_->selectEndCorrection();
    compute();
}

void PortWindow::compute() {
    // Cleared on every run so that neither an earlier air speed nor an earlier failure number
    // stays beside a new result.
    ui_->lblluft->clear();
    switch (chamber_->computeLength()) {
        case LengthOutcome::ZeroValue:
            // The chamber leaves the zero-value message to this caller, while a Failed outcome has
            // already put its number in the air-speed label.
            services_.messages().warn(this, qs(kZeroValuesText));
            return;
        case LengthOutcome::Failed:
            return;
        case LengthOutcome::Computed:
            chamber_->computeAirSpeed();
            return;
    }
}

void PortWindow::accept() {
    fields_->closeWindow(QDialog::Accepted, [this] {
        if (chamber_->hasLength()) {
            const auto length = parseNumber(ui_->lbllängd->text().toStdString());
            const auto diameter = parseNumber(ui_->txtdiameter->text().toStdString());
            const auto count = parseNumber(ui_->txtantal->text().toStdString());
            // The design is written only when all three texts parse; the recalculation below runs
            // either way.
            if (length && diameter && count) {
                design_.portLength = static_cast<float>(*length);
                design_.portDiameter = static_cast<float>(*diameter);
                design_.portCount = roundedWhole<std::int16_t>(*count);
            }
        }
        services_.designHost().recalculate();
    });
}

void PortWindow::reject() {
    fields_->closeWindow(QDialog::Rejected);
}

}  // namespace kavelo
