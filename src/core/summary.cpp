/*
 * Builds the text under the diagram for each box type. Along the way it computes port lengths, the
 * recommended bass reflex tuning and the warning colours for the box window's fields.
 * updateSummary picks the line by boxType and returns everything in a SummaryResult; nothing
 * reaches the design until applySummary copies the optional values. A failure in parsing or in the
 * port length formula turns the line into an error text and records the error, while fields set
 * before the failure stay in the result.
 */
#include "core/summary.h"

#include <cmath>
#include <limits>

#include "core/numbertext.h"
#include "core/porttube.h"

namespace kavelo {

namespace {

// The closed box's acoustic volume is the volume field × 1.2, so 50 litres shows as 60.
constexpr double kClosedVolumeFactor = 1.2;
constexpr double kTuningExponent = 0.32;
constexpr const char* kCrLf = "\r\n";

struct PortPart {
    std::string text;
    NumberOrText length;
};

/// "Främre kammare, Volym: 60 liter.   Port: 1 st  ø10 x 12,3cm (80 Hz)"
Result<PortPart> chamberWithPort(const char* chamber, float volume, const NumberOrText& count,
                                 const NumberOrText& diameter, float tuning, float endCorr) {
    // Count and diameter may hold text; if either one does not read as a number, the call fails
    // with TypeMismatch before any length is computed.
    const auto n = count.toNumber();
    const auto dia = diameter.toNumber();
    if (!n || !dia) {
        return makeError(ErrorCode::TypeMismatch);
    }
    const auto length = portLengthCm(*n, *dia, tuning, volume, endCorr);
    if (!length) {
        return length.error();
    }
    PortPart part;
    part.length = NumberOrText::text(formatPattern(length.value(), "#.#"));
    // Count and diameter are quoted as given and the length as its rounded text, so the line reads
    // the way the fields do.
    part.text = std::string(chamber) + ", Volym: " + plainText(volume) +
                " liter.   Port: " + count.displayText() + " st  ø" + diameter.displayText() +
                " x " + part.length.displayText() + "cm (" + plainText(tuning) + " Hz)";
    return part;
}

}  // namespace

BoxFieldTexts defaultFieldTexts(const Design& d) {
    // A closed box's tuning field shows its Qtc; every other type shows its tuning.
    return {plainText(d.boxVolume),
            d.boxType == kClosedBox ? plainText(d.closedQtc) : plainText(d.boxTuning)};
}

Result<float> portLengthCm(double n, double d, double fb, double v, double k) {
    const auto length = portLengthFormulaCm(n, d, fb, v, k);
    if (!length) {
        return length.error();
    }
    // The length is shown as a single: one beyond its range cannot be shown
    // (converting it would give infinity, shown as no text at all).
    if (!(std::abs(length.value()) <= std::numeric_limits<float>::max())) {
        return makeError(ErrorCode::Overflow);
    }
    const float shown = roundToPattern(static_cast<float>(length.value()), "#.#");
    // Checked again after rounding, so only a finite value is ever returned.
    if (!std::isfinite(shown)) {
        return makeError(ErrorCode::Overflow);
    }
    return shown;
}

Result<double> recommendedTuning(const Design& d) {
    CheckedMath m;
    // Example: two elements of Vas 50 give N = 100, or 50 when isobaric. With a box volume of 100
    // and Fs 30, the ratio is 1 and F is 30 Hz.
    double vasN = static_cast<double>(d.elemCount) * d.elemVas;
    if (isSet(d.isobaric)) {
        vasN /= 2;
    }
    const double f = d.elemFs * m.pow(m.div(vasN, d.boxVolume), kTuningExponent);
    // A failure in the checked division or power is returned as the error instead of a tuning.
    if (m.failed()) {
        return *m.error();
    }
    return roundToPattern(f, "#.#");
}

Result<TuningAdvice> tuningAdvice(const Design& d) {
    const auto f = recommendedTuning(d);
    if (!f) {
        return f.error();
    }
    TuningAdvice advice;
    advice.tuningHz = f.value();
    advice.text = formatPattern(f.value(), "#.#");
    advice.question = "Avstämningsfrekvensen bör ligga runt " + advice.text +
                      " Hz\r\nVill du använda denna avstämning?";
    const double v = f.value();
    // The advice is still returned along with a refusal, and a tuning of 0 or below is never
    // refused. Example: 121 and 5 are refused, while 120.9 and 5.1 are accepted.
    if (v >= kTuningFieldUpperHz || (v > 0 && v <= kTuningFieldLowerHz)) {
        advice.refusal = unreasonableValueMessage(advice.text);
    }
    return advice;
}

// The bands are tested in order on the unrounded q, and only the bands (0.68, 0.73] and (1.2, 1.4]
// carry a rounded Qtc. A NaN fails every comparison and gets the last verdict.
QtcVerdict closedBoxVerdict(float q) {
    static const std::string kGood =
        "Du har lyckats bra med lådans Qtc. Är lådvolymen acceptabel tror jag du blir nöjd!";
    if (q < 0.55f) {
        return {
            "Lådans Qtc är lågt. Du kan få problem med tunn basåtergivning. Minska gärna "
            "lådvolymen!",
            std::nullopt};
    }
    if (q < 0.62f) {
        return {"Qtc är ganska bra med inte perfekt. Om du vill kan du minska lådvolymen något!",
                std::nullopt};
    }
    if (q <= 0.68f) {
        return {kGood, std::nullopt};
    }
    if (q <= 0.73f) {
        const float rounded = roundToPattern(q, "#.###");
        return {"Ett Qtc på " + plainText(rounded) +
                    " är i stort sett perfekt. Bättre än så här blir det inte!",
                rounded};
    }
    if (q <= 0.8f) {
        return {kGood, std::nullopt};
    }
    if (q <= 1.0f) {
        return {
            "Lådans Qtc i detta fall anses vara rimligt av vissa, men kan få problem med "
            "transienter.",
            std::nullopt};
    }
    if (q <= 1.2f) {
        return {"Du bör öka lådvolymen då lådans Qtc är lite väl högt.", std::nullopt};
    }
    if (q <= 1.4f) {
        const float rounded = roundToPattern(q, "#.###");
        return {"Ett så högt Qtc som " + plainText(rounded) +
                    " utmärker sig med okontrollerad basåtergivning utan större styrning!",
                rounded};
    }
    return {"Denna låda är direkt olämplig att bygga!", std::nullopt};
}

SummaryResult updateSummary(const Design& d, const BoxFieldTexts& fields) {
    SummaryResult s;
    // s is captured by reference, so a failure keeps any colours, Qtc or port lengths already set.
    auto fail = [&s](const Error& e) {
        s.text = std::string("Ett fel uppstod.") + kCrLf + e.bracketed();
        s.error = e;
        return s;
    };

    switch (d.boxType) {
        case kClosedBox: {
            // The verdict comes before the volume parse, so its rounded Qtc is kept even when the
            // volume text fails to parse.
            const QtcVerdict verdict = closedBoxVerdict(d.closedQtc);
            s.closedQtc = verdict.roundedQtc;
            const auto volume = parseNumber(fields.volume);
            if (!volume) {
                return fail(makeError(ErrorCode::TypeMismatch));
            }
            // The Qtc is quoted from the field text rather than from closedQtc, so it reads
            // exactly as the box window shows it.
            s.text = verdict.text + " (Qtc = " + fields.tuning + ")" + kCrLf +
                     "Den akusktiska volymen (Vab) är " +
                     plainText15(*volume * kClosedVolumeFactor) + " liter.";
            return s;
        }
        case kBassReflexBox: {
            const auto f = recommendedTuning(d);
            if (!f) {
                return fail(f.error());
            }
            // Compared on the decimal values the user sees, so that a tuning
            // of exactly 0.92 × F or 1.08 × F counts as outside.
            // In doubles: exact for any real tuning, and no overflow for the
            // absurd values a damaged box file may hold.
            const double f10 = std::round(f.value() * 10);
            // Example: F = 38.5 gives f10 = 385, low = 35.42 and high = 41.58; a tuning of exactly
            // 35.42 is shown red.
            const double low = f10 * 92 / 1000;
            const double high = f10 * 108 / 1000;
            const double tuning = decimalValue(d.boxTuning);
            s.tuningFieldColour = (low < tuning && tuning < high) ? kBlack : kRed;
            const double volume = decimalValue(d.boxVolume);
            const double count = d.elemCount;
            // Example: two elements with Sd 200 and Vas 50 allow 20 to 100 litres; any volume
            // outside that turns the volume field red.
            const bool volumeOff = volume < count * decimalValue(d.elemSd) / 20 ||
                                   volume > count * decimalValue(d.elemVas);
            s.volumeFieldColour = volumeOff ? kRed : kBlack;
            const auto length =
                portLengthCm(d.portCount, d.portDiameter, d.boxTuning, d.boxVolume, d.portEndCorr);
            // A failure here keeps the field colours already chosen.
            if (!length) {
                return fail(length.error());
            }
            s.portLength = length.value();
            s.text = "Volym: " + plainText(d.boxVolume) +
                     " liter.   Port: " + std::to_string(d.portCount) + " st  ø" +
                     plainText(d.portDiameter) + " x " + plainText(length.value()) + "cm (" +
                     plainText(d.boxTuning) + " Hz)";
            return s;
        }
        case kBandpass1Box:
        case kBandpass2Box: {
            // Grey while the port lengths are computed: a failure stays grey.
            s.colour = kGrey;
            const auto front =
                chamberWithPort("Främre kammare", d.frontVolume, d.frontPortCount,
                                d.frontPortDiameter, d.frontTuning, d.frontPortEndCorr);
            if (!front) {
                return fail(front.error());
            }
            s.frontPortLength = front.value().length;
            if (d.boxType == kBandpass1Box) {
                // Bandpass 1 has no rear port: its rear chamber line shows the system Q instead,
                // and rearPortLength stays unset.
                std::string q = plainText(d.rearQtc);
                // A text that begins with the decimal separator gets a leading zero; with a comma
                // separator, ",707" becomes "0,707".
                if (!q.empty() && q.front() == decimalSeparator()) {
                    q.insert(q.begin(), '0');
                }
                s.colour = kDarkRed;
                s.text = front.value().text + kCrLf +
                         "Bakre kammare, Volym: " + plainText(d.rearVolume) +
                         " liter.   System-Q: " + q;
                return s;
            }
            const auto rear = chamberWithPort("Bakre kammare", d.rearVolume, d.rearPortCount,
                                              d.rearPortDiameter, d.rearTuning, d.rearPortEndCorr);
            if (!rear) {
                return fail(rear.error());
            }
            s.rearPortLength = rear.value().length;
            s.colour = kDarkRed;
            s.text = front.value().text + kCrLf + rear.value().text;
            return s;
        }
        // Any other box type gets an empty text and no error.
        default:
            return s;
    }
}

void applySummary(Design& d, const SummaryResult& s) {
    // Only values the run produced are written; absent ones leave the design as it was.
    if (s.closedQtc) {
        d.closedQtc = *s.closedQtc;
    }
    if (s.portLength) {
        d.portLength = *s.portLength;
    }
    if (s.frontPortLength) {
        d.frontPortLength = *s.frontPortLength;
    }
    if (s.rearPortLength) {
        d.rearPortLength = *s.rearPortLength;
    }
}

}  // namespace kavelo
