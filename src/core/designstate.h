#pragma once
// The design state: the one record of the current design that every design
// window reads and writes. The application object owns the single instance and
// hands it to the windows; tests make their own.
//
// Units: frequencies Hz, volumes litres, diameters and lengths cm, areas cm²,
// resistances ohm. Flags hold -1 (true) or 0 (false), as the files store them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace kavelo {

using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
inline bool isSet(Flag f) {
    return f != 0;
}
inline Flag toFlag(bool b) {
    return b ? kTrue : kFalse;
}

/// A value that holds either a number or the text the user typed for it (a
/// decimal number written with the user's separator). Empty at start.
class NumberOrText {
public:
    NumberOrText() = default;
    static NumberOrText number(float v) { return NumberOrText(Storage(v)); }
    static NumberOrText text(std::string t) { return NumberOrText(Storage(std::move(t))); }

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<float>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    /// The held number, or the held text read with the user's separator;
    /// nothing when empty or when the text is not a number.
    std::optional<double> toNumber() const;
    /// As shown to the user: plain number text of a number, the text as held.
    std::string displayText() const;
    /// The held number (only when isNumber()).
    float numberValue() const { return std::get<float>(value_); }
    /// The held text (only when isText()).
    const std::string& textValue() const { return std::get<std::string>(value_); }

    bool operator==(const NumberOrText&) const = default;

private:
    using Storage = std::variant<std::monostate, float, std::string>;
    explicit NumberOrText(Storage s) : value_(std::move(s)) {}
    Storage value_;
};

/// Box types, as the hidden type list indexes them.
enum BoxType : std::int16_t {
    kClosedBox = 0,
    kBassReflexBox = 1,
    kBandpass1Box = 2,
    kBandpass2Box = 3,
};

/// The current design: element, box, bandpass chambers, ports, the saved-curve
/// snapshot, program-wide settings and the diagram extents. At program start
/// every number is 0, every text empty.
struct Design {
    // Element
    std::string elemModel;
    float elemFs = 0;       // Hz
    float elemVas = 0;      // litres
    float elemQts = 0;      // used by every calculation
    float elemQtsFile = 0;  // as read from the element or settings file
    float elemQtsCorr = 0;  // corrected for seriesRes, rounded "#.##"
    float elemQms = 0;
    float elemQes = 0;
    float elemRe = 0;     // ohm
    float seriesRes = 0;  // ohm
    float elemSd = 0;     // cm²
    float elemXmax = 0;   // mm, one-way linear excursion; 0: not given
    float elemPe = 0;     // W, thermal power handling; 0: not given
    float elemLe = 0;     // mH, voice-coil inductance; 0: not given
    Flag useQmsQes = kFalse;
    std::string elemFilePath;

    // Box
    std::int16_t boxType = kClosedBox;
    float boxVolume = 0;  // litres, all elements together
    float boxTuning = 0;  // Hz
    float boxLossQ = 0;
    float closedQtc = 0;
    std::int16_t elemCount = 0;  // 1..9; element pairs when isobaric
    Flag isobaric = kFalse;
    std::string boxFilePath;

    // Bandpass chambers
    float rearVolume = 0;   // litres
    float frontVolume = 0;  // litres
    float frontTuning = 0;  // Hz
    float rearTuning = 0;   // Hz
    float rearQtc = 0;

    // Ports (diameters and lengths in cm)
    std::int16_t portCount = 0;
    float portDiameter = 0;
    float portLength = 0;
    float portEndCorr = 0;
    NumberOrText frontPortCount, frontPortDiameter, frontPortLength;
    NumberOrText rearPortCount, rearPortDiameter, rearPortLength;
    float frontPortEndCorr = 0;
    float rearPortEndCorr = 0;

    // Saved curve
    std::string savedModel;
    float savedFs = 0, savedVas = 0, savedQts = 0;
    std::int16_t savedBoxType = 0;
    std::int16_t savedElemCount = 0;
    Flag savedIsobaric = kFalse;
    float savedVolume = 0;  // closed box: already × 1.2
    float savedTuning = 0;
    float savedClosedQtc = 0;
    float savedRearVolume = 0, savedFrontVolume = 0, savedRearTuning = 0, savedFrontTuning = 0;
    std::int16_t savedPortCount = 0;
    float savedPortLength = 0, savedPortDiameter = 0, savedRearQtc = 0;
    NumberOrText savedFrontPortCount, savedFrontPortDiameter, savedFrontPortLength;
    NumberOrText savedRearPortCount, savedRearPortDiameter, savedRearPortLength;

    // Settings and other program-wide values
    Flag calcDirect = kFalse;
    std::string calcPath;
    std::int16_t helpTopic = 0;
    float suggVolume = 0;  // litres
    float suggTuning = 0;  // Hz

    // Diagram extents, logical units (set when the main window is created)
    int graphLeft = 0, graphTop = 0, graphRight = 0, graphBottom = 0;
};

/// The diagram extents every drawing uses.
inline constexpr int kGraphLeft = 600;
inline constexpr int kGraphTop = 300;
inline constexpr int kGraphRight = 5300;
inline constexpr int kGraphBottom = 4100;

/// Box loss Q the box window sets when it is first loaded.
inline constexpr float kDefaultBoxLossQ = 7.0f;
/// End correction of ports, set at creation and in the factory design.
inline constexpr float kDefaultEndCorrection = 0.732f;

/// The values the main window sets when it is created: extents, end
/// corrections, port defaults, and the numeric saved-curve fields cleared
/// (`savedModel` keeps its text).
void applyCreationValues(Design& d);

/// The default bass reflex box set when an element was opened before the main
/// window existed: 50 l at 40 Hz, chambers 60/60 l at 80/30 Hz.
void applyDefaultBassReflexBox(Design& d);

/// The factory design used when the settings file cannot be read.
void applyFactoryDesign(Design& d);

/// "Save the curve": copies the current design into the saved-curve fields.
void saveCurve(Design& d);
/// The same across two designs: `from`'s current design becomes `to`'s saved
/// curve (a curve saved in one design, then another design opened).
void saveCurve(const Design& from, Design& to);

/// The name of a box type as the type list shows it ("Sluten", "Basreflex",
/// "Bandpass 1", "Bandpass 2"); empty for other values.
std::string boxTypeName(int boxType);

}  // namespace kavelo
