// The analysis curves: every quantity of one design from the box model, and
// a recalculation with the analysis window open: the response run, the
// curves of the current and the saved design, the drawing of one quantity
// and its repaint at 1600 × 1200 pixels through the display list's renderer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analysis/analysis.h"
#include "analysis/analysisplot.h"
#include "core/numbertext.h"
#include "core/response.h"
#include "widgets/diagramrenderer.h"

namespace {

using namespace kavelo;

/// The factory design (the Dynaudio 30W54 in 120 l at 30 Hz) with every
/// value the analysis uses, and its curve saved.
Design fullDesign() {
    Design d;
    applyFactoryDesign(d);
    applyCreationValues(d);
    d.boxLossQ = 7;
    d.elemXmax = 6;
    d.elemPe = 150;
    d.elemLe = 1.2f;
    saveCurve(d);
    d.boxVolume = 80;
    return d;
}

void BM_AllAnalysisQuantities(benchmark::State& state) {
    const Design d = fullDesign();
    for (auto _ : state) {
        AnalysisCurves c = computeAnalysis(d, 50);
        benchmark::DoNotOptimize(c.maxSplDb.data());
    }
}

void BM_RecalculateWithAnalysisRepaint1600x1200(benchmark::State& state) {
    setDecimalSeparator(',');
    Design d = fullDesign();
    DisplayList main;
    DisplayList analysis;
    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    const DiagramCaptions captions{QStringLiteral("Slaglängd - 1 st Dynaudio 30W54"),
                                   QStringLiteral("Basreflex, 50 W per element")};
    for (auto _ : state) {
        auto r = computeResponse(d, {true, true, false}, main, defaultFieldTexts(d));
        applyResponse(d, r);
        const AnalysisCurves current = computeAnalysis(d, 50);
        const AnalysisCurves saved = computeAnalysis(*savedAnalysisDesign(d), 50);
        drawAnalysis(analysis, AnalysisQuantity::Excursion, current, &saved);
        QPainter painter(&image);
        renderDiagram(painter, analysis, diagramRect(QRectF(0, 0, 1600, 1200)), &captions);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_AllAnalysisQuantities)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateWithAnalysisRepaint1600x1200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
