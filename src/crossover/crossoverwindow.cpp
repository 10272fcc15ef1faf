/*
 * Builds and drives the crossover dialog. The constructor names the four tab buttons and pages,
 * sizes the lists and fields, draws the three fixed schematics and fills the order combo, then
 * wires the controls and opens on page 0 with the first order. Each compute button runs through
 * whenFieldsSettled, so the pending NumericFields checks run first and a refused field cancels the
 * computation. The compute methods read the fields as numbers (NaN for unreadable text), pass them
 * to the crossover functions, and either list the returned component lines or show a message.
 * Changing the order or the pass direction empties the section results and redraws the ladder;
 * changing the family only empties them.
 */
#include "crossover/crossoverwindow.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <limits>
#include <optional>

#include "core/numbertext.h"
#include "crossover/crossover.h"
#include "crossover/schematics.h"
#include "ui_crossoverwindow.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// Number of tab buttons and stacked pages. selectPage ignores any index outside 0 to kPageCount -
// 1.
constexpr int kPageCount = 4;

/// A field of this window: read only when computing, "0" after a refused
/// entry, Enter to the next field of its page.
FieldSpec inputField(QLineEdit* field, QWidget* enterTo, const FieldLimits& limits) {
    return {.field = field,
            .enter = {.to = enterTo},
            .check = rangeCheck(limits),
            .reset = resetTo(QStringLiteral("0"))};
}

/// The number a field's text reads as; NaN when it reads as none, which the
/// computations refuse as "not a number".
double fieldValue(const QLineEdit* field) {
    return parseNumber(field->text().toStdString())
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

/// A field read as a single; a number beyond the single's range reads as
/// none.
float singleFieldValue(const QLineEdit* field) {
    const double v = fieldValue(field);
    // NaN fails the comparison and stays NaN. A value such as 1e39 is beyond the float maximum of
    // about 3.4e38, so it becomes NaN rather than infinity.
    return std::abs(v) <= std::numeric_limits<float>::max()
               ? static_cast<float>(v)
               : std::numeric_limits<float>::quiet_NaN();
}

void showLines(QListWidget* list, const std::vector<ComponentLine>& lines,
               std::string_view pattern) {
    // Clearing first makes each call replace the list, so an empty lines vector leaves the list
    // empty.
    list->clear();
    for (const ComponentLine& line : lines) {
        list->addItem(QString::fromStdString(formatComponentLine(line, pattern)));
    }
}

/// Sizes a list to show `rows` lines without scrolling.
void fitRows(QListWidget* list, int rows, int rowHeight) {
    // Example: 6 rows of 16 pixels with a 1-pixel frame gives 96 + 2 + 4 = 102 pixels, since the
    // frame counts at the top and the bottom.
    list->setFixedHeight(rows * rowHeight + 2 * list->frameWidth() + 4);
}

}  // namespace

CrossoverWindow::CrossoverWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CrossoverWindow>()),
      services_(services),
      messages_(services.messages()) {
    // setupUi must come first, because every later step uses the widgets it creates.
    ui_->setupUi(this);
    setModal(true);

    // The tab buttons and pages are arrays: opttab(0..3), Frame(0..3).
    QAbstractButton* tabs[] = {ui_->opttab0, ui_->opttab1, ui_->opttab2, ui_->opttab3};
    // The group is a child of the window. Button ids 0..3 equal the page indices, so idClicked can
    // go straight to selectPage.
    auto* tabGroup = new QButtonGroup(this);
    for (int i = 0; i < kPageCount; ++i) {
        tabs[i]->setObjectName(QStringLiteral("opttab(%1)").arg(i));
        ui_->Frame->widget(i)->setObjectName(QStringLiteral("Frame(%1)").arg(i));
        tabGroup->addButton(tabs[i], i);
    }
    connect(tabGroup, &QButtonGroup::idClicked, this, &CrossoverWindow::selectPage);

    // The lists show their longest contents without scrolling.
    ui_->listavstämn->addItem(qs(familyName(FilterFamily::LinearPhase)));
    // A family name is added only so the list has a row whose height can be measured. chooseOrder
    // later clears and refills the list.
    const int rowHeight = ui_->listavstämn->sizeHintForRow(0);
    fitRows(ui_->listavstämn, 6, rowHeight);
    // The results list is given kMaxFilterOrder rows.
    fitRows(ui_->listfilter, kMaxFilterOrder, rowHeight);
    fitRows(ui_->listdämp, 3, rowHeight);
    fitRows(ui_->listlänk, 3, rowHeight);
    fitRows(ui_->listnotch, 3, rowHeight);
    // Every line edit in the window gets the same width: six zeros in the current font plus 16
    // pixels.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16;
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->setFixedWidth(fieldWidth);
    }

    // These three pictures never change, so they are drawn once here. Only Picture1 is redrawn
    // later, by updateSchematic.
    drawConjugateLinkSchematic(ui_->Picture3->drawing());
    drawNotchSchematic(ui_->Picture4->drawing());
    drawAttenuatorSchematic(ui_->Picture2->drawing());

    // Combo index i stands for order i + kMinFilterOrder. chooseOrder, updateSchematic and
    // computeSection all rely on this mapping.
    for (int order = kMinFilterOrder; order <= kMaxFilterOrder; ++order) {
        ui_->combobranthet->addItem(qs(orderText(order)));
    }
    setUpFields();
    connectControls();

    // Opening: page 0 in front and the first order chosen.
    selectPage(0);
    // The combo is already at index 0 after being filled, so this emits no change. chooseOrder is
    // therefore called directly to fill the family list and draw the ladder.
    ui_->combobranthet->setCurrentIndex(0);
    chooseOrder(0);

    setupToolWindow(*this);
}

// Defaulted here, where Ui::CrossoverWindow is a complete type, so the unique_ptr can delete it.
CrossoverWindow::~CrossoverWindow() = default;

void CrossoverWindow::setUpFields() {
    // Parented to the window, which deletes it; the raw pointer is never freed by hand.
    fields_ = new NumericFields(this, messages_);
    // Enter moves around each page in a ring. The two-field pages point at each other, and the
    // notch page cycles fs, Re, Qes, Qms and back to fs.
    fields_->add({
        inputField(ui_->txtimpedans, ui_->txtdelningsfrekvens, kImpedanceLimitsOhm),
        inputField(ui_->txtdelningsfrekvens, ui_->txtimpedans, kCrossoverFrequencyLimitsHz),
        inputField(ui_->txtimpedans2, ui_->txtdämpning, kImpedanceLimitsOhm),
        inputField(ui_->txtdämpning, ui_->txtimpedans2, kAttenuationLimitsDb),
        inputField(ui_->txtrdc, ui_->txtle, kImpedanceLimitsOhm),
        inputField(ui_->txtle, ui_->txtrdc, kVoiceCoilInductanceLimitsMh),
        inputField(ui_->txtfs8, ui_->txtre8, kNotchFsLimitsHz),
        inputField(ui_->txtre8, ui_->txtqes8, kImpedanceLimitsOhm),
        inputField(ui_->txtqes8, ui_->txtqms8, kNotchQesLimits),
        inputField(ui_->txtqms8, ui_->txtfs8, kNotchQmsLimits),
    });
}

void CrossoverWindow::connectControls() {
    connect(ui_->combobranthet, &QComboBox::currentIndexChanged, this,
            &CrossoverWindow::chooseOrder);
    // A changed family, whether clicked or reached with the keys, empties
    // the results.
    connect(ui_->listavstämn, &QListWidget::itemClicked, ui_->listfilter, &QListWidget::clear);
    connect(ui_->listavstämn, &QListWidget::currentRowChanged, ui_->listfilter,
            &QListWidget::clear);
    // Only the option that becomes checked acts. When a switch toggles both buttons, the clear and
    // redraw therefore run once.
    for (QAbstractButton* option : {ui_->optlågpass, ui_->opthögpass}) {
        connect(option, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked) {
                ui_->listfilter->clear();
                updateSchematic();
            }
        });
    }
    // Pairs each compute button with its method.
    const std::pair<QAbstractButton*, void (CrossoverWindow::*)()> computations[] = {
        {ui_->Command3, &CrossoverWindow::computeSection},
        {ui_->Command4, &CrossoverWindow::computeAttenuator},
        {ui_->Command5, &CrossoverWindow::computeConjugateLink},
        {ui_->Command8, &CrossoverWindow::computeNotch},
    };
    for (const auto& [button, compute] : computations) {
        // The member pointer is captured by value and called on this only after the pending field
        // checks have run.
        connect(button, &QAbstractButton::clicked, this,
                [this, compute] { whenFieldsSettled([this, compute] { (this->*compute)(); }); });
    }
    connect(ui_->Command2, &QAbstractButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::Crossover); });
    // Command1 closes the dialog as rejected.
    connect(ui_->Command1, &QAbstractButton::clicked, this, &QDialog::reject);
}

void CrossoverWindow::whenFieldsSettled(std::function<void()> action) {
    // A click leaves a field, and the field's check runs from the event loop
    // once the click has been delivered.
    fields_->afterPendingChecks([this, action = std::move(action)] {
        // focusWidget may be any widget or null. Only a line edit registered in fields_ counts as
        // a refused field.
        const auto* field = qobject_cast<const QLineEdit*>(focusWidget());
        if (field && fields_->spec(field)) {
            return;
        }
        action();
    });
}

void CrossoverWindow::selectPage(int index) {
    if (index < 0 || index >= kPageCount) {
        return;
    }
    QAbstractButton* tabs[] = {ui_->opttab0, ui_->opttab1, ui_->opttab2, ui_->opttab3};
    // Checking the tab button keeps the tab row in step when a page is chosen from code rather
    // than by a click.
    tabs[index]->setChecked(true);
    ui_->Frame->setCurrentIndex(index);
}

int CrossoverWindow::currentPage() const {
    return ui_->Frame->currentIndex();
}

// --- The crossover page ---

void CrossoverWindow::chooseOrder(int index) {
    const int order = index + kMinFilterOrder;
    // The family list is rebuilt with the families valid for this order and the first is selected.
    // The old results are cleared because they belong to the previous order.
    ui_->listavstämn->clear();
    for (FilterFamily family : familiesForOrder(order)) {
        ui_->listavstämn->addItem(qs(familyName(family)));
    }
    ui_->listavstämn->setCurrentRow(0);
    ui_->listfilter->clear();
    updateSchematic();
}

void CrossoverWindow::updateSchematic() {
    // Both order and pass direction are read from the controls, so either handler can call this.
    const int order = ui_->combobranthet->currentIndex() + kMinFilterOrder;
    const PassDirection pass =
        ui_->optlågpass->isChecked() ? PassDirection::LowPass : PassDirection::HighPass;
    drawLadder(ui_->Picture1->drawing(), order, pass);
    // drawLadder only changes the display list; update() schedules the repaint.
    ui_->Picture1->update();
}

void CrossoverWindow::computeSection() {
    // The family is mapped back from the selected item's text. Having no selection, or a name
    // familyFromName does not know, leads to the warning.
    const QList<QListWidgetItem*> selected = ui_->listavstämn->selectedItems();
    const std::optional<FilterFamily> family =
        selected.isEmpty() ? std::nullopt : familyFromName(selected.front()->text().toStdString());
    if (!family) {
        messages_.warn(this, QStringLiteral("Du måste välja en filtertyp i listan!"),
                       programTitle());
        return;
    }
    const int order = ui_->combobranthet->currentIndex() + kMinFilterOrder;
    const PassDirection pass =
        ui_->optlågpass->isChecked() ? PassDirection::LowPass : PassDirection::HighPass;
    // Cleared before computing, so a failed computation leaves the list empty.
    ui_->listfilter->clear();
    const auto result = crossoverComponents(*family, order, pass, fieldValue(ui_->txtimpedans),
                                            fieldValue(ui_->txtdelningsfrekvens));
    if (!result) {
        messages_.warn(this, qs(kSectionFailureMessage));
        ui_->listfilter->clear();
        return;
    }
    showLines(ui_->listfilter, result.value(), kSectionPattern);
}

// --- The attenuation, conjugate link and notch pages ---

void CrossoverWindow::showCompensationFailure() {
    // Uses inform with no icon, unlike the warn used on the section page.
    messages_.inform(this, qs(kCompensationFailureMessage), programTitle(), MessageIcon::None);
}

void CrossoverWindow::computeAttenuator() {
    // Cleared first, so the list stays empty on failure.
    ui_->listdämp->clear();
    const auto result =
        attenuatorResistors(fieldValue(ui_->txtimpedans2), fieldValue(ui_->txtdämpning));
    if (!result) {
        showCompensationFailure();
        return;
    }
    showLines(ui_->listdämp, result.value(), kCompensationPattern);
}

void CrossoverWindow::computeConjugateLink() {
    // Le is read before the list is emptied: a bad Le leaves the list as it
    // was; any later failure leaves it empty.
    const double le = fieldValue(ui_->txtle);
    if (std::isnan(le)) {
        showCompensationFailure();
        return;
    }
    ui_->listlänk->clear();
    const auto result = conjugateLink(fieldValue(ui_->txtrdc), le);
    if (!result) {
        showCompensationFailure();
        return;
    }
    showLines(ui_->listlänk, result.value(), kCompensationPattern);
}

void CrossoverWindow::computeNotch() {
    // The list keeps its lines until all three values are computed.
    const auto result =
        resonanceCompensation(singleFieldValue(ui_->txtfs8), singleFieldValue(ui_->txtre8),
                              singleFieldValue(ui_->txtqes8), singleFieldValue(ui_->txtqms8));
    if (!result) {
        showCompensationFailure();
        return;
    }
    showLines(ui_->listnotch, result.value(), kCompensationPattern);
}

}  // namespace kavelo
