/*
 * Draws the frequency response diagram for a design. runFrame clears the canvas, draws the
 * tolerance band and the grid, and lets a callback for each box family compute and draw the
 * current curve. It then draws the saved curve and builds the summary from a copy of the design
 * that carries the Qtc values this run computed. drawCurve walks the shared frequency list, gets
 * each level through a CheckedMath that records the first numeric failure, and joins the points
 * with lines. Results come back only as a ResponseResult; applyResponse is the separate step that
 * writes them into a Design.
 */
#include "core/response.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/curvemodel.h"
#include "core/graph.h"
#include "core/numbertext.h"

namespace kavelo {

namespace {

// Loss Q given to the saved curve's vented box; the current curve's model comes from
// currentCurveModel instead.
constexpr double kSavedLossQ = 7;
constexpr double kMinus3Db = -3;
constexpr Pen kSavedPen{2, kBlue};
constexpr Pen kNormalPen{1, kBlack};

/// How a curve treats levels near -3 dB.
struct Window3db {
    // Both bounds are exclusive: a level equal to low or high counts as outside the window.
    double low, high;    // strict window
    // Only when this is set does the loop write a caption or look for crossings.
    bool updateCaption;  // the current curve's label
    // Marked points keep their real level in the result but are plotted at kMinCurveLevelDb.
    bool mark;           // draw such points at -30 dB
};

/// Computes and draws one curve; stops at the first numeric failure, keeping
/// what was drawn.
template <typename Box>
std::vector<CurvePoint> drawCurve(const Box& box, CheckedMath& m, Canvas& canvas, Pen pen,
                                  const Window3db& window, std::string& caption) {
    std::vector<CurvePoint> points;
    points.reserve(curveFrequencies().size());
    // The pen is set for this curve only and reset to kNormalPen after the loop, also after a
    // failure ends it early.
    canvas.setPen(pen);
    // x of every curve frequency, mapped once for all runs.
    static const std::vector<double> xs = [] {
        std::vector<double> x;
        for (int f : curveFrequencies()) {
            x.push_back(frequencyX(f));
        }
        return x;
    }();
    // Read only once points is non-empty, so its default value is never drawn.
    CanvasPoint previous;
    // Where no point falls in the window, the label shows where the curve
    // crosses -3 dB between two points (the last such crossing, as the last
    // point in the window wins), so that it is never missing for a curve
    // that does cross.
    bool pointInWindow = false;
    // Set by linear interpolation between two neighbouring points that lie on opposite sides of -3
    // dB.
    std::optional<double> crossingHz;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int f = curveFrequencies()[i];
        double level = box.level(f, m);
        // The level is checked before it is used: on failure this frequency adds neither a point
        // nor a segment.
        if (m.failed()) {
            break;
        }
        level = limitedLevel(level);
        CurvePoint point{f, level, false};
        if (window.low < level && level < window.high) {
            if (window.updateCaption) {
                caption = "Frekvens: " + std::to_string(f) + " Hz";
                pointInWindow = true;
            }
            point.marked = window.mark;
        } else if (window.updateCaption && !points.empty()) {
            const CurvePoint& before = points.back();
            // Each side counts as strictly below -3 dB or not, so the two levels differ and the
            // division is never by zero. Example: 40 Hz at -4 dB, then 41 Hz at -2 dB, gives 40 +
            // 1 × 1 / 2 = 40.5 Hz, which lround shows as 41.
            if ((before.levelDb < kMinus3Db) != (level < kMinus3Db)) {
                crossingHz = before.frequencyHz + (kMinus3Db - before.levelDb) *
                                                      (f - before.frequencyHz) /
                                                      (level - before.levelDb);
            }
        }
        const CanvasPoint p{xs[i], levelY(point.marked ? kMinCurveLevelDb : level)};
        // The first point is a dot and every later one a line from the previous point, so a
        // failure partway leaves a connected partial curve.
        if (points.empty()) {
            canvas.dot(p.x, p.y);
        } else {
            canvas.line(previous.x, previous.y, p.x, p.y);
        }
        previous = p;
        points.push_back(point);
    }
    canvas.setPen(kNormalPen);
    // A caption from a point in the window takes precedence over any crossing.
    if (!pointInWindow && crossingHz) {
        caption = "Frekvens: " + std::to_string(std::lround(*crossingHz)) + " Hz";
    }
    return points;
}

/// A curve without -3 dB treatment (the bandpass curves).
constexpr Window3db kNo3dbWindow{0, 0, false, false};

/// Draws the curve of a box whose setup succeeded; nothing after a failure.
template <typename Box>
std::vector<CurvePoint> drawIfSound(const Box& box, CheckedMath& m, Canvas& canvas, Pen pen,
                                    const Window3db& window) {
    // A box whose construction failed draws nothing; the failure stays in m for the caller to
    // report.
    if (m.failed()) {
        return {};
    }
    // The caption is thrown away; the windows passed here have updateCaption false.
    std::string caption;
    return drawCurve(box, m, canvas, pen, window, caption);
}

/// The common frame: clear, grid, current curve (drawn by `current`), saved
/// curve, summary.
template <typename CurrentFn>
ResponseResult runFrame(const Design& d, const CurveOptions& options, Canvas& canvas,
                        const BoxFieldTexts& fields,
                        const std::optional<ToleranceSpreads>& tolerance, CurrentFn current) {
    ResponseResult r;
    canvas.clear();
    // The band belongs to the current curve and is drawn before the grid, so the grid lies over
    // it.
    if (options.showCurrent && tolerance) {
        r.band = computeToleranceBand(d, *tolerance);
        if (r.band) {
            drawToleranceBand(canvas, *r.band);
        }
    }
    drawGrid(canvas, axisSensitivity(d));

    // One CheckedMath covers the current curve's setup and its drawing; the saved curve uses its
    // own.
    CheckedMath m;
    if (options.showCurrent) {
        // The callback may return early without failing, as for incomplete inputs; the run then
        // goes on with no current curve.
        current(m, r);
        // A failure ends the run here, with no saved curve and no summary.
        if (m.failed()) {
            r.error = m.error();
            return r;
        }
    }
    if (options.showSaved) {
        auto saved = drawSavedCurve(d, options, canvas);
        // A saved-curve failure keeps the current curve's points but also skips the summary.
        if (!saved) {
            r.error = saved.error();
            return r;
        }
        r.savedPoints = std::move(saved.value());
    }

    // The summary sees what this run wrote: the Qtc texts and values.
    Design view = d;
    BoxFieldTexts texts = fields;
    if (r.rearQtc) {
        view.rearQtc = *r.rearQtc;
    }
    if (r.tuningFieldText) {
        texts.tuning = *r.tuningFieldText;
    }
    if (r.closedQtc) {
        view.closedQtc = *r.closedQtc;
    }
    r.summary = updateSummary(view, texts);
    return r;
}

}  // namespace

// Below 101 the counter steps by one. From 101 on, each pass adds 2 and the loop's ++ adds 1, so
// 101 yields 103, then 106 and so on. The last value, 199, is pushed when the counter is 197,
// which still passes the <= 198 test.
const std::vector<int>& curveFrequencies() {
    static const std::vector<int> frequencies = [] {
        std::vector<int> f;
        for (int counter = 10; counter <= 198; ++counter) {
            if (counter > 100) {
                counter += 2;
            }
            f.push_back(counter);
        }
        return f;
    }();
    return frequencies;
}

std::string ResponseResult::errorMessage() const {
    // The message is an empty string when nothing failed.
    if (!error) {
        return "";
    }
    return "Ett fel uppstod då frekvensgången beräknades.\n" + error->bracketed();
}

ResponseResult computeClosedReflex(const Design& d, const CurveOptions& options, Canvas& canvas,
                                   const BoxFieldTexts& fields,
                                   const std::optional<ToleranceSpreads>& tolerance) {
    return runFrame(d, options, canvas, fields, tolerance, [&](CheckedMath& m, ResponseResult& r) {
        // Incomplete inputs return without failing, so the frame still draws the saved curve and
        // the summary.
        const CurveInputs in = currentCurveInputs(d);
        if (!curveInputsComplete(in)) {
            return;
        }
        if (d.boxType == kClosedBox) {
            // qtc works out as qts × sqrt(1 + vas / v). Example: vas 60 over v 20 gives sqrt 4 =
            // 2, so qts 0.35 gives qtc 0.7.
            const double v =
                kClosedVolumeFactor * volumePerElement(in.volume, in.elemCount, in.isobaric, m);
            const double fc = in.fs * m.sqrt(1 + m.div(in.vas, v));
            const double qtc = in.qts * fc / in.fs;
            if (m.failed()) {
                return;
            }
            r.tuningFieldText = formatPattern(qtc, "#.###");
            // Parsed back from the formatted text, so the stored value matches what the field
            // shows; a text that does not parse stores 0.
            r.closedQtc = static_cast<float>(parseNumber(*r.tuningFieldText).value_or(0));
        }
        const auto model = currentCurveModel(in, m);
        if (m.failed()) {
            return;
        }
        // Closed and reflex boxes both draw through the VentedBox model. The caption is always
        // tracked, but points are marked only when locate3db is ticked.
        r.currentPoints = drawCurve(std::get<VentedBox>(*model), m, canvas, kCurrentCurvePen,
                                    {-3.3, -2.7, true, options.locate3db}, r.caption3db);
    });
}

ResponseResult computeBandpass1(const Design& d, const CurveOptions& options, Canvas& canvas,
                                const BoxFieldTexts& fields,
                                const std::optional<ToleranceSpreads>& tolerance) {
    return runFrame(d, options, canvas, fields, tolerance, [&](CheckedMath& m, ResponseResult& r) {
        const CurveInputs in = currentCurveInputs(d);
        if (!curveInputsComplete(in)) {
            return;
        }
        // Only the rear chamber's volume enters this Qtc.
        const double vr = volumePerElement(in.rearVolume, in.elemCount, in.isobaric, m);
        const double fc = in.fs * m.sqrt(1 + m.div(in.vas, vr));
        const double qtc = in.qts * fc / in.fs;
        if (m.failed()) {
            return;
        }
        // Rounded to three decimals before it is stored and shown, so the field text and rearQtc
        // agree.
        r.rearQtc = static_cast<float>(roundToPattern(qtc, "#.###"));
        r.lowTuningFieldText = plainText(*r.rearQtc);
        const auto model = currentCurveModel(in, m);
        // If the model setup failed, drawIfSound draws nothing and runFrame reports the error.
        r.currentPoints =
            drawIfSound(std::get<Bandpass1Box>(*model), m, canvas, kCurrentCurvePen, kNo3dbWindow);
    });
}

ResponseResult computeBandpass2(const Design& d, const CurveOptions& options, Canvas& canvas,
                                const BoxFieldTexts& fields,
                                const std::optional<ToleranceSpreads>& tolerance) {
    return runFrame(d, options, canvas, fields, tolerance, [&](CheckedMath& m, ResponseResult& r) {
        // There is no completeness check here; an absent model just leaves no current curve.
        const CurveInputs in = currentCurveInputs(d);
        const auto model = currentCurveModel(in, m);
        if (!model) {
            return;
        }
        r.currentPoints =
            drawIfSound(std::get<Bandpass2Box>(*model), m, canvas, kCurrentCurvePen, kNo3dbWindow);
    });
}

ResponseResult computeResponse(const Design& d, const CurveOptions& options, Canvas& canvas,
                               const BoxFieldTexts& fields,
                               const std::optional<ToleranceSpreads>& tolerance) {
    // Every type except the two bandpass boxes takes the closed/reflex path.
    switch (d.boxType) {
        case kBandpass1Box:
            return computeBandpass1(d, options, canvas, fields, tolerance);
        case kBandpass2Box:
            return computeBandpass2(d, options, canvas, fields, tolerance);
        default:
            return computeClosedReflex(d, options, canvas, fields, tolerance);
    }
}

Result<std::vector<CurvePoint>> drawSavedCurve(const Design& d, const CurveOptions& options,
                                               Canvas& canvas) {
    // A separate CheckedMath, so a saved-curve failure is reported apart from the current curve.
    CheckedMath m;
    std::vector<CurvePoint> points;
    const double fs = d.savedFs;
    const double qts = d.savedQts;
    const double vas = d.savedVas;
    switch (d.savedBoxType) {
        case kClosedBox:
        case kBassReflexBox: {
            // A closed box is drawn as a vented box tuned to 0 Hz.
            const double fb = d.savedBoxType == kClosedBox ? 0 : d.savedTuning;
            const double v = volumePerElement(d.savedVolume, d.savedElemCount, d.savedIsobaric, m);
            const VentedBox box(fs, qts, vas, fb, v, kSavedLossQ, m);
            // This window is wider than the current curve's and writes no caption; only the
            // marking depends on locate3db.
            points = drawIfSound(box, m, canvas, kSavedPen, {-3.4, -2.6, false, options.locate3db});
            break;
        }
        case kBandpass1Box:
        case kBandpass2Box: {
            // Both chamber volumes are computed for either bandpass type; the box constructors
            // take rear before front.
            const double vf =
                volumePerElement(d.savedFrontVolume, d.savedElemCount, d.savedIsobaric, m);
            const double vr =
                volumePerElement(d.savedRearVolume, d.savedElemCount, d.savedIsobaric, m);
            if (d.savedBoxType == kBandpass1Box) {
                const Bandpass1Box box(fs, qts, vas, d.savedFrontTuning, vr, vf, m);
                points = drawIfSound(box, m, canvas, kSavedPen, kNo3dbWindow);
            } else {
                const Bandpass2Box box(fs, qts, vas, d.savedFrontTuning, d.savedRearTuning, vr, vf,
                                       m);
                points = drawIfSound(box, m, canvas, kSavedPen, kNo3dbWindow);
            }
            break;
        }
        // An unknown saved type draws nothing and succeeds with no points.
        default:
            break;
    }
    // Failures in the volumes or in the box setup also end up here, since drawIfSound then skipped
    // drawing.
    if (m.failed()) {
        return *m.error();
    }
    return points;
}

void applyResponse(Design& d, const ResponseResult& r) {
    if (r.rearQtc) {
        d.rearQtc = *r.rearQtc;
    }
    if (r.closedQtc) {
        d.closedQtc = *r.closedQtc;
    }
    // Applied after closedQtc, so the summary's rounded Qtc wins whenever a verdict supplies one.
    if (r.summary) {
        applySummary(d, *r.summary);
    }
}

}  // namespace kavelo
