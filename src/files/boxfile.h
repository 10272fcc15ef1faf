#pragma once
// Box files (".box"): a whole design, to be opened again later, and the
// readable text report of a design.
//
// 24 lines: the marker "Kavelo 2.0 box", the box type, the element, the box
// or chamber values (lines 7-10, by type), element count, isobaric coupling,
// Re, series resistance and useQmsQes (up to line 17), the port block (lines
// 18-21, by type; absent for a type outside 0-3) and the three end
// corrections. Files from older versions end after line 17 or line 21. After
// the end corrections come Sd, Xmax, Pe and Le (lines 25-28), written only
// when one of them is not 0.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/designstate.h"
#include "core/textfile.h"
#include "files/filevalues.h"
#include "files/readresult.h"

namespace kavelo {

inline constexpr const char* kBoxFileMarker = "Kavelo 2.0 box";

/// What a box file holds, read whole before any of it reaches the design.
struct BoxFileContents {
    std::int16_t boxType = 0;
    std::string elemModel;
    float elemFs = 0, elemVas = 0, elemQts = 0;
    // Lines 7-10: a closed or bass reflex box stores its volume and tuning,
    // any other type its chambers.
    float boxVolume = 0, boxTuning = 0;
    float rearVolume = 0, frontVolume = 0, rearTuning = 0, frontTuning = 0;
    float elemQms = 0, elemQes = 0;
    std::int16_t elemCount = 0;
    Flag isobaric = kFalse;
    float elemRe = 0, seriesRes = 0;
    Flag useQmsQes = kFalse;
    // Optional lines: absent values leave the design's values as they were.
    PortBlock ports;
    // After the port block; 0 when the file lacks them.
    float elemSd = 0;    // cm²
    float elemXmax = 0;  // mm
    float elemPe = 0;    // W
    float elemLe = 0;    // mH

    bool operator==(const BoxFileContents&) const = default;
};

/// True for the types whose lines 7-10 hold the volume and tuning.
inline bool storesBoxVolume(int boxType) {
    return boxType == kClosedBox || boxType == kBassReflexBox;
}

/// Reads program text (see decodeFileText). Wrong marker when the first value
/// is not exactly "Kavelo 2.0 box"; a failure when lines 2-17 are incomplete
/// or a value does not convert.
ReadResult<BoxFileContents> parseBoxFile(std::string_view text, TextEnd end = TextEnd::Complete);

/// What the windows must do after a box file was applied. The element data
/// window shows elemModel, elemFs, elemVas, elemQts, seriesRes and elemRe; the
/// box window fills its fields for the type, the port windows show the port
/// values that are above 0; the main window ticks "Aktuell", clears "Sparad"
/// and recalculates.
struct BoxApplied {
    /// The entry the box window's type list selects: the box type, or bass
    /// reflex for a type outside 0-3.
    int typeListIndex = kBassReflexBox;
    std::string diagramTitle;  // the main window's caption: "1 st Bas 200"
};

/// Puts a box file that was read whole into the design (elemQtsFile takes
/// elemQts too; a bandpass type 2 box gets its tunings in order). Xmax, Pe
/// and Le belong to the file's element: a file without them clears them. So
/// does Sd when the file gives one; a file without it keeps the design's Sd
/// for the same model and leaves another model without one (0), so no other
/// element's cone area stays.
BoxApplied applyBoxFile(Design& d, const BoxFileContents& contents);

/// Reads the box file and, only when it was read whole, applies it to the
/// design. A wrong marker or a failure leaves the design as it was.
ReadResult<BoxApplied> readBoxFile(const std::string& path, Design& d);

/// The 24 lines of the design's box file (20 for a type outside 0-3), and
/// Sd, Xmax, Pe and Le after them when one is not 0. The
/// model name and port texts are written as the file can hold them (see
/// storableQuotedText); the windows refuse what cannot be stored while it is
/// typed.
std::vector<std::string> boxFileLines(const Design& d);

/// Writes the design to `path`, replacing the file whole.
SaveResult writeBoxFile(const Design& d, const std::string& path);
/// Writes the design to its own file, boxFilePath.
SaveResult writeBoxFile(const Design& d);

/// The lines of the text report. `summary` is the text of the summary line
/// under the diagram (lines separated by CR LF); `today` gives the date line.
/// Numbers are written with the program's decimal separator; the model name
/// as the code page can hold it (see storableLineText).
std::vector<std::string> designTextLines(const Design& d, std::string_view summary,
                                         std::chrono::year_month_day today);

/// Writes the text report (Windows-1252, CR LF). It is meant for reading and
/// printing; the program cannot open it.
SaveResult exportDesignText(const std::string& path, const Design& d, std::string_view summary,
                            std::chrono::year_month_day today);

}  // namespace kavelo
