#include "core/tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/curvemodel.h"
#include "core/graph.h"
#include "core/response.h"

namespace kavelo {

namespace {

enum class Parameter { Fs, Vas, Qts, Volume, Tuning };

/// A parameter of the grid and its spread as a fraction.
struct Axis {
    Parameter parameter;
    double fraction;
};

/// The curve frequencies as the models take them.
const std::vector<double>& frequencies() {
    static const std::vector<double> f(curveFrequencies().begin(), curveFrequencies().end());
    return f;
}

double clampedFraction(double percent) {
    return std::isnan(percent) ? 0 : std::clamp(percent, 0.0, kMaxSpreadPercent) / 100;
}

/// The parameters with a spread that the box type has (a closed box has no
/// tuning), in a fixed order.
std::vector<Axis> gridAxes(int boxType, const ToleranceSpreads& s) {
    const std::array<Axis, 5> all{{{Parameter::Fs, clampedFraction(s.fsPercent)},
                                   {Parameter::Vas, clampedFraction(s.vasPercent)},
                                   {Parameter::Qts, clampedFraction(s.qtsPercent)},
                                   {Parameter::Volume, clampedFraction(s.volumePercent)},
                                   {Parameter::Tuning, clampedFraction(s.tuningPercent)}}};
    std::vector<Axis> axes;
    for (const Axis& a : all) {
        if (a.fraction > 0 && !(a.parameter == Parameter::Tuning && boxType == kClosedBox)) {
            axes.push_back(a);
        }
    }
    return axes;
}

/// Moves one parameter of a grid design by `x` (a signed fraction).
void move(CurveInputs& in, Parameter p, double x) {
    const double factor = 1 + x;
    switch (p) {
        case Parameter::Fs:
            in.fs *= factor;
            break;
        case Parameter::Vas:
            in.vas *= factor;
            break;
        case Parameter::Qts:
            in.qts *= factor;
            break;
        case Parameter::Volume:
            in.volume *= factor;
            in.frontVolume *= factor;
            in.rearVolume *= factor;
            break;
        case Parameter::Tuning:
            if (in.boxType == kBandpass2Box) {
                // The two ports' errors that reshape the passband most.
                in.rearTuning *= factor;
                in.frontTuning *= 1 - x;
            } else {
                in.tuning *= factor;
                in.frontTuning *= factor;
            }
            break;
    }
}

/// The amplitude ratio at every curve frequency, through the current curve's
/// model; false when the curve cannot be computed (as the response run would
/// fail or draw nothing). A level is the ratio's decibels, which rise with it,
/// so the envelope is taken over ratios and converted once.
bool curveRatios(const CurveInputs& in, std::span<double> ratios) {
    CheckedMath m;
    const auto model = currentCurveModel(in, m);
    if (!model || m.failed()) {
        return false;
    }
    std::visit(
        [&](const auto& box) {
            const auto& f = frequencies();
            for (std::size_t i = 0; i < f.size(); ++i) {
                ratios[i] = box.ratio(f[i], m);
            }
        },
        *model);
    // The decibels of a ratio that is not above 0 are refused.
    return !m.failed() && std::all_of(ratios.begin(), ratios.end(), [](double r) { return r > 0; });
}

}  // namespace

bool validSpread(double percent) {
    return percent >= 0 && percent <= kMaxSpreadPercent;
}

std::optional<ToleranceBand> computeToleranceBand(const Design& d,
                                                  const ToleranceSpreads& spreads) {
    const CurveInputs nominal = currentCurveInputs(d);
    const std::size_t n = frequencies().size();
    std::vector<double> ratios(n);
    if (!curveRatios(nominal, ratios)) {
        return std::nullopt;
    }
    std::vector<double> lowest = ratios;
    std::vector<double> highest = ratios;

    const std::vector<Axis> axes = gridAxes(nominal.boxType, spreads);
    int designs = 1;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        designs *= 3;
    }
    const bool rearBelowFront = nominal.rearTuning < nominal.frontTuning;
    int leftOut = 0;
    // Design 0 is the nominal one; in the others each axis takes the base-3
    // digit 0, 1 or 2 as 0, −x or +x.
    for (int index = 1; index < designs; ++index) {
        CurveInputs in = nominal;
        int rest = index;
        for (const Axis& a : axes) {
            const int digit = rest % 3;
            rest /= 3;
            if (digit != 0) {
                move(in, a.parameter, digit == 1 ? -a.fraction : a.fraction);
            }
        }
        const bool crossed =
            in.boxType == kBandpass2Box && (in.rearTuning < in.frontTuning) != rearBelowFront;
        if (crossed || !curveRatios(in, ratios)) {
            ++leftOut;
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            lowest[i] = std::min(lowest[i], ratios[i]);
            highest[i] = std::max(highest[i], ratios[i]);
        }
    }

    ToleranceBand band;
    band.designs = designs;
    band.leftOut = leftOut;
    band.lowestDb.resize(n);
    band.highestDb.resize(n);
    CheckedMath m;  // every ratio here is above 0 and finite
    for (std::size_t i = 0; i < n; ++i) {
        band.lowestDb[i] = limitedLevel(m.decibels(lowest[i]));
        band.highestDb[i] = limitedLevel(m.decibels(highest[i]));
    }
    return band;
}

std::string toleranceBandCountText(const std::optional<ToleranceBand>& band) {
    if (!band) {
        return "Bandet kan inte beräknas förrän den aktuella kurvan kan det.";
    }
    const std::string designs = std::to_string(band->designs);
    if (band->leftOut == 0) {
        return "Bandet omfattar " + designs + (band->designs == 1 ? " variant." : " varianter.");
    }
    return "Bandet omfattar " + std::to_string(band->designs - band->leftOut) + " av " + designs +
           " varianter; " + std::to_string(band->leftOut) + " kunde inte beräknas och utelämnades.";
}

Rgb toleranceBandColour() {
    // A quarter of the curve's colour on white.
    constexpr auto light = [](std::uint8_t c) {
        return static_cast<std::uint8_t>(255 - (255 - c) / 4);
    };
    constexpr Rgb c = kCurrentCurvePen.colour;
    return {light(c.r), light(c.g), light(c.b)};
}

void drawToleranceBand(Canvas& canvas, const ToleranceBand& band) {
    const auto& f = frequencies();
    std::vector<CanvasPoint> outline;
    outline.reserve(2 * f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        outline.push_back(mapPoint(f[i], band.highestDb[i]));
    }
    for (std::size_t i = f.size(); i-- > 0;) {
        outline.push_back(mapPoint(f[i], band.lowestDb[i]));
    }
    canvas.area(outline, toleranceBandColour());
}

}  // namespace kavelo
