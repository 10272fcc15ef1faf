/*
 * A dialog that edits the five tolerance spreads and the show tick, bound directly to choice_,
 * which is read from the settings each time the window is built. Each field writes into its spread
 * through NumericFields and, on leaving or stepping, calls apply. apply stores the choice, hands
 * the band to the DesignHost and recalculates, and the host's recalculated signal then refreshes
 * the count label through showCount. Closing goes through NumericFields so that pending field
 * checks run first.
 */
#include "mainwindow/tolerancewindow.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui_tolerancewindow.h"
#include "widgets/designhost.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

const QString kSpreadHelp = QStringLiteral(
    "Ange hur många procent värdet kan avvika åt båda hållen, från 0 till 50. "
    "Med 0 används värdet som det står.");

}  // namespace

ToleranceWindow::ToleranceWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ToleranceWindow>()),
      services_(services),
      choice_(readToleranceChoice(services)) {
    ui_->setupUi(this);
    setModal(true);
    fields_ = new NumericFields(this, services_.messages());
    fields_->setRecalculation(&applyAtOnce_, [this] { apply(); });

    // Each row binds a field by reference to its spread inside choice_, so an accepted value lands
    // there directly. Enter moves to the next field, and from the last field to OK.
    const struct {
        QLineEdit* field;
        double& spread;
        QWidget* next;
        QString title;
    } rows[] = {
        {ui_->txtFs, choice_.spreads.fsPercent, ui_->txtVas, QStringLiteral("Fs")},
        {ui_->txtVas, choice_.spreads.vasPercent, ui_->txtQts, QStringLiteral("Vas")},
        {ui_->txtQts, choice_.spreads.qtsPercent, ui_->txtVolym, QStringLiteral("Qts")},
        {ui_->txtVolym, choice_.spreads.volumePercent, ui_->txtAvstamning,
         QStringLiteral("Lådvolym")},
        {ui_->txtAvstamning, choice_.spreads.tuningPercent, ui_->cmdOK,
         QStringLiteral("Avstämning")},
    };
    for (const auto& row : rows) {
        // A value that validSpread rejects is refused and the field is reset to the stored spread.
        fields_->add({
            .field = row.field,
            .stored = storedIn(row.spread),
            .enter = {.to = row.next},
            .check = openRange({}, {}, [](double v) { return validSpread(v); }),
            .reset = resetToStored(),
            .recalc = kRecalcOnLeave | kRecalcOnStep,
            .help = {row.title, kSpreadHelp},
            .step = byOneStep(kMaxSpreadPercent, 0),
        });
        fields_->showStored(row.field);
    }
    ui_->chkVisa->setChecked(choice_.shown);

    connect(ui_->chkVisa, &QCheckBox::clicked, this, [this](bool on) {
        // Pending field checks run first, so a value still being typed is settled before the tick
        // is applied together with it.
        fields_->afterPendingChecks([this, on] {
            choice_.shown = on;
            apply();
        });
    });
    connect(ui_->cmdOK, &QPushButton::clicked, this, &ToleranceWindow::accept);
    connect(ui_->cmdHjalp, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::ToleranceBand); });
    connect(&services_.designHost(), &DesignHost::recalculated, this, [this] { showCount(); });
    showCount();
    setupToolWindow(*this);
}

ToleranceWindow::~ToleranceWindow() = default;

void ToleranceWindow::accept() {
    fields_->closeWindow(QDialog::Accepted);
}

void ToleranceWindow::reject() {
    fields_->closeWindow(QDialog::Rejected);
}

void ToleranceWindow::apply() {
    writeToleranceChoice(services_, choice_);
    DesignHost& host = services_.designHost();
    const bool wasShown = host.toleranceBand().has_value();
    host.setToleranceBand(choice_.band());
    // The diagram can only change when the band is shown now or was shown before. Otherwise no
    // recalculation happens, and the count is updated directly.
    if (choice_.shown || wasShown) {
        host.recalculate();  // brings showCount through recalculated
    } else {
        showCount();
    }
}

void ToleranceWindow::showCount() {
    // The count is computed from the spreads whether or not the band is shown.
    ui_->lblVarianter->setText(
        qs(toleranceBandCountText(computeToleranceBand(services_.design(), choice_.spreads))));
}

}  // namespace kavelo
