#pragma once
// The settings file kavelo.ini (the last design, kept from one run to the
// next), calc.ini (the folder of the system calculator) and mapp.ini (the
// folder the element editor showed last). Where they live: configlocation.h.
//
// kavelo.ini, one value per line: the element, box and chamber values (lines
// 1-22), then a port block that depends on the box type (four lines for the
// types 0-3, none for any other value) and the three end corrections. Files
// from older versions may end after line 22 or inside the port block.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/designstate.h"
#include "core/errors.h"
#include "core/textfile.h"
#include "files/filevalues.h"

namespace kavelo {

inline constexpr const char* kSettingsFileName = "kavelo.ini";
inline constexpr const char* kCalcFileName = "calc.ini";
inline constexpr const char* kElementFolderFileName = "mapp.ini";

/// The contents of kavelo.ini. Values a file may lack are optional; they leave
/// the design's values (the creation values of the main window) as they were.
struct SettingsRecord {
    std::string elemModel;
    float elemFs = 0, elemVas = 0, elemQts = 0;
    float boxVolume = 0, boxTuning = 0;
    float rearVolume = 0, frontVolume = 0, rearTuning = 0, frontTuning = 0;
    float elemQms = 0, elemQes = 0;
    std::int16_t boxType = 0;
    std::int16_t elemCount = 0;
    Flag isobaric = kFalse;
    float elemRe = 0, seriesRes = 0;
    Flag useQmsQes = kFalse;
    float elemSd = 0;
    float elemXmax = 0, elemPe = 0, elemLe = 0;  // mm, W, mH; 0: not given
    Flag calcDirect = kFalse;
    std::string boxFilePath, elemFilePath;
    // The port block, by box type.
    PortBlock ports;

    bool operator==(const SettingsRecord&) const = default;
};

/// Reads program text (see decodeFileText) into a record: lines 1-22 are
/// required, the rest is read while the file holds more.
Result<SettingsRecord> parseSettings(std::string_view text, TextEnd end = TextEnd::Complete);

/// Puts a complete record into the design (elemQtsFile takes elemQts,
/// calcDirect the stored value; readSettings then sets it true; a bandpass
/// type 2 box gets its tunings in order).
void applySettingsRecord(Design& d, const SettingsRecord& record);

/// Where the design read by readSettings came from.
enum class SettingsSource {
    File,     // the settings file
    Factory,  // the factory design: the file was missing or damaged
};

struct SettingsRead {
    SettingsSource source = SettingsSource::Factory;
    std::optional<Error> error;  // Factory: why the file was not used
};

/// Reads kavelo.ini into the design, or, when it cannot be read whole, sets the
/// factory design; a damaged file changes nothing before the factory design
/// is set. Either way calcDirect is true afterwards. Nothing is shown: the
/// caller applies the design to its windows.
SettingsRead readSettings(const std::string& path, Design& d);

/// The lines of kavelo.ini for the design. Nothing in the design stops them
/// being written: the model name and port texts are written as the file can
/// hold them, and a path it cannot hold exactly is written empty (see
/// quotedValue, quotedPathValue), so whatever was read can be written back.
std::vector<std::string> settingsLines(const Design& d);

/// Writes kavelo.ini.
SaveResult writeSettings(const std::string& path, const Design& d);

/// The calculator's folder when calc.ini is missing or empty: "c:\windows" on
/// Windows, "/usr/bin" elsewhere.
std::string defaultCalcPath();

/// The calculator's folder from calc.ini (its first value). An empty value
/// gives defaultCalcPath(); a file that cannot be read gives it too and is
/// written anew with it (a failure to write is ignored).
std::string readCalcPath(const std::string& path);

/// Writes calc.ini: one line, the folder as quoted text (empty when the file
/// cannot hold it exactly).
SaveResult writeCalcPath(const std::string& path, const std::string& calcPath);

/// The element editor's last folder from mapp.ini: its first line whole
/// (commas and quotes included). Nothing when the file is missing, unreadable
/// or its first line is empty.
std::optional<std::string> readElementFolder(const std::string& path);

/// Writes mapp.ini: the folder as plain text on one line (an empty line when
/// the file cannot hold it exactly).
SaveResult writeElementFolder(const std::string& path, const std::string& folder);

}  // namespace kavelo
