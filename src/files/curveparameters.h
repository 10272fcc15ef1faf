#pragma once
// The saved-curve window's two columns: the parameters of the saved design
// and of the current design side by side, so the user sees what the two
// curves in the diagram stand for. Pure text building over the same values
// the printed page reads; kavelo-cli's `parameters` prints the same rows.

#include <string>
#include <variant>
#include <vector>

#include "core/designstate.h"
#include "files/printpage.h"

namespace kavelo {

/// The rows of the window's panels.
enum class ParameterRowId {
    Element,
    Principle,
    Count,
    Isobaric,
    BoxVolume,    // closed/bass reflex panel
    Tuning,       // closed/bass reflex panel: the tuning, or Qtc for a closed box
    RearVolume,   // bandpass panel
    FrontVolume,  // bandpass panel
    LowTuning,    // bandpass panel, type 2 only
    HighTuning,   // bandpass panel
    Vas,
    Fs,
    Q,
};

/// One shown row: label, value and unit as the window shows them, and the
/// value as a number for the JSON form (none for a text).
struct ParameterRow {
    ParameterRowId id;
    std::string key;    // JSON key with its unit: "boxVolumeLitres"
    std::string label;  // "Lådvolym:"
    std::string value;  // "50,"
    std::string unit;   // "liter"; empty for none
    std::variant<std::monostate, int, float, double> number;
};

/// One column: the panel that fits the box type and its shown rows, top to
/// bottom (a row that is not listed is hidden).
struct ParameterColumn {
    std::string heading;  // "Sparade parametrar" or "Aktuella parametrar"
    PrintBoxBlock panel = PrintBoxBlock::ClosedOrBassReflex;
    std::vector<ParameterRow> rows;
};

/// The saved curve's column: a saved closed box's volume as built
/// (× 0.83335, "#.#"), "par" beside the count of an isobaric design.
ParameterColumn savedParameterColumn(const Design& d);
/// The current design's column.
ParameterColumn currentParameterColumn(const Design& d);

}  // namespace kavelo
