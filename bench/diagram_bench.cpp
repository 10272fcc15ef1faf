// A whole recalculation as the main window runs it, including the repaint of
// the diagram at 1600 × 1200 pixels through the display list's renderer,
// without and with the tolerance band.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/numbertext.h"
#include "core/response.h"
#include "widgets/diagramrenderer.h"

namespace {

using namespace kavelo;

/// A recalculation and its repaint, with the tolerance band when spreads are
/// given (every spread set: 243 curves).
void recalculateAndRepaint(benchmark::State& state,
                           const std::optional<ToleranceSpreads>& spreads) {
    setDecimalSeparator(',');
    Design d;
    applyFactoryDesign(d);
    applyCreationValues(d);
    d.boxLossQ = 7;
    saveCurve(d);
    d.boxVolume = 80;
    DisplayList list;
    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    const DiagramCaptions captions{QStringLiteral("1 st Dynaudio 30W54"),
                                   QStringLiteral("Basreflex")};
    for (auto _ : state) {
        auto r = computeResponse(d, {true, true, false}, list, defaultFieldTexts(d), spreads);
        applyResponse(d, r);
        QPainter painter(&image);
        renderDiagram(painter, list, diagramRect(QRectF(0, 0, 1600, 1200)), &captions);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RecalculateAndRepaint1600x1200(benchmark::State& state) {
    recalculateAndRepaint(state, std::nullopt);
}

void BM_RecalculateAndRepaintWithBand1600x1200(benchmark::State& state) {
    recalculateAndRepaint(state, ToleranceSpreads{10, 15, 10, 5, 3});
}

BENCHMARK(BM_RecalculateAndRepaint1600x1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateAndRepaintWithBand1600x1200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
