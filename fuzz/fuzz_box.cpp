// Box files: any bytes read without harm and, as kavelo-cli does with them,
// are applied to a design, drawn, analysed and reported; a file that reads can always
// be written again, and what was written reads back the same.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/analysisplot.h"
#include "core/designstate.h"
#include "core/response.h"
#include "core/textfile.h"
#include "files/boxfile.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kavelo;
    const std::string text =
        decodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = parseBoxFile(text);
    if (!read.ok()) {
        return 0;
    }
    Design d;
    applyCreationValues(d);
    d.boxLossQ = kDefaultBoxLossQ;
    const BoxApplied applied = applyBoxFile(d, read.value);
    const auto lines = boxFileLines(d);
    const auto again = parseBoxFile(fuzz::asReadBack(lines));
    fuzz::require(again.ok(), "written box file does not read");
    Design back;
    applyCreationValues(back);
    applyBoxFile(back, again.value);
    fuzz::require(boxFileLines(back) == lines, "box file does not come back");

    d.boxType = static_cast<std::int16_t>(applied.typeListIndex);
    DisplayList list;
    CurveOptions options;
    options.showSaved = true;
    options.locate3db = true;
    saveCurve(d);
    const ResponseResult r = computeResponse(d, options, list, defaultFieldTexts(d));
    applyResponse(d, r);
    // Every analysis curve and its drawing, of the current and saved design.
    const AnalysisCurves curves = computeAnalysis(d, 50);
    const auto saved = savedAnalysisDesign(d);
    const std::optional<AnalysisCurves> savedCurves =
        saved ? std::optional(computeAnalysis(*saved, 50)) : std::nullopt;
    for (const auto& info : analysisQuantities()) {
        drawAnalysis(list, info.quantity, curves, savedCurves ? &*savedCurves : nullptr);
    }
    using namespace std::chrono_literals;
    const auto report = designTextLines(d, r.summary ? r.summary->text : "", 2024y / 1 / 1);
    fuzz::require(report.size() >= 19, "report too short");
    (void)fuzz::asReadBack(report);
    return 0;
}
