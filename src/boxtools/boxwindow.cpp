/*
 * Runs the modal box window: option buttons pick the box type, which the hidden list combolådtyp
 * mirrors by index and the design stores as boxType, while NumericFields checks each typed number
 * and writes it into the design through storedIn. The constructor writes the volume and tuning
 * texts before setUpFields and connectControls run, so those first texts come straight from the
 * design. Every control action waits for the fields' pending checks, then changes the design and
 * asks the host to recalculate. The host's recalculated signal brings the computed texts and
 * colours back through showComputed. switchType and setListIndex call each other, and the checked
 * state of the option button ends that loop.
 */
#include "boxtools/boxwindow.h"

#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

#include "boxtools/boxpictures.h"
#include "boxtools/boxtoollinks.h"
#include "core/numbertext.h"
#include "core/tuningorder.h"
#include "ui_boxwindow.h"
#include "widgets/linklist.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// Help texts that the volume, tuning and loss fields show through their help entries.
const QString kVolumeHelp = QStringLiteral(
    "Här fyller du i önskad lådvolym i liter.\n\n"
    "Textens färg ändras till grön om volymen överstiger elementets ekvivalenta volym, Vas, "
    "eller om volymen understiger minimivolymen för elementet i en basreflexlåda.\n\n"
    "Du bör alltså ha röd text i detta fält.");
const QString kTuningHelp = QStringLiteral(
    "Här fyller du i lådans avstämning i Hz.\n\n"
    "Textens färg ändras till grön om avstämningen ligger utanför +-8 % av den "
    "rekommenderade avstämningsfrekvensen!\n");
const QString kLossHelp = QStringLiteral(
    "Här fyller du i lådans Q-värde.\n\n"
    "Mer dämpmaterial i lådan minskar Q-värdet i lådan och vise versa. Ingen dämpning "
    "motsvarar Q-värde 15.\n"
    "Normalt anses vara ett Q-värde runt 7.");

// Sets both the Active and the Inactive text colour, so the colour stays when the window loses
// focus; the Disabled group is left as it is, so a disabled field keeps its usual disabled colour.
void setTextColour(QLineEdit* field, Rgb rgb) {
    const QColor colour(rgb.r, rgb.g, rgb.b);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    field->setPalette(palette);
}

// Fields with this value recalculate on leaving, on Enter and on a step; the loss field leaves out
// leaving.
constexpr unsigned kRecalcAlways = kRecalcOnLeave | kRecalcOnEnter | kRecalcOnStep;

}  // namespace

BoxWindow::BoxWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::BoxWindow>()),
      services_(services),
      design_(services.design()),
      messages_(services.messages()),
      host_(services.designHost()) {
    ui_->setupUi(this);
    setModal(true);
    // The list is never shown. It only holds the box type as its index, which hasTypeSelection and
    // the type switch read.
    ui_->combolådtyp->hide();

    // Controls that come and go with the box type keep their room, so the
    // window does not change its layout when the type changes.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Label4, ui_->Label5, ui_->boxlosstext,
                                                      ui_->cmdavstämförslag, ui_->Label13}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // The captions change with the type; the fields stay where they are.
    int captionWidth = 0;
    // Measures every caption any type can show with Label2's font and keeps the widest, so that
    // switching from "Volym" to "Hög avst." does not widen column 0 of either frame.
    for (const char* caption : {"Volym", "Avstämning:", "System-Q:", "Låd-Q", "Volym bak",
                                "Volym fram", "Hög avst.", "Låg avst."}) {
        captionWidth = std::max(
            captionWidth, ui_->Label2->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)));
    }
    ui_->framelådaLayout->setColumnMinimumWidth(0, captionWidth);
    ui_->framelåda2Layout->setColumnMinimumWidth(0, captionWidth);

    // The section pictures are drawn at the screen's device pixel ratio, so they stay sharp on
    // high-density screens.
    const qreal ratio = devicePixelRatioF();
    ui_->imgsluten->setPixmap(boxSectionPixmap(kClosedBox, ratio));
    ui_->imgreflex->setPixmap(boxSectionPixmap(kBassReflexBox, ratio));
    ui_->imgband1->setPixmap(boxSectionPixmap(kBandpass1Box, ratio));
    ui_->imgband2->setPixmap(boxSectionPixmap(kBandpass2Box, ratio));
    // As drawn, the window shows a bass reflex box.
    showPicture(kBassReflexBox);

    // First load.
    design_.boxLossQ = kDefaultBoxLossQ;
    // Index -1 leaves both lists without a selection, and hasTypeSelection and hasCountSelection
    // report that.
    ui_->combolådtyp->setCurrentIndex(-1);
    ui_->comboantelem->setCurrentIndex(-1);
    // Writes the texts before the rounding below, so the fields show the unrounded design values.
    rewriteVolumeAndTuning();
    // When either value is NaN or infinite, both are left unrounded.
    if (std::isfinite(design_.boxVolume) && std::isfinite(design_.boxTuning)) {
        // The texts keep the values as they were.
        design_.boxVolume = roundToPattern(design_.boxVolume, "#.#");
        design_.boxTuning = roundToPattern(design_.boxTuning, "#.#");
    }

    // The fields and the connections come after the first texts, so writing those texts does not
    // run the boxrestext handler that would copy the text into closedQtc.
    setUpFields();
    connectControls();
    refreshLinks();
    // Registers this window as the host's box fields. The destructor clears that only while the
    // host still points here.
    host_.setBoxFields(this);
    connect(&host_, &DesignHost::recalculated, this, &BoxWindow::showComputed);
    setupToolWindow(*this);
}

BoxWindow::~BoxWindow() {
    // Clears the host's link only if it still names this window, so a window registered later
    // keeps its place.
    if (host_.boxFields() == this) {
        host_.setBoxFields(nullptr);
    }
}

void BoxWindow::setUpFields() {
    // Parented to this window, so Qt deletes it together with the window.
    fields_ = new NumericFields(this, messages_);
    fields_->setRecalculation(&design_.calcDirect, [this] { host_.recalculate(); });

    // The upper limit comes first and the lower second, as the named tuning limits show: volume
    // 2001 down to 0.1, box loss Q 16 down to 2.
    const Check volumeCheck = openRange(2001, 0.1);
    const Check tuningCheck = openRange(kTuningFieldUpperHz, kTuningFieldLowerHz);
    const Check lossCheck = closedRange(16, 2);
    // The high tuning's L and the low tuning's U are the other field's text,
    // read as a number and rounded to a whole number. Bandpass type 2 also
    // keeps the pair in order, so that neither field can come to refuse the
    // tuning it holds.
    const Check frontTuningCheck =
        openRange(200, Limit::fieldText(ui_->txtFr), [this](double high) {
            // For any type other than bandpass 2 the predicate passes, so only the limits decide.
            // For type 2 a candidate high tuning is tested against the stored low tuning.
            return design_.boxType != kBandpass2Box ||
                   bandpassTuningsInOrder(design_.rearTuning, static_cast<float>(high));
        });
    const Check rearTuningCheck = openRange(Limit::fieldText(ui_->txtFf), 5, [this](double low) {
        return design_.boxType != kBandpass2Box ||
               bandpassTuningsInOrder(static_cast<float>(low), design_.frontTuning);
    });

    // Enter moves round in two loops. One runs volume, tuning, loss and back to volume. The other
    // runs txtVr, txtVf, txtFf, txtFr and back to txtVr. The loss field recalculates only on Enter
    // and on a step, not when it is left.
    fields_->add({
        {
            .field = ui_->boxvoltext,
            .stored = storedIn(design_.boxVolume),
            // A closed box keeps the focus here and takes the number at once.
            .enter = {.choose = [this]() -> QWidget* {
                          return isClosedSelected() ? nullptr : ui_->boxrestext;
                      },
                      .action =
                          [this, volumeCheck] {
                              // For any type but the closed box, Enter only moves on.
                              if (!isClosedSelected()) {
                                  return;
                              }
                              // Only a number the field would accept.
                              const auto v = parseNumber(ui_->boxvoltext->text().toStdString());
                              // A text that does not parse, or falls outside the volume limits,
                              // leaves boxVolume unchanged.
                              if (v && passesRange(*v, volumeCheck)) {
                                  design_.boxVolume = static_cast<float>(*v);
                              }
                          }},
            .check = volumeCheck,
            .reset = resetToStored(),
            .recalc = kRecalcAlways,
            .help = {QStringLiteral("Lådvolym"), kVolumeHelp},
            .step = tenthStep({.at = 2000}, {.at = 0}),
        },
        {
            .field = ui_->boxrestext,
            .stored = storedIn(design_.boxTuning),
            .enter = {.to = ui_->boxlosstext},
            .check = tuningCheck,
            .reset = resetToStored(),
            .recalc = kRecalcAlways,
            .help = {QStringLiteral("Avstämningsfrekvens"), kTuningHelp},
            .step = tenthStep({.at = 120}, {.at = 0}),
        },
        {
            .field = ui_->boxlosstext,
            .stored = storedIn(design_.boxLossQ),
            .enter = {.to = ui_->boxvoltext},
            .check = lossCheck,
            .reset = resetToStored(),
            .recalc = kRecalcOnEnter | kRecalcOnStep,
            .help = {QStringLiteral("Låd-Q"), kLossHelp},
            .step = byOneStep(15, 3),
        },
        {
            .field = ui_->txtVr,
            .stored = storedIn(design_.rearVolume),
            .enter = {.to = ui_->txtVf},
            .check = volumeCheck,
            .reset = resetToStored(),
            .recalc = kRecalcAlways,
            .step = tenthStep({.at = 2000}, {.at = 0}),
        },
        {
            .field = ui_->txtVf,
            .stored = storedIn(design_.frontVolume),
            .enter = {.to = ui_->txtFf},
            .check = volumeCheck,
            .reset = resetToStored(),
            .recalc = kRecalcAlways,
            .step = tenthStep({.at = 2000}, {.at = 0}),
        },
        {
            .field = ui_->txtFf,
            .stored = storedIn(design_.frontTuning),
            .enter = {.choose = [this]() -> QWidget* {
                // Bandpass type 1 disables txtFr, so Enter skips it and goes on to txtVr.
                return ui_->txtFr->isEnabled() ? ui_->txtFr : ui_->txtVr;
            }},
            .check = frontTuningCheck,
            .reset = resetToStored(),
            .recalc = kRecalcAlways,
            // Down stops one above the low tuning.
            .step = tenthStep({.at = 200}, {.at = Limit::of(design_.rearTuning),
                                            .becomes = Limit::of(design_.rearTuning, 1)}),
        },
        {
            .field = ui_->txtFr,
            .stored = storedIn(design_.rearTuning),
            .enter = {.to = ui_->txtVr},
            .check = rearTuningCheck,
            .reset = resetToStored(),
            .recalc = kRecalcAlways,
            // Up stops one below the high tuning.
            .step = tenthStep({.at = Limit::of(design_.frontTuning),
                               .becomes = Limit::of(design_.frontTuning, -1)},
                              {.at = 5}),
        },
    });
}

void BoxWindow::connectControls() {
    // The tuning field holds the closed box's Qtc; the design follows it.
    connect(ui_->boxrestext, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only a closed box stores this text. For bass reflex the field holds boxTuning, which its
        // storedIn entry writes instead.
        if (!isClosedSelected()) {
            return;
        }
        // A text that does not parse leaves closedQtc as it was. Texts written by showComputed
        // also come through here.
        if (const auto v = parseNumber(text.toStdString())) {
            design_.closedQtc = static_cast<float>(*v);
        }
    });

    // Relies on the type constants running consecutively from the closed box to bandpass type 2,
    // each of which optionOf maps to a button.
    for (int type = kClosedBox; type <= kBandpass2Box; ++type) {
        // Each control below acts only inside afterPendingChecks, so a number still being typed is
        // checked before the type, count or window changes.
        connect(optionOf(type), &QRadioButton::clicked, this, [this, type] {
            fields_->afterPendingChecks([this, type] {
                // Only a type that is not already the current one switches.
                if (optionOf(type)->isChecked() && ui_->combolådtyp->currentIndex() != type) {
                    switchType(type);
                }
            });
        });
    }
    // Check1 toggles isobaric coupling, which changes the count caption and the diagram title.
    connect(ui_->Check1, &QCheckBox::clicked, this,
            [this] { fields_->afterPendingChecks([this] { toggleIsobaric(); }); });
    connect(ui_->comboantelem, &QComboBox::activated, this, [this](int index) {
        fields_->afterPendingChecks([this, index] { chooseCount(index); });
    });
    // This button is visible only for bass reflex, as setListIndex sets it.
    connect(ui_->cmdavstämförslag, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { suggestTuning(); }); });
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { accept(); }); });
    // A recalculation by hand. showEvent enables this button only when calcDirect is not set.
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { host_.recalculate(); }); });
    connect(ui_->Command3, &QPushButton::clicked, this, [this] {
        fields_->afterPendingChecks([this] { services_.showHelp(this, HelpTopic::BoxParameters); });
    });
    connect(ui_->linklist, &LinkList::linkActivated, this, [this](WindowId window) {
        fields_->afterPendingChecks([this, window] { followLink(window); });
    });
}

// --- What the main window and the other tools use ---

BoxFieldTexts BoxWindow::fieldTexts() const {
    // Returns copies of the current texts, whether or not they have passed their checks.
    return {ui_->boxvoltext->text().toStdString(), ui_->boxrestext->text().toStdString()};
}

void BoxWindow::showComputed(const ResponseResult& result) {
    // Only the fields whose texts the result carries are rewritten; the rest keep theirs.
    if (result.tuningFieldText) {
        ui_->boxrestext->setText(qs(*result.tuningFieldText));
    }
    if (result.lowTuningFieldText) {
        ui_->txtFr->setText(qs(*result.lowTuningFieldText));
    }
    // Only a bass reflex summary colours the fields; otherwise they keep
    // the colours they were given last.
    if (result.summary) {
        if (result.summary->tuningFieldColour) {
            setTextColour(ui_->boxrestext, *result.summary->tuningFieldColour);
        }
        if (result.summary->volumeFieldColour) {
            setTextColour(ui_->boxvoltext, *result.summary->volumeFieldColour);
        }
    }
}

void BoxWindow::selectBoxType(int boxType) {
    // A type outside the four known ones is ignored, and nothing changes.
    if (boxType < kClosedBox || boxType > kBandpass2Box) {
        return;
    }
    setListIndex(boxType);
}

void BoxWindow::fillFromDesign() {
    // The tuning field shows boxTuning only for bass reflex. Every other type shows closedQtc,
    // including both bandpass types, whose page hides the field.
    ui_->boxvoltext->setText(plainNumberText(design_.boxVolume));
    ui_->boxrestext->setText(
        plainNumberText(design_.boxType == kBassReflexBox ? design_.boxTuning : design_.closedQtc));
    ui_->boxlosstext->setText(plainNumberText(design_.boxLossQ));
    ui_->txtVr->setText(plainNumberText(design_.rearVolume));
    ui_->txtVf->setText(plainNumberText(design_.frontVolume));
    ui_->txtFf->setText(plainNumberText(design_.frontTuning));
    // Bandpass type 1 shows its rear chamber's Q where type 2 has its tuning.
    ui_->txtFr->setText(
        plainNumberText(design_.boxType == kBandpass1Box ? design_.rearQtc : design_.rearTuning));
    ui_->Check1->setChecked(isSet(design_.isobaric));
    showCountCaption();
    // A count from 1 to 9 selects index count − 1, so 3 selects index 2. Any other count clears
    // the selection.
    const bool countListed = design_.elemCount >= 1 && design_.elemCount <= 9;
    ui_->comboantelem->setCurrentIndex(countListed ? design_.elemCount - 1 : -1);
}

bool BoxWindow::hasTypeSelection() const {
    return ui_->combolådtyp->currentIndex() >= 0;
}

bool BoxWindow::hasCountSelection() const {
    return ui_->comboantelem->currentIndex() >= 0;
}

void BoxWindow::selectElementCount(int count) {
    // The range is the list's own item count. For example, count 4 selects index 3, and
    // chooseCount(3) stores 4 in elemCount.
    if (count < 1 || count > ui_->comboantelem->count()) {
        return;
    }
    ui_->comboantelem->setCurrentIndex(count - 1);
    chooseCount(count - 1);
}

// --- Opening and closing ---

void BoxWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Rewrites the texts on each showing, so design changes made while the window was hidden
    // appear.
    rewriteVolumeAndTuning();
    // Command2 is offered only when recalculation does not already follow every change.
    ui_->Command2->setEnabled(!isSet(design_.calcDirect));
    refreshLinks();
}

void BoxWindow::accept() {
    // Both closing paths hand closeWindow the same recalculation, which it runs once it has dealt
    // with the field being typed in.
    fields_->closeWindow(QDialog::Accepted, [this] { host_.recalculate(); });
}

void BoxWindow::reject() {
    fields_->closeWindow(QDialog::Rejected, [this] { host_.recalculate(); });
}

void BoxWindow::rewriteVolumeAndTuning() {
    ui_->boxvoltext->setText(plainNumberText(design_.boxVolume));
    // This check uses the bass reflex option button, not design_.boxType, to choose between
    // boxTuning and closedQtc.
    ui_->boxrestext->setText(
        plainNumberText(ui_->boxtypeopt1->isChecked() ? design_.boxTuning : design_.closedQtc));
}

// --- The box type ---

QRadioButton* BoxWindow::optionOf(int boxType) const {
    // The mapping does not follow the buttons' numbering: boxtypeopt1 is bass reflex and
    // boxtypeopt2 is the closed box.
    switch (boxType) {
        case kClosedBox:
            return ui_->boxtypeopt2;
        case kBassReflexBox:
            return ui_->boxtypeopt1;
        case kBandpass1Box:
            return ui_->boxtypeopt3;
        case kBandpass2Box:
            return ui_->boxtypeopt4;
        default:
            return nullptr;
    }
}

bool BoxWindow::isClosedSelected() const {
    return ui_->boxtypeopt2->isChecked();
}

void BoxWindow::setListIndex(int index) {
    // The list index doubles as the box type number.
    ui_->combolådtyp->setCurrentIndex(index);
    // The design's type is always the list's index, also when the option
    // button was already selected and no switch runs.
    design_.boxType = static_cast<std::int16_t>(index);
    // Tunings set while the box was type 1 may not suit type 2.
    keepBandpassTuningsInOrder(design_);
    // The tuning suggestion applies only to a bass reflex box.
    ui_->cmdavstämförslag->setVisible(index == kBassReflexBox);
    QRadioButton* option = optionOf(index);
    // Checking the option before calling switchType ends the recursion: switchType calls
    // setListIndex again, which then finds the option checked. A type with no option (nullptr)
    // only sets the index.
    if (option && !option->isChecked()) {
        option->setChecked(true);
        switchType(index);
    }
}

void BoxWindow::switchType(int boxType) {
    const bool closed = boxType == kClosedBox;
    const bool bandpass = boxType == kBandpass1Box || boxType == kBandpass2Box;

    // Comes first, so the list, boxType and the bandpass tuning order are settled before the page
    // and fields below are set.
    setListIndex(boxType);
    // Both bandpass types share one page, and the closed box and bass reflex share the other. Each
    // page's frame title names the type.
    ui_->boxgroups->setCurrentWidget(bandpass ? ui_->bandpassPage : ui_->closedReflexPage);
    (bandpass ? ui_->framelåda2 : ui_->framelåda)->setTitle(qs(boxTypeName(boxType)));
    showPicture(boxType);
    // A closed box has no port, so the host withdraws the port command.
    host_.setPortCommandAvailable(!closed);
    design_.boxType = static_cast<std::int16_t>(boxType);
    refreshLinks();

    // Each case sets only its own page's captions and fields. The other page is hidden, so it
    // keeps what it had.
    switch (boxType) {
        case kBassReflexBox:
            ui_->boxrestext->setText(plainNumberText(design_.boxTuning));
            ui_->Label5->show();
            ui_->boxlosstext->show();
            ui_->boxrestext->setEnabled(true);
            ui_->Label4->show();
            ui_->Label2->setText(QStringLiteral("Avstämning:"));
            break;
        case kClosedBox:
            ui_->Label4->hide();
            ui_->Label2->setText(QStringLiteral("System-Q:"));
            ui_->Label5->hide();
            ui_->boxlosstext->hide();
            // The closed box's tuning field only shows the Qtc that the recalculation writes into
            // it, so the user cannot edit it.
            ui_->boxrestext->setEnabled(false);
            break;
        case kBandpass1Box:
            ui_->Label8->setText(QStringLiteral("Avstämning:"));
            ui_->Label9->setText(QStringLiteral("System-Q:"));
            // Bandpass type 1's txtFr shows the computed rear Qtc, so it is read only.
            ui_->txtFr->setEnabled(false);
            ui_->Label13->hide();
            break;
        case kBandpass2Box:
            ui_->Label8->setText(QStringLiteral("Hög avst."));
            ui_->Label9->setText(QStringLiteral("Låg avst."));
            ui_->txtFr->setEnabled(true);
            ui_->Label13->show();
            break;
        default:
            break;
    }
    // Both bandpass types rewrite all four chamber texts from the design, since a type switch may
    // have reordered the tunings.
    if (bandpass) {
        ui_->txtVr->setText(plainNumberText(design_.rearVolume));
        ui_->txtVf->setText(plainNumberText(design_.frontVolume));
        ui_->txtFf->setText(plainNumberText(design_.frontTuning));
        ui_->txtFr->setText(plainNumberText(design_.rearTuning));
    }
    // Every switch recalculates, whatever calcDirect says.
    host_.recalculate();
}

void BoxWindow::showPicture(int boxType) {
    // Exactly one picture is visible for a known type; for any other value all four are hidden.
    ui_->imgsluten->setVisible(boxType == kClosedBox);
    ui_->imgreflex->setVisible(boxType == kBassReflexBox);
    ui_->imgband1->setVisible(boxType == kBandpass1Box);
    ui_->imgband2->setVisible(boxType == kBandpass2Box);
}

void BoxWindow::refreshLinks() {
    // Rebuilds the link list, since the links on offer can change with the box type.
    refreshBoxToolLinks(services_, *ui_->linklist);
}

// --- Elements, isobaric coupling, the tuning suggestion, the links ---

void BoxWindow::chooseCount(int index) {
    // An index outside the list is ignored. Otherwise index 0 stores one element and index 8
    // stores nine.
    if (index < 0 || index >= ui_->comboantelem->count()) {
        return;
    }
    design_.elemCount = static_cast<std::int16_t>(index + 1);
    // Whatever calcDirect says.
    host_.recalculate();
}

void BoxWindow::showCountCaption() {
    // With isobaric coupling the count is given in pairs ("par"), otherwise in pieces ("st").
    ui_->lblstpar->setText(isSet(design_.isobaric) ? QStringLiteral("par") : QStringLiteral("st"));
}

void BoxWindow::toggleIsobaric() {
    // Takes the box's state after the click, not a toggle of the stored flag.
    design_.isobaric = toFlag(ui_->Check1->isChecked());
    showCountCaption();
    host_.recalculate();
    // The diagram title includes the isobaric coupling, so it is refreshed after the
    // recalculation.
    host_.refreshDiagramTitle();
}

void BoxWindow::suggestTuning() {
    const Result<TuningAdvice> advice = tuningAdvice(design_);
    if (!advice) {
        return;  // nothing to suggest (no volume, no element)
    }
    // The suggestion is only asked about. If the user declines, the design and the field stay as
    // they are.
    if (!messages_.ask(this, qs(advice.value().question), QStringLiteral("Förslag"),
                       MessageIcon::Information)) {
        return;
    }
    // The tuning field refuses what it cannot hold; so does the suggestion.
    if (advice.value().refusal) {
        messages_.warn(this, qs(*advice.value().refusal));
        return;
    }
    // The field gets the advice's prepared text and boxTuning gets its number. The text change
    // does not touch closedQtc here, because its handler acts only for a closed box.
    ui_->boxrestext->setText(qs(advice.value().text));
    design_.boxTuning = static_cast<float>(advice.value().tuningHz);
    host_.recalculate();
}

void BoxWindow::followLink(WindowId window) {
    // A link to this same window does nothing.
    if (window == WindowId::Box) {
        return;  // this window
    }
    // If the field being typed in cannot be settled, the window stays open.
    if (!fields_->settleFocusedField()) {
        return;
    }
    // Every link but "Låda" recalculates before this window goes ("Basreflexrör"
    // does so in followBoxToolLink).
    if (window != WindowId::Port && services_.canOpenWindow(window)) {
        host_.recalculate();
    }
    // Hands over to the shared link code, which also hides this window.
    followBoxToolLink(services_, *this, WindowId::Box, window);
}

}  // namespace kavelo
