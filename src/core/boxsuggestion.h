#pragma once
// The box suggestion: a volume and tuning for the element in each box type,
// from closed formulas and one table (nothing iterates). Closed box: the
// volume for a system Q of 0.707. Bass reflex: two power-law fits in Qts.
// Bandpass type 1: both chambers and the front tuning from a passband
// deviation and a wanted lower -3 dB frequency or passband gain. Bandpass
// type 2: both chambers and both tunings from a table indexed by Qts.

#include <array>
#include <optional>
#include <string>

#include "core/designstate.h"
#include "core/errors.h"

namespace kavelo {

/// The element as the suggestions see it.
struct SuggestionElement {
    double fsHz = 0;
    double vasLitres = 0;
    double qts = 0;  // the Qts in use (elemQts)
    int count = 1;   // n
    bool isobaric = false;
};
SuggestionElement suggestionElement(const Design& d);

/// Why the main window's command gives no suggestion window: the message and
/// its title.
struct SuggestionRefusal {
    std::string title;
    std::string text;  // lines separated by CR
};
/// The command's checks on the element's Qts, compared as the decimal the
/// user sees: a closed box needs Qts below 0.69, bandpass type 2 a Qts from
/// 0.18 to 0.31.
std::optional<SuggestionRefusal> suggestionRefusal(int boxType, float qts);

/// The bandpass suggestions' refusal of a chamber below one litre.
inline constexpr const char* kImplausibleVolumeTitle = "Orimlig lådvolym";
inline constexpr const char* kImplausibleVolumeText =
    "Lådvolymen är orimlig (<1 liter). Välj andra värden och försök igen.!";

/// A closed or bass reflex suggestion; both values rounded to one decimal.
struct BoxSuggestion {
    double volumeLitres = 0;
    std::optional<double> tuningHz;  // bass reflex
};
/// Closed box: V = Vas / ((0.707 / Qts)² − 1) × n (halved when isobaric) ×
/// 0.83335. Fails when Qts is 0.707 or more (no positive volume).
Result<BoxSuggestion> closedSuggestion(const SuggestionElement& e);
/// Bass reflex: V = n·Vas·Qts^3.153 / 0.0569 (halved when isobaric),
/// F = 0.42·Fs / Qts^0.953.
Result<BoxSuggestion> reflexSuggestion(const SuggestionElement& e);

/// An item of the passband deviation list and its constants S and b.
struct Deviation {
    const char* item;
    float s;
    float b;
};
inline constexpr std::array<Deviation, 3> kDeviations{{
    {"1.25 dB", 0.5f, 1.2712f},
    {"0.35 dB", 0.6f, 0.956f},
    {"0.00 dB", 0.7f, 0.7206f},
}};
/// The deviation list's item with this text, or nothing.
std::optional<Deviation> deviationNamed(std::string_view item);

/// A bandpass suggestion (volumes in litres, tunings in Hz, unrounded).
struct BandpassSuggestion {
    double rearVolumeLitres = 0;
    double frontVolumeLitres = 0;
    double highTuningHz = 0;
    std::optional<double> lowTuningHz;  // type 2
    // Type 1: the rear chamber's Q and the held fl and pa after the
    // computation (the one not given is derived from the other).
    double rearQ = 0;
    double lowerFrequencyHz = 0;
    double gainDb = 0;
};

/// What a bandpass type 1 suggestion is computed from.
enum class Bandpass1Goal { LowerFrequency, Gain };

/// Bandpass type 1 from the deviation and either the wanted lower -3 dB
/// frequency fl (Hz) or the passband gain pa (dB). Fails with
/// kImplausibleVolumeText-worthy results as an error too: a chamber below one
/// litre gives nothing (see isPlausible).
Result<BandpassSuggestion> bandpass1Suggestion(const SuggestionElement& e, const Deviation& dev,
                                               Bandpass1Goal goal, float flHz, float paDb);

/// One row of the bandpass type 2 table.
struct Bandpass2Row {
    int qtsHundredths;
    double frontVolume, rearVolume, highTuning, lowTuning;  // factors
};
/// Bandpass type 2 from the table row of Qts rounded to two decimals; fails
/// when no row matches.
Result<BandpassSuggestion> bandpass2Suggestion(const SuggestionElement& e);

/// Whether both chambers are at least one litre.
bool isPlausible(const BandpassSuggestion& s);

/// The suggestions' "#.#" text of a value.
std::string suggestionText(double value);

}  // namespace kavelo
