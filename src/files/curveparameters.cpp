/*
 * Builds the two parameter columns of the saved-curve window from the design's saved and current
 * values, through one shared builder. The box type picks the panel and decides which volume and
 * tuning rows appear. Each row carries its label, its shown text and unit, and, for numeric rows,
 * the number itself for the JSON form.
 */
#include "files/curveparameters.h"

#include "core/numbertext.h"

namespace kavelo {

namespace {

// Rows are appended in display order: the four common rows, then the type's volume and tuning
// rows, then Vas, Fs and Q. Bandpass type 2 gets both a low and a high tuning row; the other
// bandpass type gets only the high one, labelled as plain tuning. Every non-bandpass type uses the
// closed or bass reflex panel.
ParameterColumn parameterColumn(std::string heading, const DesignValues& v) {
    ParameterColumn c;
    c.heading = std::move(heading);
    const bool bandpass = v.boxType == kBandpass1Box || v.boxType == kBandpass2Box;
    c.panel = bandpass ? PrintBoxBlock::Bandpass : PrintBoxBlock::ClosedOrBassReflex;
    const bool isobaric = isSet(v.isobaric);
    // Only the saved column says "par" for an isobaric pair.
    const char* countUnit = v.saved && isobaric ? "par" : "st";
    c.rows = {
        {ParameterRowId::Element, "model", "Element:", v.model, "", {}},
        {ParameterRowId::Principle, "principle", "Princip:", printedBoxTypeName(v.boxType), "", {}},
        {ParameterRowId::Count, "elemCount", "Antal elem.:", std::to_string(v.elemCount), countUnit,
         v.elemCount},
        {ParameterRowId::Isobaric, "isobaric", "Isobarik", isobaric ? "Ja" : "Nej", "", {}},
    };
    // Every numeric row goes through this helper: plainText gives the shown text, and the same
    // float becomes the row's number.
    const auto row = [&c](ParameterRowId id, std::string key, std::string label, float value,
                          std::string unit) {
        c.rows.push_back(
            {id, std::move(key), std::move(label), plainText(value), std::move(unit), value});
    };
    if (!bandpass) {
        // A saved closed box's volume was stored 1.2 times larger: shown
        // as built to a tenth ("50," for 60 × 0.83335).
        if (v.saved && v.boxType == kClosedBox) {
            c.rows.push_back({ParameterRowId::BoxVolume, "boxVolumeLitres", "Lådvolym:",
                              formatPattern(v.boxVolume, "#.#"), "liter", v.boxVolume});
        } else {
            row(ParameterRowId::BoxVolume, "boxVolumeLitres",
                "Lådvolym:", static_cast<float>(v.boxVolume), "liter");
        }
        // A closed box shows its Qtc in the tuning row; every other non-bandpass type shows its
        // tuning in Hz.
        if (v.boxType == kClosedBox) {
            row(ParameterRowId::Tuning, "closedQtc", "Qtc:", v.closedQtc, "");
        } else {
            row(ParameterRowId::Tuning, "tuningHz", "Avstämning:", v.tuning, "Hz");
        }
    } else {
        row(ParameterRowId::RearVolume, "rearVolumeLitres", "Bakre volym:", v.rearVolume, "liter");
        row(ParameterRowId::FrontVolume, "frontVolumeLitres", "Främre volym:", v.frontVolume,
            "liter");
        if (v.boxType == kBandpass2Box) {
            row(ParameterRowId::LowTuning, "rearTuningHz", "Låg avst.", v.rearTuning, "Hz");
            row(ParameterRowId::HighTuning, "frontTuningHz", "Hög avst.", v.frontTuning, "Hz");
        } else {
            row(ParameterRowId::HighTuning, "frontTuningHz", "Avstämning:", v.frontTuning, "Hz");
        }
    }
    row(ParameterRowId::Vas, "vasLitres", "Vas:", v.vas, "liter");
    row(ParameterRowId::Fs, "fsHz", "Fs:", v.fs, "Hz");
    // The current bandpass panel's label lacks its colon.
    row(ParameterRowId::Q, "qts", !v.saved && bandpass ? "Q-värde" : "Q-värde:", v.qts, "");
    return c;
}

}  // namespace

ParameterColumn savedParameterColumn(const Design& d) {
    return parameterColumn("Sparade parametrar", savedDesignValues(d));
}

ParameterColumn currentParameterColumn(const Design& d) {
    return parameterColumn("Aktuella parametrar", currentDesignValues(d));
}

}  // namespace kavelo
