#include "boxtools/elementdatawindow.h"

#include "boxtools/boxtoollinks.h"
#include "core/elementfigures.h"
#include "core/numbertext.h"
#include "ui_elementdatawindow.h"
#include "widgets/designhost.h"
#include "widgets/linklist.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

QString numberText(float value) {
    return qs(plainText(value));
}

}  // namespace

ElementDataWindow::ElementDataWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ElementDataWindow>()),
      services_(services),
      design_(services.design()) {
    ui_->setupUi(this);
    setModal(true);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { accept(); });
    connectBoxToolLinks(services_, *this, *ui_->linklist, nullptr, WindowId::ElementData);
    // A new element, a new series resistance: the view follows, and its
    // title names the element as its loader says.
    const DesignHost& host = services_.designHost();
    connect(&host, &DesignHost::recalculated, this, [this] { showValues(); });
    connect(&host, &DesignHost::elementDataTitleChanged, this, &QWidget::setWindowTitle);
    showValues();
    setupToolWindow(*this);
}

ElementDataWindow::~ElementDataWindow() = default;

void ElementDataWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refreshBoxToolLinks(services_, *ui_->linklist);
    showValues();
    services_.designHost().recalculate();
}

void ElementDataWindow::showValues() {
    const Design& d = design_;
    const bool qmsQes = isSet(d.useQmsQes);
    ui_->modeltext->setText(qs(d.elemModel));
    ui_->txtsd->setText(numberText(d.elemSd));
    ui_->resfreqtext->setText(numberText(d.elemFs));
    ui_->eqvoltext->setText(numberText(d.elemVas));
    // The Q in use; with Qms and Qes in use, the file's Qts beside them.
    ui_->qvaltext->setText(numberText(qmsQes ? d.elemQtsFile : d.elemQts));
    ui_->qmstext->setText(numberText(d.elemQms));
    ui_->qestext->setText(numberText(d.elemQes));
    ui_->coilrestext->setText(numberText(d.elemRe));
    ui_->serialrestext->setText(numberText(d.seriesRes));
    ui_->txtle->setText(numberText(d.elemLe));
    ui_->txtxmax->setText(numberText(d.elemXmax));
    ui_->txtpe->setText(numberText(d.elemPe));
    ui_->qmstext->setEnabled(qmsQes);
    ui_->qestext->setEnabled(qmsQes);
    ui_->Label3->setText(qmsQes ? QStringLiteral("Qes & Qms används")
                                : QStringLiteral("Qes & Qms används inte"));
    // The corrected Q; "-" when it cannot be computed (no Re, or Qms or Qes
    // missing while in use), so that no other element's value stays.
    if (const auto corrected = correctedQts(d)) {
        design_.elemQtsCorr = static_cast<float>(corrected.value());
        ui_->nyqts->setText(numberText(design_.elemQtsCorr));
    } else {
        ui_->nyqts->setText(QStringLiteral("-"));
    }
    // Only with Qms and Qes in use; never another element's figures.
    const EfficiencyFigures figures = qmsQes ? efficiencyFigures(d) : EfficiencyFigures{};
    ui_->lblno->setText(qs(figures.efficiencyText));
    ui_->dbmw->setText(qs(figures.sensitivityText));
}

void ElementDataWindow::accept() {
    services_.designHost().recalculate();
    QDialog::accept();
}

void ElementDataWindow::reject() {
    services_.designHost().recalculate();
    QDialog::reject();
}

}  // namespace kavelo
