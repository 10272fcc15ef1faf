// kavelo-cli commands of the small calculators: room, convert and calc, each
// computing what its window shows.

#include <cmath>
#include <limits>
#include <string>

#include "calculators/modepicture.h"
#include "calculators/roommodes.h"
#include "calculators/smallcalculators.h"
#include "calculators/unitconversion.h"
#include "cli/command.h"
#include "cli/plot.h"
#include "core/numbertext.h"

namespace kavelo::cli {

namespace {

/// The picture's size: the diagram's proportions (377 × 313) three times.
constexpr QSize kRoomPictureSize{1131, 939};

/// A number as a window's field holds it (a single); the option's limits
/// have refused what the field refuses.
float fieldValue(const Invocation& in, std::string_view option) {
    return static_cast<float>(in.requiredNumber(option));
}

/// A number a single holds (for fields without a check).
float singleValue(const Invocation& in, std::string_view option) {
    const double v = in.requiredNumber(option);
    // Values beyond float's largest finite value cannot be held in a single, so they are refused.
    // For example, 1e39 fails while 1e38 passes.
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
        throw usageError("Värdet " + plainText15(v) + " för " + std::string(option) +
                         " är orimligt");
    }
    return static_cast<float>(v);
}

/// The value of a calculation, or its failure.
template <typename T>
T computed(const Result<T>& r) {
    // A failed calculation ends the command with the "error occurred" text and its bracketed
    // error.
    if (!r) {
        throw failure("Ett fel uppstod. " + r.error().bracketed());
    }
    return r.value();
}

// --- room ---

void room(const Invocation& in, Output& out) {
    const float h = fieldValue(in, "--height");
    const float w = fieldValue(in, "--width");
    const float d = fieldValue(in, "--depth");
    const auto frequencies = roomModeFrequencies(h, w, d);
    const auto proportions = roomProportions(h, w, d);
    // One loop checks both results. When both failed, the frequencies error is the one reported.
    for (const Error* e : {frequencies ? nullptr : &frequencies.error(),
                           proportions ? nullptr : &proportions.error()}) {
        if (e) {
            throw failure("Ett eller flera mått saknas eller är fel. " + e->bracketed());
        }
    }

    out.line("Resonanser:");
    Json modes = Json::array();
    // modeListOrder yields indices in the window's list order. Each index picks both the mode from
    // kRoomModes and its frequency, so the two stay paired.
    for (std::size_t i : modeListOrder(frequencies.value())) {
        const ModeIndex& m = kRoomModes[i];
        const double f = frequencies.value()[i];
        const std::string_view kind = modeKindName(modeKind(m));
        // The same text is used in the printed line and in frequencyHzText, so the two outputs
        // agree.
        const std::string shown = modeFrequencyText(f);
        out.line(shown + " Hz  " + std::to_string(m.width) + " " + std::to_string(m.depth) + " " +
                 std::to_string(m.height) + "  " + std::string(kind));
        Json mode = Json::object();
        mode["frequencyHz"] = f;
        mode["frequencyHzText"] = shown;
        mode["width"] = m.width;
        mode["depth"] = m.depth;
        mode["height"] = m.height;
        mode["kind"] = kind;
        modes.push(std::move(mode));
    }
    // The JSON keys carry the window's control names.
    out.json()["List1"] = std::move(modes);
    const RoomProportions& p = proportions.value();
    out.text("lblvärdeab", "", roomProportionsText(p));
    out.json()["valueA"] = Number(p.a).value;
    out.json()["valueAText"] = plainText(p.a);
    out.json()["valueB"] = Number(p.b).value;
    out.json()["valueBText"] = plainText(p.b);

    // The mode list and the values A and B are already written, so a picture is only an extra step
    // when -o is given.
    const std::optional<std::string> target = in.text("-o");
    if (!target) {
        return;
    }
    // The file ending is checked only after the results were written, so a bad ending still fails
    // the command after output.
    const auto format = plotFormatFor(*target);
    if (!format) {
        throw usageError("Bildfilen " + *target + " måste sluta på .png eller .svg");
    }
    DisplayList picture;
    drawRoomModes(picture, frequencies.value());
    if (const auto& prepare = in.environment().prepareGraphics) {
        prepare();
    }
    // The title repeats the three measures as plainText of the float values. The subtitle is
    // empty.
    const DiagramCaptions captions{
        QString::fromStdString("Rumsresonanser, höjd " + plainText(h) + " m, bredd " +
                               plainText(w) + " m, djup " + plainText(d) + " m"),
        QString()};
    requireSaved(writePlot(*target, *format, picture, captions, kRoomPictureSize), *target);
    out.json()["file"] = *target;
}

const Registration roomCommand{Command{
    .name = "room",
    .operands = {},
    .options = {Option::number("--height", "M", kRoomMeasureLimitsM, Need::Required),
                Option::number("--width", "M", kRoomMeasureLimitsM, Need::Required),
                Option::number("--depth", "M", kRoomMeasureLimitsM, Need::Required),
                Option::text("-o", "UT.png|UT.svg")},
    .description = R"(Rummets 14 resonansfrekvenser i listans ordning, med sina index
(bredd, djup, höjd) och slag, och rummets värden A och B, som
fönstret Rumsresonanser visar dem. Med -o ritas resonanserna på
frekvensaxeln som PNG- eller SVG-fil.)",
    .handler = room,
}};

// --- convert ---

struct UnitName {
    const char* option;  // as --unit takes it
    const char* label;   // the option button
    const char* key;     // the result label's control name
    const char* unit;    // the unit label
};
// The position of each entry is cast to VolumeUnit and also indexes convertVolume's result, so the
// order must follow both.
constexpr UnitName kVolumeUnits[] = {
    {"liter", "Liter: ", "lblliter", "Liter"},
    {"gallons", "Gallons: ", "lblgallons", "Gal"},
    {"kubiktum", "Kubiktum: ", "kubiktum", "Cu.in"},
    {"kubikfot", "Kubikfot: ", "kubikfot", "Cu.ft"},
};
// The position is cast to DistanceUnit, and the values array below lists millimetres and inches in
// this same order.
constexpr UnitName kDistanceUnits[] = {
    {"mm", "Millimeter: ", "millimeter", "mm"},
    {"tum", "Tum: ", "tumA", "tum"},
};

template <std::size_t N>
std::size_t unitIndex(const UnitName (&units)[N], const std::string& given) {
    // Names must match exactly, including case. An unknown name lists every option; for example,
    // "cm" among the distance units gets "välj mm, tum".
    for (std::size_t i = 0; i < N; ++i) {
        if (given == units[i].option) {
            return i;
        }
    }
    std::string names;
    for (const UnitName& u : units) {
        names += (names.empty() ? "" : ", ") + std::string(u.option);
    }
    throw usageError("Enheten " + given + " finns inte här; välj " + names);
}

void convert(const Invocation& in, Output& out) {
    // Exactly one of --volume and --distance is accepted; both or neither are refused.
    const bool volume = in.number("--volume").has_value();
    if (volume == in.number("--distance").has_value()) {
        throw usageError("Ange antingen --volume eller --distance");
    }
    // An absent --unit becomes an empty string, which unitIndex refuses.
    const std::string unit = in.text("--unit").value_or("");
    if (volume) {
        const std::size_t given = unitIndex(kVolumeUnits, unit);
        const float stored = singleValue(in, "--volume");
        // The negated comparison also refuses a NaN, not only zero and negative values.
        if (!(stored > 0)) {
            throw usageError("--volume " + plainText(stored) + ": bara volymer över 0 omvandlas");
        }
        const auto converted = convertVolume(decimalValue(stored), static_cast<VolumeUnit>(given));
        if (!converted) {
            throw failure("Ett fel uppstod. Felkod: " + std::to_string(converted.error().number));
        }
        for (std::size_t i = 0; i < std::size(kVolumeUnits); ++i) {
            const UnitName& u = kVolumeUnits[i];
            // The given unit shows the value as typed, through plainText. The other units show the
            // converted value through formatConverted.
            const float v = i == given ? stored : converted.value()[i];
            out.value(u.key, u.label, v, i == given ? plainText(stored) : formatConverted(v),
                      u.unit);
        }
        out.json()["unit"] = unit;
        return;
    }
    const std::size_t given = unitIndex(kDistanceUnits, unit);
    // Distances have no positive-value check, and convertDistance returns its values directly
    // instead of a Result.
    const float stored = singleValue(in, "--distance");
    const DistanceValues v =
        convertDistance(decimalValue(stored), static_cast<DistanceUnit>(given));
    const double values[] = {v.millimetres, v.inches};
    for (std::size_t i = 0; i < std::size(kDistanceUnits); ++i) {
        const UnitName& u = kDistanceUnits[i];
        out.value(u.key, u.label, values[i],
                  i == given ? plainText(stored) : formatConverted(values[i]), u.unit);
    }
    out.json()["unit"] = unit;
}

const Registration convertCommand{Command{
    .name = "convert",
    .operands = {},
    .options = {Option::number("--volume", "VÄRDE"), Option::number("--distance", "VÄRDE"),
                Option::text("--unit", "ENHET", Need::Required)},
    .description = R"(Omvandlar en volym (--unit liter, gallons, kubiktum eller kubikfot)
eller ett avstånd (--unit mm eller tum) till de andra enheterna,
som fönstret Konvertera visar det.)",
    .handler = convert,
}};

// --- calc ---

/// The calculators of "Smått & gott", by the name calc takes, with the
/// options each one reads.
struct Calculation {
    // Matched exactly against the BERÄKNING operand.
    const char* name;
    // The only options this calculation may take, and all of them are required.
    std::vector<std::string_view> options;
    void (*run)(const Invocation&, Output&);
};

void dbDifference(const Invocation& in, Output& out) {
    const float small = fieldValue(in, "--small");
    const float large = fieldValue(in, "--large");
    const double db = computed(powerDifferenceDb(small, large));
    out.value("lbldb", "Skillnad i dB: ", db, powerDifferenceText(db));
}

void coil(const Invocation& in, Output& out) {
    const float mh = fieldValue(in, "--inductance");
    const float ohm = fieldValue(in, "--resistance");
    const CoilWinding c = computed(coilWinding(mh, ohm));
    out.value("lblantalvarv", "Antal varv: ", c.turns, coilFigureText(c.turns));
    out.value("lbllängd", "Lindningens längd (mm): ", c.lengthMm, coilFigureText(c.lengthMm));
    out.value("lbldiameter", "Lindningens innerdiameter (mm): ", c.innerDiameterMm,
              coilFigureText(c.innerDiameterMm));
    out.value("lbltjocklek", "Trådtjocklek (mm): ", c.wireDiameterMm,
              coilFigureText(c.wireDiameterMm));
}

void equivalent(const Invocation& in, Output& out) {
    // These three options have no limits in the registration, so singleValue guards the cast to
    // float.
    const float count = singleValue(in, "--count");
    const float size = singleValue(in, "--size");
    const float equivalentCount = singleValue(in, "--equivalent-count");
    const double inches = computed(equivalentDriverSize(count, size, equivalentCount));
    out.value("nytum",
              plainText(count) + " st " + plainText(size) + " tumselement motsvarar " +
                  plainText(equivalentCount) + " st ",
              inches, equivalentSizeText(inches), "tumselement !");
}

void wavelengthOf(const Invocation& in, Output& out) {
    const float hz = fieldValue(in, "--frequency");
    const float metres = computed(wavelength(hz));
    out.value("lblvåglängd", "Våglängd i meter: ", metres, wavelengthText(metres));
}

void delay(const Invocation& in, Output& out) {
    // The distance is read through singleValue because --distance has no limits.
    const double us = computed(soundDelay(singleValue(in, "--distance")));
    out.value("fördröjning", "Fördröjning: ", us, delayText(us), "µs");
}

// Each name here must also appear in the error text at the end of calc and in the operand
// description.
const Calculation kCalculations[] = {
    {"dbdiff", {"--small", "--large"}, dbDifference},
    {"coil", {"--inductance", "--resistance"}, coil},
    {"equivalent", {"--count", "--size", "--equivalent-count"}, equivalent},
    {"wavelength", {"--frequency"}, wavelengthOf},
    {"delay", {"--distance"}, delay},
};

void calc(const Invocation& in, Output& out) {
    const std::string& name = in.operand(0);
    for (const Calculation& c : kCalculations) {
        if (name != c.name) {
            continue;
        }
        // Every option of the calc command is checked. Each one the calculation owns must be
        // given, and each one it does not own must be absent. For example, "delay --distance 100
        // --size 5" is refused for --size.
        for (const Option& o : in.command().options) {
            const bool own =
                std::find(c.options.begin(), c.options.end(), o.name) != c.options.end();
            if (own && !in.number(o.name)) {
                throw usageError("Beräkningen " + name + " behöver " + o.name + " " + o.valueName);
            }
            if (!own && in.number(o.name)) {
                throw usageError("Beräkningen " + name + " tar inte emot " + o.name);
            }
        }
        // The calculation's name is recorded before it runs, so it is there alongside whatever the
        // calculation writes.
        out.json()["calculation"] = name;
        c.run(in, out);
        return;
    }
    // Reached only when no entry matched the operand.
    throw usageError("Beräkningen " + name +
                     " finns inte; välj dbdiff, coil, equivalent, wavelength eller delay");
}

const Registration calcCommand{Command{
    .name = "calc",
    .operands = {{"BERÄKNING", "en beräkning (dbdiff, coil, equivalent, wavelength, delay)"}},
    .options = {Option::number("--small", "W", kPowerLimitsW),
                Option::number("--large", "W", kPowerLimitsW),
                Option::number("--inductance", "MH", kInductanceLimitsMh),
                Option::number("--resistance", "OHM", kResistanceLimitsOhm),
                Option::number("--count", "N"), Option::number("--size", "TUM"),
                Option::number("--equivalent-count", "N"),
                Option::number("--frequency", "HZ", kFrequencyLimitsHz),
                Option::number("--distance", "CM")},
    .description = R"(Beräkningarna i Smått & gott, som fönstret visar dem:
  dbdiff --small W --large W         nivåskillnaden i dB
  coil --inductance MH --resistance OHM
                                     spolens lindning
  equivalent --count N --size TUM --equivalent-count N
                                     motsvarande elementstorlek
  wavelength --frequency HZ          våglängden i meter
  delay --distance CM                fördröjningen i mikrosekunder)",
    .handler = calc,
}};

}  // namespace

}  // namespace kavelo::cli
