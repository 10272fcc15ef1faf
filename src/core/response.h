#pragma once
// The response engine: the level of the designed system, relative to the
// passband, at 124 frequencies from 10 to 199 Hz, drawn into the diagram.
// Closed and bass reflex boxes share a fourth-order vented-box formula (a
// closed box is one tuned to 0 Hz); the two bandpass boxes have their own.

#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/designstate.h"
#include "core/errors.h"
#include "core/summary.h"
#include "core/tolerance.h"

namespace kavelo {

/// The main window's check boxes that steer a run.
struct CurveOptions {
    bool showCurrent = true;  // "Aktuell"
    bool showSaved = false;   // "Sparad"
    bool locate3db = false;   // "Lokalisera -3dB"
};

/// The current curve's pen.
inline constexpr Pen kCurrentCurvePen{2, kRed};

/// One computed point of a curve.
struct CurvePoint {
    int frequencyHz = 0;
    double levelDb = 0;   // limited to +10 … -30 dB
    bool marked = false;  // drawn at -30 dB to mark the -3 dB point
};

/// The 124 frequencies every curve is computed at: 10 … 100 Hz in steps of 1,
/// then 103 … 199 Hz in steps of 3.
const std::vector<int>& curveFrequencies();

/// Everything a run leaves behind besides the drawing.
struct ResponseResult {
    std::vector<CurvePoint> currentPoints;          // empty when not drawn
    std::vector<CurvePoint> savedPoints;            // empty when not drawn
    std::string caption3db = "---";                 // lbl3db
    std::optional<std::string> tuningFieldText;     // closed box: its Qtc, "#.###"
    std::optional<float> closedQtc;                 // that text read back
    std::optional<std::string> lowTuningFieldText;  // bandpass 1: the rear Qtc
    std::optional<float> rearQtc;                   // bandpass 1
    std::optional<ToleranceBand> band;              // when asked for and the curve is drawn
    std::optional<SummaryResult> summary;           // absent after a failure
    std::optional<Error> error;                     // the drawing stopped

    /// The message a failure shows: "Ett fel uppstod då frekvensgången
    /// beräknades." and "[n] description" on the next line.
    std::string errorMessage() const;
};

/// A whole run for the design's box type: clear, the tolerance band with
/// the given spreads (when the current curve is drawn), grid, the current
/// curve when "Aktuell" is ticked and the design is complete, the saved curve
/// when "Sparad" is ticked, then the summary. `fields` are the box window's
/// texts (defaultFieldTexts when there is no window).
ResponseResult computeResponse(const Design& d, const CurveOptions& options, Canvas& canvas,
                               const BoxFieldTexts& fields,
                               const std::optional<ToleranceSpreads>& tolerance = std::nullopt);

/// The runs for each box family, as computeResponse dispatches them.
ResponseResult computeClosedReflex(const Design& d, const CurveOptions& options, Canvas& canvas,
                                   const BoxFieldTexts& fields,
                                   const std::optional<ToleranceSpreads>& tolerance = std::nullopt);
ResponseResult computeBandpass1(const Design& d, const CurveOptions& options, Canvas& canvas,
                                const BoxFieldTexts& fields,
                                const std::optional<ToleranceSpreads>& tolerance = std::nullopt);
ResponseResult computeBandpass2(const Design& d, const CurveOptions& options, Canvas& canvas,
                                const BoxFieldTexts& fields,
                                const std::optional<ToleranceSpreads>& tolerance = std::nullopt);

/// The saved curve alone, by savedBoxType, in blue.
Result<std::vector<CurvePoint>> drawSavedCurve(const Design& d, const CurveOptions& options,
                                               Canvas& canvas);

/// Writes what a run computed into the design: rearQtc, closedQtc (as the box
/// window copies it from its tuning field) and the summary's values.
void applyResponse(Design& d, const ResponseResult& r);

}  // namespace kavelo
