#include "cli/boxinput.h"

#include <string_view>

#include "cli/command.h"
#include "files/boxfile.h"

namespace kavelo::cli {

namespace {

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

namespace {

/// Throws when the design's current curve or its summary was not computed:
/// the engine's message, the summary's, or the values the curve needs.
/// `file` names the design's file in front of the message when two designs
/// are in play.
void requireCurve(const ResponseResult& r, const std::optional<std::string>& file) {
    std::string message;
    if (r.error) {
        message = r.errorMessage();
    } else if (r.summary && r.summary->error) {
        // A summary that could not be computed (a port length beyond what can
        // be shown) fails the command, whether or not the curve was drawn.
        message = r.summary->text;
    } else if (!r.currentPoints.empty()) {
        return;
    } else {
        message =
            "Frekvensgången kan inte beräknas: lådans volymer och avstämningar, Fs, Qts och Vas "
            "måste vara större än 0.";
    }
    // One line: the line breaks of the window's message become spaces.
    for (const char* lineBreak : {"\r\n", "\n"}) {
        for (std::size_t at; (at = message.find(lineBreak)) != std::string::npos;) {
            message.replace(at, std::string_view(lineBreak).size(), " ");
        }
    }
    throw failure(file ? *file + ": " + message : message);
}

}  // namespace

Computed computeBox(const std::string& boxPath, const std::optional<std::string>& savedPath,
                    const std::optional<ToleranceSpreads>& tolerance) {
    Computed c;
    c.design = loadBox(boxPath);
    CurveOptions options;
    if (savedPath) {
        // As the program does it: the other design is opened and drawn (which
        // sets its Qtc and port lengths), "Spara kurva" copies it into the
        // saved fields, then this design is opened.
        Design other = loadBox(*savedPath);
        DisplayList scratch;
        const ResponseResult drawn =
            computeResponse(other, CurveOptions{}, scratch, defaultFieldTexts(other));
        requireCurve(drawn, savedPath);
        applyResponse(other, drawn);
        saveCurve(other, c.design);
        options.showSaved = true;
    }
    c.result = computeResponse(c.design, options, c.list, defaultFieldTexts(c.design), tolerance);
    // With two designs a failure names its file. The current curve is drawn
    // first, so a failure after it was drawn is the saved curve's.
    std::optional<std::string> file;
    if (savedPath) {
        file = c.result.error && !c.result.currentPoints.empty() ? *savedPath : boxPath;
    }
    requireCurve(c.result, file);
    applyResponse(c.design, c.result);
    return c;
}

}  // namespace kavelo::cli
