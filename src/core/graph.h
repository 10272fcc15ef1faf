#pragma once
// The response diagram: level in dB over frequency on a logarithmic axis,
// 20 to 200 Hz across, +10 to -30 dB down, in the canvas's logical units.

#include <optional>
#include <string>
#include <string_view>

#include "core/canvas.h"
#include "core/designstate.h"

namespace kavelo {

/// Maps a frequency (Hz) and a level (dB) to the canvas: 20 Hz on the left
/// edge of the plot, 200 Hz on the right; +10 dB on top, -30 dB at the bottom.
CanvasPoint mapPoint(double frequencyHz, double levelDb);
/// The two halves of mapPoint.
double frequencyX(double frequencyHz);
double levelY(double levelDb);

/// The sensitivity that labels the dB axis: the element's sensitivity when
/// Qms and Qes are in use and it can be computed, otherwise nothing.
std::optional<int> axisSensitivity(const Design& d);

/// Frame, grid lines and axis labels, drawn over what the canvas holds. With
/// a sensitivity S above 0 the labels read S + 10 … S − 30, else 10 … -30.
void drawGrid(Canvas& canvas, std::optional<int> sensitivityDb);
/// The grid's vertical lines (20, 30, … 100 and 200 Hz) with their labels
/// under the plot; part of drawGrid, and the axis of other frequency pictures.
void drawFrequencyGrid(Canvas& canvas);

/// The caption above the diagram: "1 st Dynaudio 30W54", "2 par …".
std::string diagramTitle(const Design& d);
/// The caption below it: the box type's name, "Isobarikkopplad " before it.
std::string diagramSubtitle(const Design& d);

/// The cursor read-out for a canvas position, pattern "#.#".
struct CursorValues {
    std::string frequency;  // Hz
    std::string level;      // dB relative to the passband
};
CursorValues cursorValues(double x, double y);

/// A red vertical marker at a frequency with its label under the axis.
void drawTuningMarker(Canvas& canvas, double frequencyHz, std::string_view label);

}  // namespace kavelo
