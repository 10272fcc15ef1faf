#pragma once
// Setting a tuning by clicking in the diagram near the 0 dB line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/designstate.h"

namespace kavelo {

enum class ClickButton { Left, Right, Other };

/// The tuning a click sets.
enum class TuningField {
    BoxTuning,    // boxrestext, `boxTuning`
    FrontTuning,  // txtFf, `frontTuning`
    RearTuning,   // txtFr, `rearTuning`
};

/// A red marker to draw after the click: frequency (Hz) and its label.
struct TuningMarker {
    double frequencyHz = 0;
    std::string label;
    bool operator==(const TuningMarker&) const = default;
};

/// What a click in the diagram does.
struct ClickOutcome {
    /// A message to show ("… är inget tal!", "… är ett orimligt värde!").
    std::optional<std::string> message;
    /// The tuning to set: the field's new text, read back as the value.
    std::optional<TuningField> field;
    std::string text;
    float value = 0;
    /// Markers to draw after the recalculation, at the design's tunings.
    bool markAfterRecalculation = false;
};

/// Decides a click from the cursor read-out texts (as `freqlabel` and
/// `levellabel` show them), the button, and the low-tuning field's text
/// (bandpass type 2 limits a right click by it). The click must be within
/// 2 dB of 0 dB; the tuning must lie between the type's limits.
ClickOutcome clickToTune(const Design& d, std::string_view frequencyText,
                         std::string_view levelText, ClickButton button,
                         std::string_view lowTuningFieldText);

/// The markers to draw once the design holds the new tuning: one at the set
/// tuning for bass reflex and bandpass type 1, both tunings for type 2.
std::vector<TuningMarker> tuningMarkers(const Design& d);

/// The recently opened element files, newest first, at most four. The same
/// path may stand more than once; nothing is stored between runs.
class RecentElements {
public:
    static constexpr std::size_t kMaxEntries = 4;
    void add(std::string path);
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace kavelo
