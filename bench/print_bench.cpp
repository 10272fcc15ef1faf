// The preview of the printed page as "Förhandsgranska" shows it: the main
// window's recalculation for the chosen curves, the page's texts, the
// preview window built and painted at its full size (an A4 sheet at 96 dpi),
// and the same page written as a PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "core/numbertext.h"
#include "core/response.h"
#include "files/printpage.h"
#include "files/printpagepainter.h"
#include "files/printpreviewwindow.h"

namespace {

using namespace kavelo;

Design comparedDesigns() {
    setDecimalSeparator(',');
    Design d;
    applyFactoryDesign(d);
    applyCreationValues(d);
    d.boxLossQ = 7;
    saveCurve(d);
    d.boxVolume = 80;
    return d;
}

/// From the click to the painted preview.
void BM_PreviewFromClick(benchmark::State& state) {
    Design d = comparedDesigns();
    DisplayList list;
    for (auto _ : state) {
        auto r = computeResponse(d, {true, true, false}, list, defaultFieldTexts(d));
        applyResponse(d, r);
        auto content = printPageContent(d, {true, true}, "Till snickaren\nRad två");
        PrintPreviewWindow preview(list, std::move(*content));
        const QPixmap painted = preview.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}

/// The same, with the window shown on the screen and exposed (its first
/// paint included), as exec() shows it.
void BM_PreviewShown(benchmark::State& state) {
    Design d = comparedDesigns();
    DisplayList list;
    for (auto _ : state) {
        auto r = computeResponse(d, {true, true, false}, list, defaultFieldTexts(d));
        applyResponse(d, r);
        auto content = printPageContent(d, {true, true}, "Till snickaren\nRad två");
        PrintPreviewWindow preview(list, std::move(*content));
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview)) {
            state.SkipWithError("the preview was not shown");
        }
        QCoreApplication::processEvents();
    }
}

void BM_PagePdf(benchmark::State& state) {
    Design d = comparedDesigns();
    DisplayList list;
    auto r = computeResponse(d, {true, true, false}, list, defaultFieldTexts(d));
    applyResponse(d, r);
    const auto content = printPageContent(d, {true, true}, "Till snickaren\nRad två");
    for (auto _ : state) {
        const QByteArray pdf = printPagePdf(list, *content);
        benchmark::DoNotOptimize(pdf.size());
    }
}

BENCHMARK(BM_PreviewFromClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
