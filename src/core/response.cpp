#include "core/response.h"

#include <algorithm>
#include <cmath>

#include "core/graph.h"
#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr double kBandpassLossQ = 10000;
constexpr double kSavedLossQ = 7;
constexpr double kClosedVolumeFactor = 1.2;
constexpr double kMaxLevel = 10;
constexpr double kMinLevel = -30;
constexpr Pen kCurrentPen{2, kRed};
constexpr Pen kSavedPen{2, kBlue};
constexpr Pen kNormalPen{1, kBlack};

/// The closed and bass reflex magnitude, a vented box tuned to fb (0 for a
/// closed box) with volume v per element (litres) and loss Q ql.
class VentedBox {
public:
    VentedBox(double fs, double qts, double vas, double fb, double v, double ql, CheckedMath& m)
        : fs_(fs) {
        t_ = m.div(fb, fs) * m.div(fb, fs);
        const double fbQl = m.div(fb, fs * ql);
        a1_ = fbQl + m.div(1, qts);
        a2_ = m.div(vas, v) + 1 + t_ + m.div(fb, fs * qts * ql);
        a3_ = fbQl + m.div(t_, qts);
    }
    double level(double f, CheckedMath& m) const {
        const double x = f / fs_;
        const double x2 = x * x;
        const double re = x2 * x2 - a2_ * x2 + t_;
        const double im = a3_ * x - a1_ * x2 * x;
        return m.decibels(m.div(x2 * x2, m.sqrt(re * re + im * im)));
    }

private:
    double fs_, t_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

/// Bandpass type 1: closed rear chamber vr, ported front chamber vf at ff.
class Bandpass1Box {
public:
    Bandpass1Box(double fs, double qts, double vas, double ff, double vr, double vf,
                 CheckedMath& m) {
        const double ql = kBandpassLossQ;
        const double k = 1 + m.div(vas, vr);
        const double l = 1 + m.div(vas, vr) + m.div(vas, vf);
        p1_ = m.div(1, ff * ff);
        p2_ = m.div(m.div(fs, ff * qts) + 1 / ql, ff);
        p3_ = 1 + m.div(fs, ff * qts * ql) + m.div(fs * fs * l, ff * ff);
        p4_ = fs * (m.div(k * fs, ff * ql) + m.div(1, qts));
        p5_ = fs * fs * k;
    }
    double level(double f, CheckedMath& m) const {
        const double f2 = f * f;
        const double re = p5_ + f2 * f2 * p1_ - f2 * p3_;
        const double im = f * p4_ - f2 * f * p2_;
        return m.decibels(m.div(f2, m.sqrt(re * re + im * im)));
    }

private:
    double p1_ = 0, p2_ = 0, p3_ = 0, p4_ = 0, p5_ = 0;
};

/// Bandpass type 2: rear chamber vr ported at fr, front chamber vf at ff.
class Bandpass2Box {
public:
    Bandpass2Box(double fs, double qts, double vas, double ff, double fr, double vr, double vf,
                 CheckedMath& m) {
        const double ql = kBandpassLossQ;
        const double kr = 1 + m.div(vas, vr);
        const double kf = 1 + m.div(vas, vf);
        const double fr2 = fr * fr;
        const double ff2 = ff * ff;
        const double fs2 = fs * fs;
        c5_ = ff / ql + m.div(fs, qts) + m.div(fr2, ff * ql);
        c4_ = fs2 * (1 + m.div(vas, vr) + m.div(vas, vf)) + ff2 + fr2 +
              fs * (m.div(ff, qts * ql) + m.div(fr2, ff * qts * ql));
        c3_ = 2 * fr2 * ff / ql + (ff2 + fr2) * m.div(fs, qts) +
              fs2 * (m.div(kf * fr2, ff * ql) + kr * ff / ql);
        c2_ = fr2 * ff2 + fs2 * (kr * ff2 + kf * fr2) + m.div(2 * fs * fr2 * ff, qts * ql);
        c1_ = fr2 * ff * (2 * fs2 / ql + m.div(fs * ff, qts));
        c0_ = fs2 * fr2 * ff2;
        numerator_ = std::fabs(ff2 - fr2);
    }
    double level(double f, CheckedMath& m) const {
        const double f2 = f * f;
        const double f4 = f2 * f2;
        const double re = c0_ - c2_ * f2 + c4_ * f4 - f4 * f2;
        const double im = c1_ * f - c3_ * f2 * f + c5_ * f4 * f;
        return m.decibels(m.div(f4 * numerator_, m.sqrt(re * re + im * im)));
    }

private:
    double c0_ = 0, c1_ = 0, c2_ = 0, c3_ = 0, c4_ = 0, c5_ = 0, numerator_ = 0;
};

/// How a curve treats levels near -3 dB.
struct Window3db {
    double low, high;    // strict window
    bool updateCaption;  // the current curve's label
    bool mark;           // draw such points at -30 dB
};

/// Computes and draws one curve; stops at the first numeric failure, keeping
/// what was drawn.
template <typename Box>
std::vector<CurvePoint> drawCurve(const Box& box, CheckedMath& m, Canvas& canvas, Pen pen,
                                  const Window3db& window, std::string& caption) {
    std::vector<CurvePoint> points;
    points.reserve(curveFrequencies().size());
    canvas.setPen(pen);
    // x of every curve frequency, mapped once for all runs.
    static const std::vector<double> xs = [] {
        std::vector<double> x;
        for (int f : curveFrequencies()) {
            x.push_back(frequencyX(f));
        }
        return x;
    }();
    CanvasPoint previous;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int f = curveFrequencies()[i];
        double level = box.level(f, m);
        if (m.failed()) {
            break;
        }
        level = std::clamp(level, kMinLevel, kMaxLevel);
        CurvePoint point{f, level, false};
        if (window.low < level && level < window.high) {
            if (window.updateCaption) {
                caption = "Frekvens: " + std::to_string(f) + " Hz";
            }
            point.marked = window.mark;
        }
        const CanvasPoint p{xs[i], levelY(point.marked ? kMinLevel : level)};
        if (points.empty()) {
            canvas.dot(p.x, p.y);
        } else {
            canvas.line(previous.x, previous.y, p.x, p.y);
        }
        previous = p;
        points.push_back(point);
    }
    canvas.setPen(kNormalPen);
    return points;
}

/// A curve without -3 dB treatment (the bandpass curves).
constexpr Window3db kNo3dbWindow{0, 0, false, false};

/// Draws the curve of a box whose setup succeeded; nothing after a failure.
template <typename Box>
std::vector<CurvePoint> drawIfSound(const Box& box, CheckedMath& m, Canvas& canvas, Pen pen,
                                    const Window3db& window) {
    if (m.failed()) {
        return {};
    }
    std::string caption;
    return drawCurve(box, m, canvas, pen, window, caption);
}

double perElement(double volume, int count, Flag isobaric, CheckedMath& m) {
    const double v = m.div(volume, count);
    return isSet(isobaric) ? 2 * v : v;
}

bool bandpassGuard(const Design& d) {
    return d.frontTuning > 0 && d.rearTuning > 0 && d.frontVolume > 0 && d.rearVolume > 0 &&
           d.elemFs > 0 && d.elemQts > 0 && d.elemVas > 0;
}

/// The common frame: clear, grid, current curve (drawn by `current`), saved
/// curve, summary.
template <typename CurrentFn>
ResponseResult runFrame(const Design& d, const CurveOptions& options, Canvas& canvas,
                        const BoxFieldTexts& fields, CurrentFn current) {
    ResponseResult r;
    canvas.clear();
    drawGrid(canvas, axisSensitivity(d));

    CheckedMath m;
    if (options.showCurrent) {
        current(m, r);
        if (m.failed()) {
            r.error = m.error();
            return r;
        }
    }
    if (options.showSaved) {
        auto saved = drawSavedCurve(d, options, canvas);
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
    if (!error) {
        return "";
    }
    return "Ett fel uppstod då frekvensgången beräknades.\n" + error->bracketed();
}

ResponseResult computeClosedReflex(const Design& d, const CurveOptions& options, Canvas& canvas,
                                   const BoxFieldTexts& fields) {
    return runFrame(d, options, canvas, fields, [&](CheckedMath& m, ResponseResult& r) {
        if (!(d.boxTuning > 0 && d.boxVolume > 0 && d.elemFs > 0 && d.elemQts > 0 &&
              d.elemVas > 0)) {
            return;
        }
        double fb = d.boxTuning;
        double v = perElement(d.boxVolume, d.elemCount, d.isobaric, m);
        const double fs = d.elemFs;
        const double qts = d.elemQts;
        const double vas = d.elemVas;
        if (d.boxType == kClosedBox) {
            fb = 0;
            v = kClosedVolumeFactor * v;
            const double fc = fs * m.sqrt(1 + m.div(vas, v));
            const double qtc = qts * fc / fs;
            if (m.failed()) {
                return;
            }
            r.tuningFieldText = formatPattern(qtc, "#.###");
            r.closedQtc = static_cast<float>(parseNumber(*r.tuningFieldText).value_or(0));
        }
        const VentedBox box(fs, qts, vas, fb, v, d.boxLossQ, m);
        if (m.failed()) {
            return;
        }
        r.currentPoints = drawCurve(box, m, canvas, kCurrentPen,
                                    {-3.3, -2.7, true, options.locate3db}, r.caption3db);
    });
}

ResponseResult computeBandpass1(const Design& d, const CurveOptions& options, Canvas& canvas,
                                const BoxFieldTexts& fields) {
    return runFrame(d, options, canvas, fields, [&](CheckedMath& m, ResponseResult& r) {
        if (!bandpassGuard(d)) {
            return;
        }
        const double vf = perElement(d.frontVolume, d.elemCount, d.isobaric, m);
        const double vr = perElement(d.rearVolume, d.elemCount, d.isobaric, m);
        const double fs = d.elemFs;
        const double fc = fs * m.sqrt(1 + m.div(d.elemVas, vr));
        const double qtc = d.elemQts * fc / fs;
        if (m.failed()) {
            return;
        }
        r.rearQtc = static_cast<float>(roundToPattern(qtc, "#.###"));
        r.lowTuningFieldText = plainText(*r.rearQtc);
        const Bandpass1Box box(fs, d.elemQts, d.elemVas, d.frontTuning, vr, vf, m);
        r.currentPoints = drawIfSound(box, m, canvas, kCurrentPen, kNo3dbWindow);
    });
}

ResponseResult computeBandpass2(const Design& d, const CurveOptions& options, Canvas& canvas,
                                const BoxFieldTexts& fields) {
    return runFrame(d, options, canvas, fields, [&](CheckedMath& m, ResponseResult& r) {
        if (!bandpassGuard(d)) {
            return;
        }
        const double vf = perElement(d.frontVolume, d.elemCount, d.isobaric, m);
        const double vr = perElement(d.rearVolume, d.elemCount, d.isobaric, m);
        const Bandpass2Box box(d.elemFs, d.elemQts, d.elemVas, d.frontTuning, d.rearTuning, vr, vf,
                               m);
        r.currentPoints = drawIfSound(box, m, canvas, kCurrentPen, kNo3dbWindow);
    });
}

ResponseResult computeResponse(const Design& d, const CurveOptions& options, Canvas& canvas,
                               const BoxFieldTexts& fields) {
    switch (d.boxType) {
        case kBandpass1Box:
            return computeBandpass1(d, options, canvas, fields);
        case kBandpass2Box:
            return computeBandpass2(d, options, canvas, fields);
        default:
            return computeClosedReflex(d, options, canvas, fields);
    }
}

Result<std::vector<CurvePoint>> drawSavedCurve(const Design& d, const CurveOptions& options,
                                               Canvas& canvas) {
    CheckedMath m;
    std::vector<CurvePoint> points;
    const double fs = d.savedFs;
    const double qts = d.savedQts;
    const double vas = d.savedVas;
    switch (d.savedBoxType) {
        case kClosedBox:
        case kBassReflexBox: {
            const double fb = d.savedBoxType == kClosedBox ? 0 : d.savedTuning;
            const double v = perElement(d.savedVolume, d.savedElemCount, d.savedIsobaric, m);
            const VentedBox box(fs, qts, vas, fb, v, kSavedLossQ, m);
            points = drawIfSound(box, m, canvas, kSavedPen, {-3.4, -2.6, false, options.locate3db});
            break;
        }
        case kBandpass1Box:
        case kBandpass2Box: {
            const double vf = perElement(d.savedFrontVolume, d.savedElemCount, d.savedIsobaric, m);
            const double vr = perElement(d.savedRearVolume, d.savedElemCount, d.savedIsobaric, m);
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
        default:
            break;
    }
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
    if (r.summary) {
        applySummary(d, *r.summary);
    }
}

}  // namespace kavelo
