#pragma once
// The analysis diagram: one quantity over frequency (10 to 1000 Hz on a
// logarithmic axis), the current design in red and the saved one in blue as
// in the main diagram, the limit line, and a value axis scaled to the data
// with round ticks; drawn on the canvas in the main diagram's logical units.

#include <optional>
#include <string>

#include "analysis/analysis.h"
#include "core/canvas.h"

namespace kavelo {

/// The value axis: from `low` to `high` in steps of `step`.
struct ValueAxis {
    double low = 0, high = 1, step = 1;
    bool operator==(const ValueAxis&) const = default;
};

/// A round axis holding `lowest` … `highest` with about five to ten steps of
/// 1, 2 or 5 times a power of ten.
ValueAxis roundAxis(double lowest, double highest);

/// What a drawing shows, for the read-out under the mouse.
struct AnalysisPlot {
    AnalysisQuantity quantity = AnalysisQuantity::Excursion;
    ValueAxis axis;
    bool drawn = false;  // a curve of the current design is drawn
};

/// Draws the quantity of the current (and, when given, the saved) design.
/// When the current design's quantity is not computed, its reason is written
/// in the plot instead.
AnalysisPlot drawAnalysis(Canvas& canvas, AnalysisQuantity q, const AnalysisCurves& current,
                          const AnalysisCurves* saved);

/// The canvas x of a frequency and the frequency of a canvas x.
double analysisX(double frequencyHz);
double analysisFrequencyAt(double x);

/// The value of a curve at a frequency, interpolated between its points;
/// nothing outside 10-1000 Hz or for an empty curve.
std::optional<double> curveValueAt(const AnalysisCurves& c, const std::vector<double>& curve,
                                   double frequencyHz);

/// The read-out for a canvas position: "120 Hz: 3,45 mm", with the current
/// design's value(s) at that frequency; empty outside the plot.
std::string analysisReadOut(const AnalysisPlot& plot, const AnalysisCurves& current, double x,
                            double y);

/// The diagram's title for a quantity: "Slaglängd (mm)".
std::string analysisTitle(AnalysisQuantity q);

/// A value as the axis and the read-out write it ("3,45", "-90", "112,5").
std::string analysisValueText(double value);

}  // namespace kavelo
