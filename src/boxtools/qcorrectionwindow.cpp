/*
 * Runs the Q correction window. The series and voice-coil resistance fields start from the design
 * at each construction, "&Beräkna" writes both into the design and computes the corrected Q from
 * it, and "Använd nytt &Q" makes that Q the element's Q. The newq label links the two steps: only
 * a successful computation fills it, any failure or typed resistance empties it, and useNewQ
 * refuses while it is empty.
 */
#include "boxtools/qcorrectionwindow.h"

#include "boxtools/boxtoollinks.h"
#include "core/elementfigures.h"
#include "core/numbertext.h"
#include "files/elementcheckline.h"
#include "ui_qcorrectionwindow.h"
#include "widgets/designhost.h"
#include "widgets/linklist.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// Empty when the text does not parse as a number.
std::optional<double> numberOf(const QLineEdit* field) {
    return parseNumber(field->text().toStdString());
}

}  // namespace

QCorrectionWindow::QCorrectionWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::QCorrectionWindow>()),
      services_(services),
      design_(services.design()),
      messages_(services.messages()) {
    ui_->setupUi(this);
    setModal(true);
    fields_ = new NumericFields(this, messages_);
    // Neither field stores its value: both are read by "&Beräkna".
    fields_->add({
        {
            .field = ui_->serialrestext,
            .enter = {.to = ui_->coilrestext},
            .check = openRange(20, 1e-99),
            .reset = resetTo(QStringLiteral("0")),
        },
        {
            .field = ui_->coilrestext,
            .enter = {.to = ui_->serialrestext},
            .check = openRange(30, 1),
            .reset = resetTo(QStringLiteral("0")),
        },
    });

    // What the window shows each time it opens.
    ui_->serialrestext->setText(qs(plainText(design_.seriesRes)));
    ui_->coilrestext->setText(qs(plainText(design_.elemRe)));
    ui_->model->setText(qs(design_.elemModel));
    // The Q the correction raises: with Qms and Qes in use theirs, and then
    // the check's line when the file's Qts does not agree with it.
    setUpElementCheckLine(*ui_->lblkontroll);
    // When baseQ yields nothing, the file's Qts is shown as plain text instead of a "#.##" value.
    const auto base = baseQ(design_);
    ui_->qval->setText(base ? qs(formatPattern(base.value(), "#.##"))
                            : qs(plainText(design_.elemQtsFile)));
    if (isSet(design_.useQmsQes)) {
        showElementCheckLine(*ui_->lblkontroll, design_.elemQtsFile, design_.elemQms,
                             design_.elemQes);
    }
    ui_->newq->clear();
    refreshBoxToolLinks(services_, *ui_->linklist);

    // A new Q belongs to the resistances it was computed from: another
    // resistance typed asks for "&Beräkna" again before it can be used.
    for (QLineEdit* field : {ui_->serialrestext, ui_->coilrestext}) {
        // textEdited fires only for the user's typing, not for setText, so the texts set above
        // clear nothing.
        connect(field, &QLineEdit::textEdited, ui_->newq, &QLabel::clear);
    }
    connect(ui_->qvaluecalc, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { compute(); }); });
    connect(ui_->qvalueuse, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { useNewQ(); }); });
    connect(ui_->qvaluecancel, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { reject(); }); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        fields_->afterPendingChecks([this] { services_.showHelp(this, HelpTopic::QValue); });
    });
    connectBoxToolLinks(services_, *this, *ui_->linklist, fields_, WindowId::QCorrection);
    setupToolWindow(*this);
}

QCorrectionWindow::~QCorrectionWindow() = default;

void QCorrectionWindow::compute() {
    const auto re = numberOf(ui_->coilrestext);
    const auto r1 = numberOf(ui_->serialrestext);
    // Both resistances are needed, and neither can be negative.
    if (!re || !r1 || !(*re > 0) || !(*r1 > 0)) {
        messages_.warn(this,
                       withLineBreaks(QStringLiteral(
                           "Värde för serie- eller talspoleresistans\rsaknas eller är fel.")));
        ui_->newq->clear();
        return;
    }
    // The resistances go into the design before correctedQts, which reads them from there; they
    // stay in the design even when the correction then fails.
    design_.seriesRes = static_cast<float>(*r1);
    design_.elemRe = static_cast<float>(*re);
    const auto corrected = correctedQts(design_);
    if (!corrected) {
        messages_.warn(this,
                       QStringLiteral("Ett fel uppstod.\n") + qs(corrected.error().bracketed()));
        ui_->newq->clear();
        return;
    }
    // Kept in elemQtsCorr so that useNewQ can copy it later without recomputing; the recalculation
    // runs at once so the design reflects the new resistances.
    design_.elemQtsCorr = static_cast<float>(corrected.value());
    ui_->newq->setText(qs(plainText(design_.elemQtsCorr)));
    services_.designHost().recalculate();
}

void QCorrectionWindow::useNewQ() {
    if (ui_->newq->text().isEmpty()) {
        messages_.warn(this, QStringLiteral("Nytt Q-värde måste beräknas först."));
        return;
    }
    // The element's Q takes the value of the last successful "&Beräkna"; the series resistance is
    // read from its field again and overwrites the stored value only when the text parses.
    design_.elemQts = design_.elemQtsCorr;
    if (const auto r1 = numberOf(ui_->serialrestext)) {
        design_.seriesRes = static_cast<float>(*r1);
    }
    // The window is hidden before the recalculation, and done then ends it as accepted without
    // going through the fields' closeWindow.
    hide();
    services_.designHost().recalculate();
    done(QDialog::Accepted);
}

void QCorrectionWindow::reject() {
    fields_->closeWindow(QDialog::Rejected);
}

}  // namespace kavelo
