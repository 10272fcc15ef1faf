/*
 * Builds the box suggestion window for the design's box type. Closed and bass reflex suggestions
 * are computed once at construction and written into the design's suggested volume and tuning.
 * Bandpass suggestions are recomputed whenever the deviation, the lower-frequency or gain field,
 * or the selected option changes. fl_ and pa_ hold the wanted values between computations, and
 * box_ or bandpass_ keeps the last suggestion shown; "Använd förslag" requires that suggestion
 * before it copies anything into the design, refreshes the box window's fields when they exist,
 * and recalculates.
 */
#include "boxtools/suggestionwindow.h"

#include "boxtools/boxtoollinks.h"
#include "core/numbertext.h"
#include "core/tuningorder.h"
#include "ui_suggestionwindow.h"
#include "widgets/designhost.h"
#include "widgets/linklist.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

constexpr float kSuggestedLossQ = 7;
const QString kNothingToUse = QStringLiteral("Det finns inget förslag att använda.");

/// A label's "#.#" text read back, as "Använd förslag" copies it.
float shownValue(const QLabel* label) {
    // A text that does not parse, such as "---", reads as 0.
    return static_cast<float>(parseNumber(label->text().toStdString()).value_or(0));
}

}  // namespace

SuggestionWindow::SuggestionWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::SuggestionWindow>()),
      services_(services),
      design_(services.design()),
      messages_(services.messages()) {
    ui_->setupUi(this);
    setModal(true);
    fields_ = new NumericFields(this, messages_);
    setUpFields();
    showGroupsOfType();
    refreshBoxToolLinks(services_, *ui_->linklist);

    // The deviation list, its third item "0.00 dB" selected; then the gain
    // option, which computes the bandpass suggestion.
    for (const Deviation& d : kDeviations) {
        ui_->comboS->addItem(qs(d.item));
    }
    // This index matches the default of deviation_; setCurrentIndex does not emit activated, so
    // chooseDeviation does not run for this item.
    ui_->comboS->setCurrentIndex(2);
    // setChecked does not emit clicked, and the controls are not yet connected, so the bandpass
    // computation is called explicitly below.
    ui_->optpa->setChecked(true);
    if (design_.boxType == kBandpass1Box || design_.boxType == kBandpass2Box) {
        computeBandpass();
    }
    suggestBox();
    connectControls();
    setupToolWindow(*this);
}

SuggestionWindow::~SuggestionWindow() = default;

void SuggestionWindow::setUpFields() {
    fields_->add({
        {
            .field = ui_->txtFl,
            .stored = storedIn(fl_),
            .enter = {.to = ui_->txtPa},
            .check = openRange(100, 5),
            .reset = resetToStored(),
            .extra =
                [this] {
                    // An edit of this field made while the gain option is selected does not
                    // recompute; clicking the lower-frequency option later reads the field again.
                    if (ui_->optfl->isChecked()) {
                        computeBandpass();
                    }
                },
        },
        {
            .field = ui_->txtPa,
            .stored = storedIn(pa_),
            .enter = {.to = ui_->txtFl},
            // With L −10 the open form's lower test never holds: only 15 dB
            // and more are refused.
            .check = openRange(15, -10),
            .reset = resetToStored(),
            .extra =
                [this] {
                    if (ui_->optpa->isChecked()) {
                        computeBandpass();
                    }
                },
        },
    });
}

void SuggestionWindow::connectControls() {
    connect(ui_->comboS, &QComboBox::activated, this, [this](int index) {
        fields_->afterPendingChecks([this, index] { chooseDeviation(index); });
    });
    // An option reads its field and computes.
    const auto readAndCompute = [this](QLineEdit* field) {
        fields_->afterPendingChecks([this, field] {
            // The field is read again because computeBandpass1 replaces the held value of the goal
            // that is not selected (fl_ under the gain goal) while the field keeps its text. A
            // text that does not parse leaves the held value as it is.
            if (const auto v = parseNumber(field->text().toStdString())) {
                (field == ui_->txtFl ? fl_ : pa_) = static_cast<float>(*v);
            }
            computeBandpass();
        });
    };
    connect(ui_->optfl, &QRadioButton::clicked, this,
            [readAndCompute, this] { readAndCompute(ui_->txtFl); });
    connect(ui_->optpa, &QRadioButton::clicked, this,
            [readAndCompute, this] { readAndCompute(ui_->txtPa); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { computeBandpass(); });
    connect(ui_->boxsugguse, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { useSuggestion(); }); });
    connect(ui_->boxsuggcancel, &QPushButton::clicked, this, [this] { reject(); });
    connectBoxToolLinks(services_, *this, *ui_->linklist, fields_, WindowId::Suggestion,
                        LinkLeave::PortOnTop);
}

void SuggestionWindow::showGroupsOfType() {
    const int type = design_.boxType;
    const bool bandpass = type == kBandpass1Box || type == kBandpass2Box;
    ui_->Frame1->setVisible(!bandpass);
    ui_->Frame2->setVisible(bandpass);
    ui_->Frame3->setVisible(type == kBandpass1Box);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->Label11), static_cast<QWidget*>(ui_->lblavstämlåg),
          static_cast<QWidget*>(ui_->Label12)}) {
        w->setVisible(type == kBandpass2Box);
    }
    ui_->Label4->setVisible(type == kBassReflexBox);
    setWindowTitle(QStringLiteral("Lådförslag - ") + qs(boxTypeName(type)));
}

void SuggestionWindow::suggestBox() {
    const SuggestionElement e = suggestionElement(design_);
    if (design_.boxType == kClosedBox) {
        const auto s = closedSuggestion(e);
        // box_ follows each result, so a refused suggestion leaves useSuggestion nothing to copy.
        box_ = s ? std::optional(s.value()) : std::nullopt;
        // A Qts of 0.707 or more has no closed box to suggest.
        ui_->boxvol->setText(s ? qs(suggestionText(s.value().volumeLitres))
                               : QStringLiteral("---"));
        // A closed box suggestion always aims at a Qtc of 0.707, which useSuggestion also stores.
        ui_->boxres->setText(qs(plainText(0.707f)));
        if (s) {
            // This is written into the design at construction, before any "Använd förslag";
            // useSuggestion copies from these fields, not from the labels.
            design_.suggVolume = static_cast<float>(s.value().volumeLitres);
        }
    } else if (design_.boxType == kBassReflexBox) {
        const auto s = reflexSuggestion(e);
        box_ = s ? std::optional(s.value()) : std::nullopt;
        ui_->boxvol->setText(s ? qs(suggestionText(s.value().volumeLitres))
                               : QStringLiteral("---"));
        ui_->boxres->setText(s ? qs(suggestionText(*s.value().tuningHz)) : QStringLiteral("---"));
        if (s) {
            design_.suggVolume = static_cast<float>(s.value().volumeLitres);
            design_.suggTuning = static_cast<float>(*s.value().tuningHz);
        }
    }
}

void SuggestionWindow::chooseDeviation(int index) {
    // An index outside kDeviations leaves both the deviation and the shown suggestion unchanged.
    if (index < 0 || index >= static_cast<int>(kDeviations.size())) {
        return;
    }
    deviation_ = kDeviations[static_cast<std::size_t>(index)];
    computeBandpass();
}

void SuggestionWindow::computeBandpass() {
    if (design_.boxType == kBandpass1Box) {
        computeBandpass1();
    } else if (design_.boxType == kBandpass2Box) {
        // Bandpass type 2 uses neither a wanted frequency, a gain nor the deviation.
        showBandpass(bandpass2Suggestion(suggestionElement(design_)));
    }
}

void SuggestionWindow::computeBandpass1() {
    const SuggestionElement e = suggestionElement(design_);
    if (ui_->optfl->isChecked()) {
        const auto s = bandpass1Suggestion(e, deviation_, Bandpass1Goal::LowerFrequency, fl_, pa_);
        if (s) {
            pa_ = static_cast<float>(s.value().gainDb);  // the held pa follows
        }
        showBandpass(s);
    } else if (ui_->optpa->isChecked()) {
        const auto s = bandpass1Suggestion(e, deviation_, Bandpass1Goal::Gain, fl_, pa_);
        if (s) {
            fl_ = static_cast<float>(s.value().lowerFrequencyHz);  // txtFl keeps its text
        }
        // Before the nested call the fallback selects optfl, so that call takes the
        // lower-frequency branch, which never recurses; at most one extra computation runs.
        if (!showBandpass(s)) {
            // Back to the lower frequency the field shows.
            ui_->optfl->setChecked(true);
            if (const auto v = parseNumber(ui_->txtFl->text().toStdString())) {
                fl_ = static_cast<float>(*v);
            }
            computeBandpass1();
        }
    }
}

bool SuggestionWindow::showBandpass(const Result<BandpassSuggestion>& suggestion) {
    // A failed computation and an implausible result get the same warning, and bandpass_ and the
    // labels then keep the previous suggestion.
    if (!suggestion || !isPlausible(suggestion.value())) {
        messages_.warn(this, qs(kImplausibleVolumeText), qs(kImplausibleVolumeTitle));
        return false;
    }
    const BandpassSuggestion& s = suggestion.value();
    bandpass_ = s;
    ui_->lblvolymbak->setText(qs(suggestionText(s.rearVolumeLitres)));
    ui_->lblvolymfram->setText(qs(suggestionText(s.frontVolumeLitres)));
    ui_->lblavstämhög->setText(qs(suggestionText(s.highTuningHz)));
    // Only bandpass type 2 has a low tuning; for type 1, lblavstämlåg keeps its text and stays
    // hidden.
    if (s.lowTuningHz) {
        ui_->lblavstämlåg->setText(qs(suggestionText(*s.lowTuningHz)));
    }
    return true;
}

void SuggestionWindow::useSuggestion() {
    const int type = design_.boxType;
    const bool bandpass = type == kBandpass1Box || type == kBandpass2Box;
    // A closed or bass reflex type needs box_ and a bandpass type needs bandpass_; other box types
    // never set box_ here, so they are always refused.
    if (bandpass ? !bandpass_ : !box_) {
        messages_.warn(this, kNothingToUse);
        return;
    }
    switch (type) {
        case kClosedBox:
            design_.boxVolume = design_.suggVolume;
            design_.closedQtc = 0.707f;
            break;
        case kBassReflexBox:
            design_.boxVolume = design_.suggVolume;
            design_.boxTuning = design_.suggTuning;
            break;
        default:
            // The shown texts, as the box window's fields will show them.
            design_.rearVolume = shownValue(ui_->lblvolymbak);
            design_.frontVolume = shownValue(ui_->lblvolymfram);
            design_.frontTuning = shownValue(ui_->lblavstämhög);
            if (type == kBandpass2Box) {
                design_.rearTuning = shownValue(ui_->lblavstämlåg);
                keepBandpassTuningsInOrder(design_);
            }
            break;
    }
    // Every suggestion that is used also sets the box loss Q to 7.
    design_.boxLossQ = kSuggestedLossQ;
    DesignHost& host = services_.designHost();
    // The box window's fields are refilled only when the host has them; the recalculation and the
    // closing follow either way.
    if (BoxFields* fields = host.boxFields()) {
        fields->fillFromDesign();
    }
    host.recalculate();
    accept();
}

}  // namespace kavelo
