#include "cli/boxinput.h"

#include <algorithm>

#include "cli/command.h"
#include "files/boxfile.h"

namespace kavelo::cli {

namespace {

/// The saved-curve fields of `from` copied into `to`.
void copySavedCurve(const Design& from, Design& to) {
    to.savedModel = from.savedModel;
    to.savedFs = from.savedFs;
    to.savedVas = from.savedVas;
    to.savedQts = from.savedQts;
    to.savedBoxType = from.savedBoxType;
    to.savedElemCount = from.savedElemCount;
    to.savedIsobaric = from.savedIsobaric;
    to.savedVolume = from.savedVolume;
    to.savedTuning = from.savedTuning;
    to.savedClosedQtc = from.savedClosedQtc;
    to.savedRearVolume = from.savedRearVolume;
    to.savedFrontVolume = from.savedFrontVolume;
    to.savedRearTuning = from.savedRearTuning;
    to.savedFrontTuning = from.savedFrontTuning;
    to.savedPortCount = from.savedPortCount;
    to.savedPortLength = from.savedPortLength;
    to.savedPortDiameter = from.savedPortDiameter;
    to.savedRearQtc = from.savedRearQtc;
    to.savedFrontPortCount = from.savedFrontPortCount;
    to.savedFrontPortDiameter = from.savedFrontPortDiameter;
    to.savedFrontPortLength = from.savedFrontPortLength;
    to.savedRearPortCount = from.savedRearPortCount;
    to.savedRearPortDiameter = from.savedRearPortDiameter;
    to.savedRearPortLength = from.savedRearPortLength;
}

/// Throws the program's message when a file was not read: "Kan inte läsa
/// denna fil! …" for a file of another kind (`kind`: "lådfil").
template <typename T>
void requireRead(const ReadResult<T>& read, const std::string& path, const char* kind) {
    switch (read.status) {
        case ReadStatus::Done:
            return;
        case ReadStatus::WrongMarker:
            throw failure("Kan inte läsa denna fil! " + path + " är ingen " + kind + ".");
        case ReadStatus::Failed:
            throw failure("Ett fel uppstod då " + path + " lästes. " + read.error.bracketed());
    }
}

}  // namespace

Design loadBox(const std::string& path) {
    Design d;
    applyCreationValues(d);
    d.boxLossQ = kDefaultBoxLossQ;
    const auto read = readBoxFile(path, d);
    requireRead(read, path, "lådfil");
    d.boxType = static_cast<std::int16_t>(read.value.typeListIndex);
    d.boxFilePath = path;
    return d;
}

ElementRecord loadElement(const std::string& path) {
    auto read = readElementFile(path);
    requireRead(read, path, "elementfil");
    return std::move(read.value);
}

Computed computeBox(const std::string& boxPath, const std::optional<std::string>& savedPath) {
    Computed c;
    c.design = loadBox(boxPath);
    CurveOptions options;
    if (savedPath) {
        // As the program does it: the other design is opened and drawn (which
        // sets its Qtc and port lengths), "Spara kurva" copies it into the
        // saved fields, then this design is opened.
        Design other = loadBox(*savedPath);
        DisplayList scratch;
        applyResponse(other,
                      computeResponse(other, CurveOptions{}, scratch, defaultFieldTexts(other)));
        saveCurve(other);
        copySavedCurve(other, c.design);
        options.showSaved = true;
    }
    c.result = computeResponse(c.design, options, c.list, defaultFieldTexts(c.design));
    if (c.result.error) {
        std::string message = c.result.errorMessage();
        std::replace(message.begin(), message.end(), '\n', ' ');
        throw failure(message);
    }
    applyResponse(c.design, c.result);
    return c;
}

}  // namespace kavelo::cli
