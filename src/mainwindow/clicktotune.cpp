/*
 * Turns a click in the response diagram into a new tuning for the design, and lists the markers to
 * draw afterwards; it also holds the list of recent element files. clickToTune works from the
 * cursor read-out texts, so the tuning set is the frequency the user saw. It ignores, without a
 * message, clicks more than 2 dB from 0 dB and box types with no tuning to set. It reports a
 * frequency that does not parse or lies outside the type's limits as a message. Otherwise it
 * returns the field, text and value for the caller to store, recalculate with and mark using
 * tuningMarkers.
 */
#include "mainwindow/clicktotune.h"

#include <cmath>

#include "core/numbertext.h"
#include "core/tuningorder.h"

namespace kavelo {

namespace {

/// A number rounded to a whole number, as limits read from a field are.
double whole(double v) {
    // The pattern "#" has no decimals, so a limit of 62.4 Hz becomes 62.
    return roundToPattern(v, "#");
}

}  // namespace

ClickOutcome clickToTune(const Design& d, std::string_view frequencyText,
                         std::string_view levelText, ClickButton button,
                         std::string_view lowTuningFieldText) {
    ClickOutcome out;
    const auto level = parseNumber(levelText);
    // The limits are strict: a level of exactly ±2 dB, or one that does not parse, is ignored
    // without a message.
    if (!level || !(-2 < *level && *level < 2)) {
        return out;
    }
    // Closed boxes and box type values outside the known range return an empty outcome: nothing is
    // set and nothing is drawn.
    if (d.boxType == kClosedBox || d.boxType < kClosedBox || d.boxType > kBandpass2Box) {
        return out;
    }
    const bool bandpass2 = d.boxType == kBandpass2Box;
    if (bandpass2 && button == ClickButton::Other) {
        out.markAfterRecalculation = true;  // markers only, nothing changes
        return out;
    }
    const std::string f(frequencyText);
    const auto value = parseNumber(f);
    if (!value) {
        out.message = notANumberMessage(f);
        return out;
    }

    // The upper limit itself is refused; a positive value up to and including the lower limit is
    // refused too.
    double upper = 0;
    double lower = 5;
    TuningField field = TuningField::BoxTuning;
    switch (d.boxType) {
        case kBassReflexBox:
            upper = 121;
            break;
        case kBandpass1Box:
            upper = 180;
            field = TuningField::FrontTuning;
            break;
        default:
            // Type 2 left click sets the low tuning below the whole-number high tuning. With a
            // front tuning of 62.4, the limit is 62: 61.9 is accepted and 62 is refused.
            if (button == ClickButton::Left) {
                upper = whole(d.frontTuning);
                field = TuningField::RearTuning;
            } else {
                upper = 180;
                // A right click sets the high tuning between the low-tuning field's whole value
                // and 180; when that text does not parse, the lower limit becomes 0.
                lower = whole(parseNumber(lowTuningFieldText).value_or(0));
                field = TuningField::FrontTuning;
            }
            break;
    }
    // Bandpass type 2 also keeps its low tuning below its high tuning, as
    // the box window's two tuning fields accept them.
    const float tuning = static_cast<float>(*value);
    // The new value is checked against the other tuning of the pair as it stands in the design.
    const bool outOfOrder = bandpass2 && !(field == TuningField::RearTuning
                                               ? bandpassTuningsInOrder(tuning, d.frontTuning)
                                               : bandpassTuningsInOrder(d.rearTuning, tuning));
    if (*value >= upper || (*value > 0 && *value <= lower) || outOfOrder) {
        out.message = unreasonableValueMessage(f);
        return out;
    }
    out.field = field;
    // The field's text is the read-out text as shown; the value is that text parsed, as a float.
    out.text = f;
    out.value = tuning;
    out.markAfterRecalculation = true;
    return out;
}

std::vector<TuningMarker> tuningMarkers(const Design& d) {
    // The label is the tuning rounded to a whole number of hertz, as text.
    auto marker = [](float f) { return TuningMarker{f, formatPattern(f, "#")}; };
    switch (d.boxType) {
        case kBassReflexBox:
            return {marker(d.boxTuning)};
        case kBandpass1Box:
            return {marker(d.frontTuning)};
        case kBandpass2Box:
            // Type 2 gets two markers, the high tuning first.
            return {marker(d.frontTuning), marker(d.rearTuning)};
        default:
            return {};
    }
}

// The newest path goes to the front; an equal path already in the list is not removed. Beyond four
// entries, the oldest are dropped.
void RecentElements::add(std::string path) {
    entries_.insert(entries_.begin(), std::move(path));
    if (entries_.size() > kMaxEntries) {
        entries_.resize(kMaxEntries);
    }
}

}  // namespace kavelo
