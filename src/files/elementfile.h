#pragma once
// Element files (".elm"): the small-signal data of one loudspeaker element.
//
// Eleven lines: the marker "Kavelo 2.0" and the model as quoted text, then Fs,
// Vas, Qts, Qms, Qes and Re as numbers, useQmsQes as -1 or 0, Sd and the
// nominal size as numbers. Files from older versions lack the size line.
// Lines 12-14 hold Xmax, Pe and Le, written only when one of them is not 0.

#include <string>
#include <string_view>
#include <vector>

#include "core/designstate.h"
#include "core/textfile.h"
#include "files/readresult.h"

namespace kavelo {

inline constexpr const char* kElementFileMarker = "Kavelo 2.0";

/// One element file. A number of 0 means the value is not given.
struct ElementRecord {
    std::string model;
    float fs = 0;   // Hz
    float vas = 0;  // litres
    float qts = 0;
    float qms = 0;
    float qes = 0;
    float re = 0;             // ohm
    Flag useQmsQes = kFalse;  // -1: Qms and Qes are given and used
    float sd = 0;             // cm²
    float sizeInch = 0;       // nominal size, inch; only the element editor uses it
    float xmax = 0;           // mm, one-way linear excursion
    float pe = 0;             // W, thermal power handling
    float le = 0;             // mH, voice-coil inductance

    bool operator==(const ElementRecord&) const = default;
};

/// Reads program text (see decodeFileText). Wrong marker when the first value
/// is not exactly "Kavelo 2.0"; a failure when fewer than ten values follow it
/// or one of them does not convert.
ReadResult<ElementRecord> parseElementFile(std::string_view text, TextEnd end = TextEnd::Complete);

/// Reads an element file whole.
ReadResult<ElementRecord> readElementFile(const std::string& path);

/// The eleven lines of the file, and Xmax, Pe and Le when one is not 0. A model name is written as
/// the file can hold it (see storableQuotedText); the element editor refuses what cannot be stored
/// while it is typed.
std::vector<std::string> elementFileLines(const ElementRecord& record);

/// Creates or replaces the file whole.
SaveResult writeElementFile(const std::string& path, const ElementRecord& record);

/// What the windows showing the element must do after applyElementToDesign.
/// The element data window shows elemModel, elemFs, elemVas, elemQtsFile,
/// elemQms, elemQes, elemRe, elemSd, elemLe, elemXmax and elemPe, and
/// elemQtsCorr as its corrected Qts;
/// the main window clears "Sparad", ticks "Aktuell" as given here and
/// recalculates.
struct ElementApplied {
    std::string diagramTitle;  // the main window's caption: "2 st Bas 200"
    bool showCurrent = false;  // "Aktuell": the box has a volume and a tuning
};

/// Puts the element into the design: its values (elemQtsFile and elemQts
/// both take Qts) and the series-resistance corrected Qts, elemQtsCorr. The
/// caller decides beforehand whether the record is complete enough, and
/// records the file path itself.
ElementApplied applyElementToDesign(Design& d, const ElementRecord& record);

}  // namespace kavelo
