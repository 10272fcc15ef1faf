/*
 * Derives a loudspeaker element's parameters from measured impedance curves and checks a built box
 * against its design. classicMethod finds the main resonance peak, refines it with a parabola in
 * ln f, and reads Fs, Re and the Q values from where |Z| falls to √R0·Re. measureDriver adds Le
 * from the high points and Vas from an added-mass or test-box curve, and on request refines
 * everything by fitting the element model's impedance to the samples. parameterRows turns a
 * measurement into table rows, and checkTuning reads a closed box's Fc and Qtc, or a reflex box's
 * Fb, and gives advice on the port length.
 */
#include "measurement/driverparameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "analysis/boxmodel.h"
#include "core/curvemodel.h"
#include "core/numbertext.h"
#include "core/porttube.h"

namespace kavelo {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

/// A peak must stand this much above the curve within an octave on each
/// side: a noise bump on a rising curve does not.
constexpr double kPeakProminence = 1.15;

/// The points the fits use at most (every n-th point of a longer curve).
constexpr std::size_t kFitPoints = 1500;

/// The indices of the curve's resonance peaks, highest first: points that
/// are the highest within ±20 % in frequency and stand out within an octave
/// on both sides.
std::vector<std::size_t> resonancePeaks(const ImpedanceCurve& c) {
    const auto& f = c.frequencyHz;
    const auto& z = c.magnitudeOhm;
    const std::size_t n = c.size();
    std::vector<std::size_t> peaks;
    // The first and last points are skipped because a peak needs a neighbour on both sides.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (!(z[i] >= z[i - 1] && z[i] >= z[i + 1])) {
            continue;
        }
        bool highest = true;
        double lowLeft = z[i];
        double lowRight = z[i];
        // Walks left down to half the frequency. Within f/1.2 no point may be higher, and the
        // lowest point seen becomes the left base.
        for (std::size_t j = i; j-- > 0 && f[j] >= f[i] / 2;) {
            highest = highest && (f[j] < f[i] / 1.2 || z[j] <= z[i]);
            lowLeft = std::min(lowLeft, z[j]);
        }
        // The same check to the right, up to twice the frequency.
        for (std::size_t j = i + 1; j < n && f[j] <= f[i] * 2; ++j) {
            highest = highest && (f[j] > f[i] * 1.2 || z[j] <= z[i]);
            lowRight = std::min(lowRight, z[j]);
        }
        // Example: a 30 Ω peak with bases of 8 and 12 Ω passes (30 ≥ 13.8). A 10 Ω bump whose base
        // is 9.5 Ω fails (10 < 10.93).
        if (highest && z[i] >= kPeakProminence * lowLeft && z[i] >= kPeakProminence * lowRight) {
            peaks.push_back(i);
        }
    }
    // Sorting highest first makes the front the main resonance, and lets checkTuning take the
    // first two as a reflex box's pair.
    std::sort(peaks.begin(), peaks.end(),
              [&](std::size_t a, std::size_t b) { return z[a] > z[b]; });
    return peaks;
}

/// The vertex (ln f, value) of the least-squares parabola in ln f through
/// the points of the extremum at `i` whose values lie within 10 % of its
/// value (at least its two neighbours). Nothing when the parabola has no
/// vertex of that kind there.
std::optional<std::pair<double, double>> refinedExtremum(const ImpedanceCurve& c, std::size_t i,
                                                         bool maximum) {
    const auto& z = c.magnitudeOhm;
    const auto within = [&](std::size_t j) {
        return maximum ? z[j] >= 0.9 * z[i] : z[j] <= 1.1 * z[i];
    };
    // The range starts at the two neighbours, so i must not be the first or last point; both
    // callers ensure this.
    std::size_t lo = i - 1;
    std::size_t hi = i + 1;
    // Widens the range over neighbouring points within 10 % of the extremum, on each side until a
    // point falls outside.
    while (lo > 0 && within(lo - 1)) {
        --lo;
    }
    while (hi + 1 < c.size() && within(hi + 1)) {
        ++hi;
    }
    // Normal equations of a + b·x + c·x², x centred on the point.
    const double x0 = std::log(c.frequencyHz[i]);
    // s[k] sums x^k for k from 0 to 4, and t[k] sums x^k·z for k from 0 to 2; these are the
    // entries of the normal equations.
    std::array<double, 5> s{};
    std::array<double, 3> t{};
    for (std::size_t j = lo; j <= hi; ++j) {
        const double x = std::log(c.frequencyHz[j]) - x0;
        double p = 1;
        for (int k = 0; k < 5; ++k) {
            s[k] += p;
            if (k < 3) {
                t[k] += p * z[j];
            }
            p *= x;
        }
    }
    // Solve [[s0 s1 s2][s1 s2 s3][s2 s3 s4]]·(a b c) = t by Cramer's rule.
    const auto det3 = [](double a, double b, double cc, double d, double e, double f, double g,
                         double h, double k) {
        return a * (e * k - f * h) - b * (d * k - f * g) + cc * (d * h - e * g);
    };
    // Example: x = −1, 0, 1 with values 9, 10, 9 give s = 3, 0, 2, 0, 2 and t = 28, 0, 18. Then
    // det = 4, a = 10, b = 0 and c = −1, so the vertex is at x = 0 with value 10.
    const double det = det3(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    // The negated test also turns away a NaN determinant.
    if (!(std::abs(det) > 0)) {
        return std::nullopt;
    }
    const double a = det3(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / det;
    const double b = det3(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / det;
    const double cq = det3(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / det;
    // A maximum needs a parabola that opens downwards, and a minimum one that opens upwards; NaN
    // fails both.
    if (maximum ? !(cq < 0) : !(cq > 0)) {
        return std::nullopt;
    }
    const double xv = -b / (2 * cq);
    const double xLo = std::log(c.frequencyHz[lo]) - x0;
    const double xHi = std::log(c.frequencyHz[hi]) - x0;
    // A vertex outside the points used would be an extrapolation, so it is refused and the caller
    // keeps the raw point.
    if (!(xv >= xLo && xv <= xHi)) {
        return std::nullopt;
    }
    // x was centred on ln f at point i, so x0 is added back to it.
    return std::pair{x0 + xv, a + b * xv + cq * xv * xv};
}

/// The frequency (interpolated in ln f) where the curve first falls to
/// `level`, walking from the point `i` down (step -1) or up (+1).
std::optional<double> crossing(const ImpedanceCurve& c, std::size_t i, int step, double level) {
    const auto& f = c.frequencyHz;
    const auto& z = c.magnitudeOhm;
    for (std::size_t j = i; true;) {
        // Reaching the first or last point without crossing the level gives nothing.
        if (step < 0 ? j == 0 : j + 1 >= c.size()) {
            return std::nullopt;
        }
        const std::size_t k = step < 0 ? j - 1 : j + 1;
        if (z[k] <= level) {
            // Interpolates linearly in ln f between the last point above the level and the first
            // point at or below it. Example: 12 Ω at 40 Hz, 8 Ω at 50 Hz and a level of 10 give t
            // = 0.5 and √(40·50) ≈ 44.7 Hz.
            const double t = (z[j] - level) / (z[j] - z[k]);
            return std::exp(std::log(f[j]) + t * (std::log(f[k]) - std::log(f[j])));
        }
        j = k;
    }
}

/// The classic method on one curve with the given Re (0: the curve's lowest
/// value below the peak).
struct Classic {
    // Fs and Zmax as refined by the parabola, f1 and f2 where |Z| = √R0·Re on each side, and the Q
    // values derived from them.
    double fsHz = 0, zmaxOhm = 0, reOhm = 0, f1Hz = 0, f2Hz = 0, qms = 0, qes = 0, qts = 0;
    // The curve index of the resonance peak.
    std::size_t peak = 0;
};

Measured<Classic> classicMethod(const ImpedanceCurve& c, double reOhm) {
    const auto peaks = resonancePeaks(c);
    if (peaks.empty()) {
        return {{},
                "Kurvan har ingen resonanstopp. Mät från en bra bit under till en bra bit "
                "över elementets resonans."};
    }
    Classic r;
    // The highest prominent peak is taken as the resonance.
    r.peak = peaks.front();
    const auto top = refinedExtremum(c, r.peak, true);
    // Without a usable parabola vertex, the raw peak point stands.
    r.fsHz = top ? std::exp(top->first) : c.frequencyHz[r.peak];
    r.zmaxOhm = top ? top->second : c.magnitudeOhm[r.peak];
    r.reOhm = reOhm;
    if (!(r.reOhm > 0)) {
        // Takes the lowest point below the peak. The peak index is at least 1, so this range is
        // never empty.
        r.reOhm = *std::min_element(c.magnitudeOhm.begin(),
                                    c.magnitudeOhm.begin() + static_cast<long>(r.peak));
    }
    const double r0 = r.zmaxOhm / r.reOhm;
    // R0 must exceed 1.05 so that the level √R0·Re lies clearly below the peak.
    if (!(r0 > 1.05)) {
        return {{}, "Impedanstoppen ligger inte över Re. Kontrollera Re och mätningen."};
    }
    const double level = std::sqrt(r0) * r.reOhm;
    const auto f1 = crossing(c, r.peak, -1, level);
    const auto f2 = crossing(c, r.peak, +1, level);
    if (!f1 || !f2) {
        return {{},
                "Kurvan räcker inte till båda sidor om resonansen (där |Z| = √R0·Re). "
                "Mät över ett bredare frekvensområde."};
    }
    r.f1Hz = *f1;
    r.f2Hz = *f2;
    // Example: Re 6 Ω and Zmax 54 Ω give R0 = 9 and a level of 18 Ω. With Fs 49, f1 40 and f2 60
    // Hz: Qms = 49·3/20 = 7.35, Qes = 7.35/8 ≈ 0.92 and Qts ≈ 0.82.
    r.qms = r.fsHz * std::sqrt(r0) / (r.f2Hz - r.f1Hz);
    r.qes = r.qms / (r0 - 1);
    r.qts = r.qms * r.qes / (r.qms + r.qes);
    return {r, {}};
}

/// Le (mH) from the points above five times Fs: the reactance there less
/// the motional part's (−Re·ωs / (Qes·ω)), over ω; the median of the
/// points. Without phase the reactance is √(|Z|² − Re²).
std::optional<double> inductanceMh(const ImpedanceCurve& c, const Classic& k) {
    std::vector<double> values;
    const double ws = kTwoPi * k.fsHz;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double f = c.frequencyHz[i];
        if (f < 5 * k.fsHz) {
            continue;
        }
        const double w = kTwoPi * f;
        const double z = c.magnitudeOhm[i];
        // With phase, the reactance is |Z|·sin φ. The magnitude-only form is clamped at 0, so a
        // point below Re gives no NaN.
        const double x = c.hasPhase() ? z * std::sin(c.phaseDeg[i] * std::numbers::pi / 180)
                                      : std::sqrt(std::max(0.0, z * z - k.reOhm * k.reOhm));
        // Example: at 500 Hz with Fs 50, Re 6 and Qes 0.5, the motional correction adds 6·0.1/0.5
        // = 1.2 Ω before the division by ω.
        values.push_back((x + k.reOhm * ws / (k.qes * w)) / w * 1000);
    }
    // Fewer than three points give no Le. The median of the remaining points is not moved by a
    // single stray point.
    if (values.size() < 3) {
        return std::nullopt;
    }
    // nth_element puts the upper median at position n/2 without a full sort.
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    const double le = values[values.size() / 2];
    return le > 0 ? std::optional(le) : std::nullopt;
}

/// At most kFitPoints of the curve, spread evenly over its points.
struct Samples {
    std::vector<double> frequencyHz;
    std::vector<double> magnitudeOhm;
};
Samples samplesOf(const ImpedanceCurve& c) {
    Samples s;
    // The step rounds up. For example, 4000 points give a step of 3 and 1334 samples, up to 1500
    // points are all kept, and an empty curve gives no samples.
    const std::size_t step = (c.size() + kFitPoints - 1) / kFitPoints;
    for (std::size_t i = 0; i < c.size(); i += step) {
        s.frequencyHz.push_back(c.frequencyHz[i]);
        s.magnitudeOhm.push_back(c.magnitudeOhm[i]);
    }
    return s;
}

/// The RMS difference (ohm) between the design's model and the samples;
/// nothing when the model cannot be evaluated.
std::optional<double> rmsDifference(const Design& d, const Samples& s) {
    const auto z = elementImpedance(d, s.frequencyHz);
    // An empty result is refused before the division by the sample count.
    if (!z.ok() || z.value().empty()) {
        return std::nullopt;
    }
    double sum = 0;
    for (std::size_t i = 0; i < s.frequencyHz.size(); ++i) {
        const double e = std::abs(z.value()[i]) - s.magnitudeOhm[i];
        sum += e * e;
    }
    const double rms = std::sqrt(sum / static_cast<double>(s.frequencyHz.size()));
    // A non-finite RMS, such as one from an overflowing model, gives nothing.
    return std::isfinite(rms) ? std::optional(rms) : std::nullopt;
}

/// Levenberg–Marquardt on the logarithms of the parameters: `apply` puts
/// exp(p) into a design, whose model is compared with the samples. Returns
/// the best parameters found (the start when nothing is better).
std::vector<double> fitLogParameters(
    std::vector<double> p, const Samples& s,
    const std::function<Design(const std::vector<double>&)>& apply) {
    const std::size_t n = p.size();
    const std::size_t m = s.frequencyHz.size();
    // Fills r with the model's |Z| minus the measured |Z| for each sample. Returns false when the
    // model fails or any residual is not finite.
    const auto residuals = [&](const std::vector<double>& q, std::vector<double>& r) {
        const auto z = elementImpedance(apply(q), s.frequencyHz);
        if (!z.ok()) {
            return false;
        }
        r.resize(m);
        for (std::size_t i = 0; i < m; ++i) {
            r[i] = std::abs(z.value()[i]) - s.magnitudeOhm[i];
            if (!std::isfinite(r[i])) {
                return false;
            }
        }
        return true;
    };
    const auto cost = [](const std::vector<double>& r) {
        double sum = 0;
        for (const double v : r) {
            sum += v * v;
        }
        return sum;
    };
    std::vector<double> r;
    // A start that the model cannot evaluate is returned unchanged.
    if (!residuals(p, r)) {
        return p;
    }
    double best = cost(r);
    // The damping adapts: it is divided by 4 after each gain, down to 1e-9, and multiplied by 8
    // after each failed try.
    double lambda = 1e-3;
    std::vector<std::vector<double>> jac(n, std::vector<double>(m));
    std::vector<double> rh;
    for (int iteration = 0; iteration < 60; ++iteration) {
        // Forward differences: a step of 1e-4 in the logarithm is a change of about 0.01 % in the
        // parameter.
        constexpr double h = 1e-4;
        for (std::size_t k = 0; k < n; ++k) {
            auto q = p;
            q[k] += h;
            // If a nudged parameter breaks the model, the fit stops and returns the best point so
            // far.
            if (!residuals(q, rh)) {
                return p;
            }
            for (std::size_t i = 0; i < m; ++i) {
                jac[k][i] = (rh[i] - r[i]) / h;
            }
        }
        // A = JᵀJ, filled symmetrically from its lower half, and g = −Jᵀr form the Gauss–Newton
        // system.
        std::vector<std::vector<double>> a(n, std::vector<double>(n));
        std::vector<double> g(n);
        for (std::size_t k = 0; k < n; ++k) {
            for (std::size_t l = 0; l <= k; ++l) {
                double sum = 0;
                for (std::size_t i = 0; i < m; ++i) {
                    sum += jac[k][i] * jac[l][i];
                }
                a[k][l] = a[l][k] = sum;
            }
            for (std::size_t i = 0; i < m; ++i) {
                g[k] -= jac[k][i] * r[i];
            }
        }
        bool improved = false;
        // Allows up to ten dampings per iteration; a successful one sets improved and so ends the
        // tries.
        for (int tries = 0; tries < 10 && !improved; ++tries) {
            // (A + λ·diag A)·δ = g by Gaussian elimination.
            auto b = a;
            auto delta = g;
            for (std::size_t k = 0; k < n; ++k) {
                // The 1e-12 floor still damps a parameter whose Jacobian column is all zero.
                b[k][k] += lambda * std::max(a[k][k], 1e-12);
            }
            bool singular = false;
            for (std::size_t k = 0; k < n && !singular; ++k) {
                // Partial pivoting: the row with the largest entry in column k is swapped up
                // before elimination.
                std::size_t pivot = k;
                for (std::size_t l = k + 1; l < n; ++l) {
                    if (std::abs(b[l][k]) > std::abs(b[pivot][k])) {
                        pivot = l;
                    }
                }
                std::swap(b[k], b[pivot]);
                std::swap(delta[k], delta[pivot]);
                if (!(std::abs(b[k][k]) > 0)) {
                    singular = true;
                    break;
                }
                for (std::size_t l = k + 1; l < n; ++l) {
                    const double factor = b[l][k] / b[k][k];
                    for (std::size_t j = k; j < n; ++j) {
                        b[l][j] -= factor * b[k][j];
                    }
                    delta[l] -= factor * delta[k];
                }
            }
            // Back substitution on the upper triangular system gives δ.
            if (!singular) {
                for (std::size_t k = n; k-- > 0;) {
                    for (std::size_t j = k + 1; j < n; ++j) {
                        delta[k] -= b[k][j] * delta[j];
                    }
                    delta[k] /= b[k][k];
                }
                auto q = p;
                for (std::size_t k = 0; k < n; ++k) {
                    // Each log step is clamped to ±0.5, so a parameter changes by at most a factor
                    // of e^0.5 ≈ 1.65 per step.
                    q[k] += std::clamp(delta[k], -0.5, 0.5);
                }
                std::vector<double> rq;
                if (residuals(q, rq) && cost(rq) < best) {
                    const double gain = best - cost(rq);
                    p = q;
                    r = rq;
                    best = cost(rq);
                    lambda = std::max(lambda / 4, 1e-9);
                    improved = true;
                    // The fit stops once a gain is below 1e-10 of the remaining cost.
                    if (gain < 1e-10 * best) {
                        return p;
                    }
                    continue;
                }
            }
            // A singular system or a step that is no better raises the damping, which shortens the
            // next step.
            lambda *= 8;
        }
        // Ten failed tries end the fit; otherwise it runs for at most 60 iterations.
        if (!improved) {
            break;
        }
    }
    return p;
}

/// The fit of the free-air parameters, starting from `start`; Re stays
/// when it was measured.
DriverParameters fitFreeAir(const DriverParameters& start, bool fitRe, const Samples& s) {
    // The fit works on the logs of Fs, Qms, Qes and Le (0.05 mH when none was measured), plus Re
    // only when Re came from the curve.
    std::vector<double> p{std::log(start.fsHz), std::log(start.qms), std::log(start.qes),
                          std::log(start.leMh.value_or(0.05))};
    if (fitRe) {
        p.push_back(std::log(start.reOhm));
    }
    const auto parameters = [&](const std::vector<double>& q) {
        DriverParameters d = start;
        d.fsHz = std::exp(q[0]);
        d.qms = std::exp(q[1]);
        d.qes = std::exp(q[2]);
        // Qts is derived from Qms and Qes rather than fitted. Fields that are not fitted, such as
        // Vas, stay as they are in start.
        d.qts = d.qms * d.qes / (d.qms + d.qes);
        d.leMh = std::exp(q[3]);
        if (fitRe) {
            d.reOhm = std::exp(q[4]);
        }
        return d;
    };
    DriverParameters fitted = parameters(
        fitLogParameters(p, s, [&](const auto& q) { return freeAirDesign(parameters(q)); }));
    // The RMS of the fitted free-air model, or 0 when the model cannot be evaluated.
    fitted.rmsErrorOhm = rmsDifference(freeAirDesign(fitted), s).value_or(0);
    return fitted;
}

constexpr double kAirStiffness = kAirDensity * kSoundSpeed * kSoundSpeed;  // ρc², Pa

/// Vas (litres) by the added mass: from Fs, the loaded Fs, the mass and Sd.
std::optional<double> vasByAddedMass(double fsHz, double loadedFsHz, double massG, double sdCm2) {
    // Fs² goes as 1/Mms and the loaded Fs² as 1/(Mms + M), so Mms = M/(ratio² − 1). The ratio must
    // exceed 1, meaning the mass lowers Fs.
    const double ratio = fsHz / loadedFsHz;
    if (!(ratio > 1.0001) || !(massG > 0) || !(sdCm2 > 0)) {
        return std::nullopt;
    }
    // Example: Fs 50 Hz, a loaded Fs of 40 Hz and 20 g give a ratio of 1.25 and Mms = 0.02/0.5625
    // ≈ 0.0356 kg.
    const double mms = massG / 1000 / (ratio * ratio - 1);
    const double cms = 1 / (std::pow(kTwoPi * fsHz, 2) * mms);
    const double sd = sdCm2 / 1e4;
    // Sd is converted from cm² to m², giving Vas = ρc²·Sd²·Cms in m³, and the factor 1000 turns it
    // into litres.
    return kAirStiffness * sd * sd * cms * 1000;
}

/// Vas (litres) by the closed test box: Vb·(Fc·Qec / (Fs·Qes) − 1).
std::optional<double> vasByTestBox(double fsHz, double qes, double fcHz, double qec,
                                   double litres) {
    // Example: 20 litres, Fs 40 Hz, Qes 0.5, Fc 60 Hz and Qec 0.6 give 20·(36/20 − 1) = 16 litres.
    // A ratio of 1 or below gives no Vas.
    const double vas = litres * (fcHz * qec / (fsHz * qes) - 1);
    return vas > 0 && std::isfinite(vas) ? std::optional(vas) : std::nullopt;
}

/// The closed test box as the model takes it: the model counts a closed box
/// as 1.2 times its volume (its filling), a test box is empty.
Design testBoxDesign(const DriverParameters& p, double vasLitres, double litres) {
    Design d = freeAirDesign(p);
    d.elemVas = static_cast<float>(vasLitres);
    // Dividing by the factor lets the model's own scaling bring the volume back to the empty box's
    // litres.
    d.boxVolume = static_cast<float>(litres / kClosedVolumeFactor);
    return d;
}

std::string oneDecimal(double v) {
    // Rounds to tenths before plainText formats the value.
    return plainText(static_cast<float>(std::round(v * 10) / 10));
}

}  // namespace

Design freeAirDesign(const DriverParameters& p) {
    Design d;
    d.elemFs = static_cast<float>(p.fsHz);
    d.elemQms = static_cast<float>(p.qms);
    d.elemQes = static_cast<float>(p.qes);
    d.elemQts = static_cast<float>(p.qts);
    d.useQmsQes = kTrue;
    d.elemRe = static_cast<float>(p.reOhm);
    d.elemLe = static_cast<float>(p.leMh.value_or(0));
    // Vas is 50 when unknown. The closed box is given a million times that figure, so its air adds
    // hardly any stiffness.
    const double vas = p.vasLitres.value_or(50);
    d.elemVas = static_cast<float>(vas);
    d.boxType = kClosedBox;
    d.boxVolume = static_cast<float>(1e6 * vas);
    d.boxTuning = 1;
    d.elemCount = 1;
    return d;
}

Measured<DriverMeasurement> measureDriver(const ImpedanceCurve& freeAir, const FreeAirInputs& in) {
    // Reads the free-air curve with the given Re, or with Re taken from the curve when none is
    // given.
    const auto classic = classicMethod(freeAir, in.reOhm);
    if (!classic.ok()) {
        return {{}, classic.message};
    }
    const Classic& k = *classic.value;
    DriverMeasurement r;
    // Re counts as read from the curve when no value above 0 was given, and only then does the fit
    // free it.
    r.reFromCurve = !(in.reOhm > 0);
    r.zmaxOhm = k.zmaxOhm;
    r.f1Hz = k.f1Hz;
    r.f2Hz = k.f2Hz;
    DriverParameters& p = r.classic;
    p.fsHz = k.fsHz;
    p.qms = k.qms;
    p.qes = k.qes;
    p.qts = k.qts;
    p.reOhm = k.reOhm;
    p.leMh = inductanceMh(freeAir, k);

    // The second measurement, read with the same Re.
    std::optional<Classic> second;
    // The added-mass curve takes precedence when both curves are given. It is read with the
    // free-air Re so both readings share the same Re.
    if (in.loaded || in.boxed) {
        const auto s = classicMethod(in.loaded ? *in.loaded : *in.boxed, k.reOhm);
        if (!s.ok()) {
            return {{},
                    (in.loaded ? "Mätningen med tillsatsmassa: " : "Mätningen i testlådan: ") +
                        s.message};
        }
        second = *s.value;
        r.secondFsHz = second->fsHz;
    }
    // Vas comes from whichever second measurement there is. The added-mass way needs only the
    // second Fs; the test-box way also needs its Qes.
    const auto vasOf = [&](const DriverParameters& q, double secondFs, double secondQes) {
        if (in.loaded) {
            return vasByAddedMass(q.fsHz, secondFs, in.addedMassG, in.sdCm2);
        }
        if (in.boxed) {
            return vasByTestBox(q.fsHz, q.qes, secondFs, secondQes, in.testBoxLitres);
        }
        return std::optional<double>();
    };
    if (second) {
        p.vasLitres = vasOf(p, second->fsHz, second->qes);
        if (!p.vasLitres) {
            return {{},
                    in.loaded ? "Vas kan inte beräknas: tillsatsmassan måste sänka Fs, och "
                                "massan och Sd måste vara större än 0."
                              : "Vas kan inte beräknas: Fc i testlådan måste ligga över Fs, "
                                "och volymen måste vara större än 0."};
        }
    }
    const Samples samples = samplesOf(freeAir);
    // The RMS of the classic parameters against the free-air curve, or 0 when the model fails.
    p.rmsErrorOhm = rmsDifference(freeAirDesign(p), samples).value_or(0);

    if (in.fit) {
        // The fit frees Re only when it was read from the curve. Vas is then recomputed from the
        // fitted values.
        DriverParameters f = fitFreeAir(p, r.reFromCurve, samples);
        f.vasLitres.reset();
        if (in.loaded) {
            // The loaded curve fitted alone gives its Fs.
            DriverParameters loadedStart = f;
            // Starts from the fitted values, but with the loaded curve's classic Fs and Q values.
            // second is always set here, because a loaded curve was read above or the function
            // returned.
            loadedStart.fsHz = second->fsHz;
            loadedStart.qms = second->qms;
            loadedStart.qes = second->qes;
            const DriverParameters loaded = fitFreeAir(loadedStart, false, samplesOf(*in.loaded));
            // Only the loaded Fs enters the added-mass Vas, so the Qes passed here is 0.
            f.vasLitres = vasOf(f, loaded.fsHz, 0);
        } else if (in.boxed) {
            // Vas alone, the free-air fit kept, against the curve in the box.
            const Samples boxSamples = samplesOf(*in.boxed);
            // Starts from the classic test-box Vas, or 50 when there is none, and fits that one
            // value to the box curve while the free-air fit stays fixed.
            const double start = p.vasLitres.value_or(50);
            const auto q = fitLogParameters({std::log(start)}, boxSamples, [&](const auto& v) {
                return testBoxDesign(f, std::exp(v[0]), in.testBoxLitres);
            });
            f.vasLitres = std::exp(q[0]);
        }
        r.fitted = f;
    }
    return {r, {}};
}

std::vector<MeasuredParameterRow> parameterRows(const DriverMeasurement& m,
                                                const Design* datasheet) {
    // Each row has a name, a unit, a format pattern, a getter and a matching datasheet field. The
    // RMS row has no field, so it gets no datasheet column.
    struct Spec {
        const char* name;
        const char* unit;
        const char* pattern;
        std::optional<double> (*get)(const DriverParameters&);
        float Design::*field;
    };
    static const Spec specs[] = {
        {"Fs", "Hz", "0.0", [](const DriverParameters& p) { return std::optional(p.fsHz); },
         &Design::elemFs},
        {"Qms", "", "0.00", [](const DriverParameters& p) { return std::optional(p.qms); },
         &Design::elemQms},
        {"Qes", "", "0.000", [](const DriverParameters& p) { return std::optional(p.qes); },
         &Design::elemQes},
        {"Qts", "", "0.000", [](const DriverParameters& p) { return std::optional(p.qts); },
         &Design::elemQts},
        {"Re", "Ω", "0.00", [](const DriverParameters& p) { return std::optional(p.reOhm); },
         &Design::elemRe},
        {"Le", "mH", "0.00", [](const DriverParameters& p) { return p.leMh; }, &Design::elemLe},
        {"Vas", "liter", "0.0", [](const DriverParameters& p) { return p.vasLitres; },
         &Design::elemVas},
        {"RMS-avvikelse", "Ω", "0.000",
         [](const DriverParameters& p) { return std::optional(p.rmsErrorOhm); }, nullptr},
    };
    std::vector<MeasuredParameterRow> rows;
    for (const Spec& s : specs) {
        // The cells for missing values stay as empty strings.
        MeasuredParameterRow row{s.name, s.unit, {}, {}, {}, {}};
        const auto text = [&](std::optional<double> v) {
            return v ? formatPattern(*v, s.pattern) : std::string();
        };
        row.classic = text(s.get(m.classic));
        if (m.fitted) {
            row.fitted = text(s.get(*m.fitted));
        }
        const std::optional<double> best = s.get(m.best());
        // The datasheet value and the difference appear only when a datasheet is given and its
        // value is above 0.
        if (datasheet && s.field && datasheet->*s.field > 0) {
            const double sheet = datasheet->*s.field;
            row.datasheet = text(sheet);
            if (best) {
                // Example: best 52 against a datasheet 50 gives (52/50 − 1)·100 = 4, shown as
                // "+4.0 %". A plus sign is added only from 0.05 upwards.
                const double percent = (*best / sheet - 1) * 100;
                row.difference =
                    (percent >= 0.05 ? "+" : "") + formatPattern(percent, "0.0") + " %";
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Measured<TuningCheck> checkTuning(const Design& design, const ImpedanceCurve& measured) {
    if (design.boxType != kClosedBox && design.boxType != kBassReflexBox) {
        return {{}, "Avstämningen kan kontrolleras för slutna lådor och basreflexlådor."};
    }
    if (!(design.elemRe > 0)) {
        return {{}, "Elementets Re saknas. Ange Re i elementet."};
    }
    if (!curveInputsComplete(currentCurveInputs(design))) {
        return {{}, "Konstruktionen saknar element eller låda."};
    }
    TuningCheck t;
    t.boxType = design.boxType;
    const Samples samples = samplesOf(measured);
    if (design.boxType == kClosedBox) {
        // The closed box is read like a free-air curve with the design's Re: its peak gives Fc,
        // and its Qts reading gives Qtc.
        const auto built = classicMethod(measured, design.elemRe);
        if (!built.ok()) {
            return {{}, built.message};
        }
        t.fcMeasuredHz = built.value->fsHz;
        t.qtcMeasured = built.value->qts;
        // The design's own figures, read the same way from its model's curve.
        ImpedanceCurve model;
        // 601 points from 5 Hz upwards, 200 per decade, so the last point is 5·10³ = 5000 Hz.
        for (int i = 0; i <= 600; ++i) {
            model.frequencyHz.push_back(5 * std::pow(10.0, i / 200.0));
        }
        Design noInductance = design;
        // With Le at zero, the model's curve shows no inductive rise at the top.
        noInductance.elemLe = 0;
        const auto z = elementImpedance(noInductance, model.frequencyHz);
        if (!z.ok()) {
            return {{}, "Konstruktionens impedans kan inte beräknas."};
        }
        for (const auto& v : z.value()) {
            model.magnitudeOhm.push_back(std::abs(v));
        }
        const auto drawn = classicMethod(model, design.elemRe);
        // When the model's curve cannot be read, the advice gives only the measured figures.
        if (drawn.ok()) {
            t.fcDesignHz = drawn.value->fsHz;
            t.qtcDesign = drawn.value->qts;
        }
        t.rmsErrorOhm = rmsDifference(design, samples);
        t.advice = "Uppmätt Fc " + oneDecimal(*t.fcMeasuredHz) + " Hz och Qtc " +
                   formatPattern(*t.qtcMeasured, "0.00");
        if (t.fcDesignHz) {
            t.advice += " (ritad för " + oneDecimal(*t.fcDesignHz) + " Hz och " +
                        formatPattern(*t.qtcDesign, "0.00") + ")";
        }
        t.advice += ".";
        return {t, {}};
    }

    // Bass reflex: the minimum between the two highest peaks, then the fit
    // of Fb and the box's loss Q with the element as it is.
    auto peaks = resonancePeaks(measured);
    // Fewer than two prominent peaks leave no valley to measure.
    if (peaks.size() < 2) {
        return {{},
                "Kurvan har inte två impedanstoppar. Mät lådan från en bra bit under till en "
                "bra bit över avstämningen."};
    }
    std::size_t lo = std::min(peaks[0], peaks[1]);
    std::size_t hi = std::max(peaks[0], peaks[1]);
    const auto& z = measured.magnitudeOhm;
    // The lowest point from the lower peak up to just before the higher one.
    const std::size_t valley = static_cast<std::size_t>(
        std::min_element(z.begin() + static_cast<long>(lo), z.begin() + static_cast<long>(hi)) -
        z.begin());
    // The valley is refined only when it is an interior point, as refinedExtremum requires;
    // otherwise the raw point stands.
    const auto bottom = valley > 0 && valley + 1 < measured.size()
                            ? refinedExtremum(measured, valley, false)
                            : std::nullopt;
    t.fbMinimumHz = bottom ? std::exp(bottom->first) : measured.frequencyHz[valley];
    t.fbDesignHz = design.boxTuning;

    // Maps the two log parameters onto a copy of the design with that tuning and that box loss Q.
    const auto apply = [&](const std::vector<double>& q) {
        Design d = design;
        d.boxTuning = static_cast<float>(std::exp(q[0]));
        d.boxLossQ = static_cast<float>(std::exp(q[1]));
        return d;
    };
    // Only the part around the peaks: far above them the element's own
    // inductance, which the datasheet rarely gives, would weigh in.
    Samples near;
    for (std::size_t i = 0; i < samples.frequencyHz.size(); ++i) {
        const double f = samples.frequencyHz[i];
        // Keeps the samples from an octave below the lower peak to an octave above the higher one.
        if (f >= measured.frequencyHz[lo] / 2 && f <= measured.frequencyHz[hi] * 2) {
            near.frequencyHz.push_back(f);
            near.magnitudeOhm.push_back(samples.magnitudeOhm[i]);
        }
    }
    // The fit starts at the valley's frequency and the design's loss Q, or at kDefaultBoxLossQ
    // when the design has none.
    const double lossStart = design.boxLossQ > 0 ? design.boxLossQ : kDefaultBoxLossQ;
    const auto q = fitLogParameters({std::log(*t.fbMinimumHz), std::log(lossStart)}, near, apply);
    t.fbMeasuredHz = std::exp(q[0]);
    t.boxLossQ = std::exp(q[1]);
    t.rmsErrorOhm = rmsDifference(apply(q), near);

    t.advice = "Uppmätt avstämning " + oneDecimal(*t.fbMeasuredHz) + " Hz (ritad för " +
               oneDecimal(*t.fbDesignHz) + " Hz).";
    // The port's effective length goes as 1 / Fb²: the length that tunes the
    // box to Fd²/Fm is the one that brings the built box from Fm to Fd.
    const double count = design.portCount;
    const auto drawn = portLengthFormulaCm(count, design.portDiameter, *t.fbDesignHz,
                                           design.boxVolume, design.portEndCorr);
    // Example: a box drawn for 40 Hz but measured at 44 Hz takes the length for 40²/44 ≈ 36.4 Hz,
    // which means a longer port.
    const auto needed = portLengthFormulaCm(count, design.portDiameter,
                                            *t.fbDesignHz * *t.fbDesignHz / *t.fbMeasuredHz,
                                            design.boxVolume, design.portEndCorr);
    // Port advice is given only when there are ports, a diameter and a drawn length above 0.
    if (count > 0 && design.portDiameter > 0 && drawn.ok() && needed.ok() && drawn.value() > 0) {
        t.portLengthCm = drawn.value();
        t.portLengthNeededCm = needed.value();
        const std::string from = formatPattern(drawn.value(), "0.0");
        const std::string to = formatPattern(needed.value(), "0.0");
        // A needed length at or below 0 asks for a narrower port. The lengths are compared as
        // one-decimal texts, so any difference that vanishes in the rounding counts as matching.
        if (needed.value() <= 0) {
            t.advice +=
                " Röret skulle behöva bli kortare än 0 cm: välj ett rör med mindre "
                "diameter.";
        } else if (from == to) {
            t.advice += " Rörets längd " + from + " cm stämmer.";
        } else if (needed.value() > drawn.value()) {
            t.advice += " Förläng röret från " + from + " cm till " + to + " cm.";
        } else {
            t.advice += " Korta röret från " + from + " cm till " + to + " cm.";
        }
    }
    return {t, {}};
}

}  // namespace kavelo
