#pragma once
// The summary line under the diagram: a verdict on a closed box's Qtc, the
// port of a bass reflex box, both chambers of a bandpass box. The same step
// computes the port lengths and the box window's warning colours.

#include <optional>
#include <string>

#include "core/canvas.h"
#include "core/designstate.h"
#include "core/errors.h"

namespace kavelo {

/// The texts of the box window's volume and tuning fields, which the closed
/// box's line quotes. Without a box window they are what it would show.
struct BoxFieldTexts {
    std::string volume;  // boxvoltext
    std::string tuning;  // boxrestext: the tuning, or a closed box's Qtc
};

/// The field texts a box window shows for the design before a recalculation.
BoxFieldTexts defaultFieldTexts(const Design& d);

/// What a summary run shows and writes back.
struct SummaryResult {
    std::string text;                 // lines separated by CR LF
    Rgb colour = kDarkRed;            // grey for a bandpass line that failed
    std::optional<float> closedQtc;   // rounded Qtc (two of the verdicts)
    std::optional<float> portLength;  // cm, bass reflex
    std::optional<NumberOrText> frontPortLength, rearPortLength;  // bandpass
    std::optional<Rgb> tuningFieldColour, volumeFieldColour;      // bass reflex
    std::optional<Error> error;  // the line then reads "Ett fel uppstod. …"
};

/// Port length in cm for n ports of diameter d (cm), tuning fb (Hz), chamber
/// volume v (litres) and end correction k, rounded to one decimal.
Result<float> portLengthCm(double n, double d, double fb, double v, double k);

/// The recommended bass reflex tuning F = Fs × (N / V)^0.32 with N the
/// elements' Vas (halved when isobaric), rounded to one decimal ("#.#").
Result<double> recommendedTuning(const Design& d);

/// The limits of the box window's tuning field (Hz), in the fields' open
/// form: a tuning of the upper limit or more, or above 0 up to the lower
/// limit, is refused.
inline constexpr double kTuningFieldUpperHz = 121;
inline constexpr double kTuningFieldLowerHz = 5;

/// The tuning advice the summary line (right click) and the box window's
/// suggestion offer for a bass reflex box.
struct TuningAdvice {
    double tuningHz = 0;   // the recommended tuning, as its text reads
    std::string text;      // "#.#"
    std::string question;  // "Avstämningsfrekvensen bör ligga runt 38,5 Hz" CR LF "Vill du …?"
    /// The message shown instead of storing the tuning when the tuning field
    /// would refuse it (" är ett orimligt värde!"); nothing when it fits.
    std::optional<std::string> refusal;
};
/// The advice from recommendedTuning; fails when that cannot be computed.
Result<TuningAdvice> tuningAdvice(const Design& d);

/// The verdict on a closed box's system Q and the rounded Qtc it may store.
struct QtcVerdict {
    std::string text;
    std::optional<float> roundedQtc;
};
QtcVerdict closedBoxVerdict(float qtc);

/// The summary for the current design and box window texts.
SummaryResult updateSummary(const Design& d, const BoxFieldTexts& fields);

/// Writes the summary's results (Qtc, port lengths) into the design.
void applySummary(Design& d, const SummaryResult& s);

}  // namespace kavelo
