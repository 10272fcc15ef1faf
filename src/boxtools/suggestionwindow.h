#pragma once
// The box suggestion window ("Lådförslag - ..."): a volume and tuning for the
// element in the box type of the design, and for bandpass type 1 the choice
// of deviation and of a wanted lower -3 dB frequency or passband gain.
// "Använd förslag" copies the suggestion into the design. Built anew for each
// opening, so every opening computes afresh.

#include <QDialog>

#include <memory>
#include <optional>

#include "core/boxsuggestion.h"
#include "widgets/windowid.h"

namespace Ui {
class SuggestionWindow;
}

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class SuggestionWindow final : public QDialog {
    Q_OBJECT
public:
    explicit SuggestionWindow(Services& services, QWidget* parent = nullptr);
    ~SuggestionWindow() override;

private:
    void setUpFields();
    void connectControls();
    /// The groups of the box type; the window's height follows them.
    void showGroupsOfType();
    /// The closed or bass reflex suggestion into boxvol and boxres.
    void suggestBox();
    /// The bandpass computation of the box type ("räkna").
    void computeBandpass();
    /// Bandpass type 1: from the selected option; in the gain case a refused
    /// volume falls back to the lower frequency.
    void computeBandpass1();
    void chooseDeviation(int index);
    /// Shows a bandpass suggestion, or refuses it ("Orimlig lådvolym"); false
    /// when refused.
    bool showBandpass(const Result<BandpassSuggestion>& suggestion);
    void useSuggestion();

    std::unique_ptr<Ui::SuggestionWindow> ui_;
    Services& services_;
    Design& design_;
    Messages& messages_;
    NumericFields* fields_;
    Deviation deviation_ = kDeviations[2];
    float fl_ = 30;  // wanted lower -3 dB frequency, Hz
    float pa_ = 0;   // wanted passband gain, dB
    // What "Använd förslag" copies: the last suggestion shown.
    std::optional<BoxSuggestion> box_;
    std::optional<BandpassSuggestion> bandpass_;
};

}  // namespace kavelo
