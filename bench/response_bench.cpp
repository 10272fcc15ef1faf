// One response curve of each box type, and a whole recalculation (grid, both
// curves and the summary onto a display list), without and with the tolerance
// band.
#include <benchmark/benchmark.h>

#include "core/numbertext.h"
#include "core/response.h"

namespace {

using namespace kavelo;

Design benchDesign(std::int16_t boxType) {
    Design d;
    applyFactoryDesign(d);
    applyCreationValues(d);
    d.boxLossQ = 7;
    d.boxType = boxType;
    d.rearTuning = 35;
    return d;
}

void runCurve(benchmark::State& state, std::int16_t boxType) {
    const Design d = benchDesign(boxType);
    DisplayList canvas;
    // The saved-curve path draws one curve alone: no grid, no summary.
    Design one = d;
    one.savedBoxType = boxType;
    one.savedFs = d.elemFs;
    one.savedQts = d.elemQts;
    one.savedVas = d.elemVas;
    one.savedVolume = d.boxVolume;
    one.savedTuning = d.boxTuning;
    one.savedElemCount = 1;
    one.savedFrontVolume = d.frontVolume;
    one.savedRearVolume = d.rearVolume;
    one.savedFrontTuning = d.frontTuning;
    one.savedRearTuning = d.rearTuning;
    for (auto _ : state) {
        canvas.clear();
        auto points = drawSavedCurve(one, {}, canvas);
        benchmark::DoNotOptimize(points);
    }
}

void BM_CurveClosed(benchmark::State& s) {
    runCurve(s, kClosedBox);
}
void BM_CurveBassReflex(benchmark::State& s) {
    runCurve(s, kBassReflexBox);
}
void BM_CurveBandpass1(benchmark::State& s) {
    runCurve(s, kBandpass1Box);
}
void BM_CurveBandpass2(benchmark::State& s) {
    runCurve(s, kBandpass2Box);
}

/// A recalculation as the main window runs it after a change: grid, current
/// and saved curve, -3 dB search and summary, with the tolerance band when
/// spreads are given.
void runRecalculation(benchmark::State& state, const std::optional<ToleranceSpreads>& spreads) {
    setDecimalSeparator(',');
    Design d = benchDesign(static_cast<std::int16_t>(state.range(0)));
    saveCurve(d);
    d.boxVolume = 80;
    DisplayList canvas;
    for (auto _ : state) {
        auto r = computeResponse(d, {true, true, true}, canvas, defaultFieldTexts(d), spreads);
        applyResponse(d, r);
        benchmark::DoNotOptimize(r);
    }
}

void BM_WholeRecalculation(benchmark::State& state) {
    runRecalculation(state, std::nullopt);
}

// Every spread set: 243 curves (81 for the closed box, which has no tuning)
// and their envelope under the grid.
void BM_RecalculationWithBand(benchmark::State& state) {
    runRecalculation(state, ToleranceSpreads{10, 15, 10, 5, 3});
}

BENCHMARK(BM_CurveClosed);
BENCHMARK(BM_CurveBassReflex);
BENCHMARK(BM_CurveBandpass1);
BENCHMARK(BM_CurveBandpass2);
BENCHMARK(BM_WholeRecalculation)->DenseRange(0, 3);
BENCHMARK(BM_RecalculationWithBand)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
