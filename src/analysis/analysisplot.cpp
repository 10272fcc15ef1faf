/*
 * Turns computed analysis curves into a drawing on the canvas and back into numbers under the
 * mouse. drawAnalysis sets a value axis from every finite point of the current and saved curves
 * plus the limit line. It then draws the grid, labels, limit line and curves, and returns an
 * AnalysisPlot holding the quantity and axis it used. analysisX and analysisFrequencyAt are
 * inverse mappings between frequency and canvas x over the logarithmic 10 to 1000 Hz span, shared
 * by drawing and read-out. analysisReadOut takes the plot from the last draw together with
 * curveValueAt to interpolate the current design's values at the cursor's frequency.
 */
#include "analysis/analysisplot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr double kPlotWidth = kGraphRight - kGraphLeft;
constexpr double kPlotHeight = kGraphBottom - kGraphTop;
constexpr Pen kCurrentPen{2, kRed};
constexpr Pen kSavedPen{2, kBlue};
// The rear pens draw a quantity's second curve, the rear port of bandpass 2, so it can be told
// apart from the first.
constexpr Pen kCurrentRearPen{2, Rgb{192, 96, 0}};
constexpr Pen kSavedRearPen{2, Rgb{0, 128, 160}};
constexpr Pen kGridPen{1, Rgb{200, 200, 200}};
constexpr Pen kLimitPen{1, Rgb{0, 140, 0}};
constexpr Pen kNormalPen{1, kBlack};

// Maps a value to canvas y with `low` at kGraphBottom and `high` at kGraphTop, because canvas y
// grows downward. On axis 0 to 10, v = 5 lands midway. It needs high > low, which roundAxis and
// the fixed axes in drawAnalysis keep.
double valueY(const ValueAxis& a, double v) {
    return kGraphBottom - (v - a.low) / (a.high - a.low) * kPlotHeight;
}

/// The label of a frequency grid line, or empty.
std::string frequencyLabel(int f) {
    switch (f) {
        case 10:
        case 20:
        case 50:
        case 100:
        case 200:
        case 500:
        case 1000:
            return std::to_string(f);
        default:
            return "";
    }
}

/// `wraps`: a phase, whose jump from -180 to 180 degrees is no line.
void drawCurve(Canvas& canvas, const ValueAxis& axis, const std::vector<double>& freqs,
               const std::vector<double>& values, Pen pen, bool wraps) {
    canvas.setPen(pen);
    // A point that could not be computed breaks the curve.
    bool previous = false;
    // The loop stops at the shorter of the two vectors, so a curve longer than its frequencies is
    // cut rather than read out of range.
    for (std::size_t i = 0; i < values.size() && i < freqs.size(); ++i) {
        if (!std::isfinite(values[i])) {
            previous = false;
            continue;
        }
        // For a phase, neighbours such as 170 and -175 differ by 345 > 180, so the curve restarts
        // instead of drawing a line across the whole plot.
        if (previous && wraps && std::fabs(values[i] - values[i - 1]) > 180) {
            previous = false;
        }
        const double x = analysisX(freqs[i]);
        // Values beyond the axis are clamped, so the curve runs along the plot's edge instead of
        // leaving it.
        const double y = valueY(axis, std::clamp(values[i], axis.low, axis.high));
        if (!previous) {
            // A point after a break starts with a dot, so an isolated finite point still shows.
            canvas.dot(x, y);
        } else {
            const double px = analysisX(freqs[i - 1]);
            const double py = valueY(axis, std::clamp(values[i - 1], axis.low, axis.high));
            canvas.line(px, py, x, y);
        }
        previous = true;
    }
}

/// The limit line's label.
std::string limitLabel(AnalysisQuantity q, double value) {
    // Any quantity other than Excursion is labelled as the port-speed limit; limit() gives a line
    // only for the quantities with Xmax or the 5 % speed.
    if (q == AnalysisQuantity::Excursion) {
        return "Xmax " + analysisValueText(value) + " mm";
    }
    return "5 % av ljudhastigheten (" + analysisValueText(value) + " m/s)";
}

}  // namespace

// Non-finite input gives the default axis 0 to 1, step 1.
ValueAxis roundAxis(double lowest, double highest) {
    if (!std::isfinite(lowest) || !std::isfinite(highest)) {
        return {};
    }
    // A flat range is widened by max(1, 10 % of |highest|): all values 4 become 3 to 5, so raw =
    // 0.25, step 0.5, axis 3 to 5.
    if (highest - lowest < 1e-9 * std::max(1.0, std::fabs(highest))) {
        const double pad = std::max(1.0, std::fabs(highest) * 0.1);
        lowest -= pad;
        highest += pad;
    }
    // The step is the first of 1, 2, 5 or 10 times a power of ten that is at least an eighth of
    // the range. For 0 to 23, raw is 2.875, power 1, step 5, and the axis is 0 to 25.
    const double raw = (highest - lowest) / 8;
    if (!std::isfinite(raw) || !(raw > 0)) {
        return {};
    }
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double k : {1.0, 2.0, 5.0, 10.0}) {
        step = k * power;
        if (step >= raw) {
            break;
        }
    }
    ValueAxis a;
    a.step = step;
    // The 1e-9 nudges stop a bound that already lies on a step from gaining an extra step through
    // rounding error.
    a.low = std::floor(lowest / step + 1e-9) * step;
    a.high = std::ceil(highest / step - 1e-9) * step;
    if (a.high <= a.low) {
        a.high = a.low + step;
    }
    if (!std::isfinite(a.low) || !std::isfinite(a.high) || !(a.step > 0)) {
        return {};
    }
    return a;
}

// 10 Hz falls on kGraphLeft and 1000 Hz on kGraphRight. 100 Hz lies midway, since the span is two
// decades.
double analysisX(double frequencyHz) {
    return kGraphLeft + kPlotWidth * std::log10(frequencyHz / kAnalysisLowHz) /
                            std::log10(kAnalysisHighHz / kAnalysisLowHz);
}

double analysisFrequencyAt(double x) {
    return kAnalysisLowHz *
           std::pow(kAnalysisHighHz / kAnalysisLowHz, (x - kGraphLeft) / kPlotWidth);
}

std::string analysisTitle(AnalysisQuantity q) {
    const QuantityInfo& info = quantityInfo(q);
    return std::string(info.title) + " (" + info.unit + ")";
}

std::string analysisValueText(double value) {
    const double a = std::fabs(value);
    // Fewer decimals as the value grows, per the pattern's form: 112.46 takes one, 3.4567 takes
    // three.
    const char* pattern = a >= 100 ? "#.#" : a >= 10 ? "#.##" : "#.###";
    // Rounded as the pattern rounds, written as plain number text: a zero
    // before the separator, none after a whole number.
    const double rounded = roundToPattern(value, pattern);
    // The comparison is also true for -0.0, so a small negative value that rounds to zero is
    // written as plain zero.
    return plainText15(rounded == 0 ? 0.0 : rounded);
}

AnalysisPlot drawAnalysis(Canvas& canvas, AnalysisQuantity q, const AnalysisCurves& current,
                          const AnalysisCurves* saved) {
    AnalysisPlot plot;
    plot.quantity = q;
    // Clearing first makes each draw replace the previous one on the same display list.
    canvas.clear();

    // The value range: every drawn curve and the limit line.
    double lowest = std::numeric_limits<double>::infinity();
    // With no finite point, lowest stays +inf above highest's -inf, so `anything` is false.
    double highest = -lowest;
    const auto include = [&](const AnalysisCurves& c) {
        for (const auto* curve : c.curves(q)) {
            for (const double v : *curve) {
                if (std::isfinite(v)) {
                    lowest = std::min(lowest, v);
                    highest = std::max(highest, v);
                }
            }
        }
    };
    include(current);
    if (saved) {
        include(*saved);
    }
    // Only the current design's limit is drawn; the saved design's Xmax is not shown.
    const std::optional<double> limit = current.limit(q);
    const bool anything = lowest <= highest;
    if (limit && anything) {
        lowest = std::min(lowest, *limit);
        highest = std::max(highest, *limit);
    }
    // These quantities are magnitudes, so their axis always reaches down to zero.
    const bool fromZero = q == AnalysisQuantity::Excursion || q == AnalysisQuantity::PortSpeed ||
                          q == AnalysisQuantity::Impedance;
    if (fromZero && anything) {
        lowest = std::min(lowest, 0.0);
    }
    // Phase axes are fixed, -180 to 180 by 45 and -90 to 90 by 30, whatever the data; drawCurve
    // clamps anything beyond.
    if (q == AnalysisQuantity::Phase || q == AnalysisQuantity::ImpedancePhase) {
        plot.axis =
            q == AnalysisQuantity::Phase ? ValueAxis{-180, 180, 45} : ValueAxis{-90, 90, 30};
    } else if (anything) {
        plot.axis = roundAxis(lowest, highest);
    } else {
        // A placeholder axis so grid and labels still draw when no curve has a finite point.
        plot.axis = {0, 10, 1};
    }
    const ValueAxis& axis = plot.axis;

    // Grid: the frequency lines and labels, the value lines and labels.
    canvas.setPen(kGridPen);
    // Lines at 10, 20 … 100 and 200 … 1000 Hz. k == 1 is skipped above the first decade because
    // 100 Hz was already drawn as k == 10.
    for (int decade = 10; decade <= 100; decade *= 10) {
        for (int k = 1; k <= 10; ++k) {
            const int f = k * decade;
            if (f > kAnalysisHighHz || (k == 1 && decade > 10)) {
                continue;
            }
            const double x = analysisX(f);
            canvas.line(x, kGraphTop, x, kGraphBottom);
        }
    }
    // The interval count is clamped to 1 to 100, which bounds both the grid and label loops.
    const int steps =
        static_cast<int>(std::clamp(std::round((axis.high - axis.low) / axis.step), 1.0, 100.0));
    for (int i = 0; i <= steps; ++i) {
        const double y = valueY(axis, axis.low + i * axis.step);
        canvas.line(kGraphLeft, y, kGraphRight, y);
    }
    canvas.setPen(kNormalPen);
    canvas.line(kGraphLeft, kGraphTop, kGraphRight, kGraphTop);
    canvas.line(kGraphRight, kGraphTop, kGraphRight, kGraphBottom);
    canvas.line(kGraphRight, kGraphBottom, kGraphLeft, kGraphBottom);
    canvas.line(kGraphLeft, kGraphBottom, kGraphLeft, kGraphTop);
    for (int f : {10, 20, 50, 100, 200, 500, 1000}) {
        canvas.text(analysisX(f), kGraphBottom + 60, frequencyLabel(f),
                    {TextAnchor::Centre, TextAnchor::Top});
    }
    canvas.text(kGraphRight, kGraphBottom + 300, "Hz", {TextAnchor::Right, TextAnchor::Top});
    for (int i = 0; i <= steps; ++i) {
        const double v = axis.low + i * axis.step;
        canvas.text(kGraphLeft - 60, valueY(axis, v), analysisValueText(v),
                    {TextAnchor::Right, TextAnchor::Middle});
    }

    // The limit line under the curves.
    if (limit && anything) {
        canvas.setPen(kLimitPen);
        const double y = valueY(axis, *limit);
        canvas.line(kGraphLeft, y, kGraphRight, y);
        canvas.text(kGraphLeft + 60, y - 30, limitLabel(q, *limit),
                    {TextAnchor::Left, TextAnchor::Bottom});
    }

    // The first curve, the only one or the front port, takes `first`; any further curve takes
    // `second`.
    const auto drawAll = [&](const AnalysisCurves& c, Pen first, Pen second) {
        const auto curves = c.curves(q);
        for (std::size_t i = 0; i < curves.size(); ++i) {
            drawCurve(canvas, axis, c.frequencyHz, *curves[i], i == 0 ? first : second,
                      q == AnalysisQuantity::Phase || q == AnalysisQuantity::ImpedancePhase);
        }
    };
    // The saved curves go first so the current design's lie on top.
    if (saved) {
        drawAll(*saved, kSavedPen, kSavedRearPen);
    }
    drawAll(current, kCurrentPen, kCurrentRearPen);
    canvas.setPen(kNormalPen);

    // Port curves are named when there are two.
    if (q == AnalysisQuantity::PortSpeed && current.portSpeed.size() > 1) {
        canvas.setPen(kCurrentPen);
        canvas.text(kGraphRight - 60, kGraphTop + 60, current.portSpeed[0].name,
                    {TextAnchor::Right, TextAnchor::Top});
        canvas.setPen(kCurrentRearPen);
        canvas.text(kGraphRight - 60, kGraphTop + 260, current.portSpeed[1].name,
                    {TextAnchor::Right, TextAnchor::Top});
        canvas.setPen(kNormalPen);
    }
    // `drawn` needs both a computed quantity and at least one curve.
    plot.drawn = current.has(q) && !current.curves(q).empty();
    if (!current.has(q)) {
        canvas.text((kGraphLeft + kGraphRight) / 2.0, (kGraphTop + kGraphBottom) / 2.0,
                    current.missingFor(q), {TextAnchor::Centre, TextAnchor::Middle});
    }
    return plot;
}

// Gives nothing when the curve's length differs from its frequencies, or when the frequency is
// outside them; a NaN frequency fails both comparisons.
std::optional<double> curveValueAt(const AnalysisCurves& c, const std::vector<double>& curve,
                                   double frequencyHz) {
    const auto& f = c.frequencyHz;
    if (curve.empty() || curve.size() != f.size() || !(frequencyHz >= f.front()) ||
        !(frequencyHz <= f.back())) {
        return std::nullopt;
    }
    const auto above = std::lower_bound(f.begin(), f.end(), frequencyHz);
    const std::size_t i = static_cast<std::size_t>(above - f.begin());
    // lower_bound finds the first frequency not below the target, so i == 0 only when the target
    // equals the first frequency.
    if (i == 0) {
        return curve.front();
    }
    // Linear in log frequency: between 100 and 200 Hz, 141.4 Hz gives t ≈ 0.5. An exact hit on
    // f[i] gives t = 1, which returns curve[i].
    const double t = std::log(frequencyHz / f[i - 1]) / std::log(f[i] / f[i - 1]);
    return curve[i - 1] + t * (curve[i] - curve[i - 1]);
}

std::string analysisReadOut(const AnalysisPlot& plot, const AnalysisCurves& current, double x,
                            double y) {
    if (x < kGraphLeft || x > kGraphRight || y < kGraphTop || y > kGraphBottom) {
        return "";
    }
    const double f = analysisFrequencyAt(x);
    // The frequency is whole from 100 Hz up and has one decimal below.
    std::string text = formatPattern(f, f >= 100 ? "#" : "#.#") + " Hz";
    const auto curves = current.curves(plot.quantity);
    const char* unit = quantityInfo(plot.quantity).unit;
    // A value that cannot be interpolated is left out; the separator depends only on the curve's
    // index.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (const auto v = curveValueAt(current, *curves[i], f)) {
            text += (i == 0 ? ": " : ", ") + analysisValueText(*v) + " " + unit;
        }
    }
    return text;
}

}  // namespace kavelo
