/*
 * Maps between the command line's plot formats and the diagram file formats, and turns an unsaved
 * file into a thrown failure. plotFormatFor asks diagramFileFormat about the path and returns
 * nothing when that gives no format. writePlot converts the format back and delegates to
 * writeDiagramFile, whose SaveResult callers pass to requireSaved.
 */
#include "cli/plot.h"

#include "cli/command.h"
#include "core/textfile.h"

namespace kavelo::cli {

std::optional<PlotFormat> plotFormatFor(const std::string& path) {
    const auto format = diagramFileFormat(path);
    if (!format) {
        return std::nullopt;
    }
    // Any recognised format other than Png is taken as Svg.
    return *format == DiagramFileFormat::Png ? PlotFormat::Png : PlotFormat::Svg;
}

SaveResult writePlot(const std::string& path, PlotFormat format, const DisplayList& list,
                     const DiagramCaptions& captions, QSize size) {
    return writeDiagramFile(
        path, format == PlotFormat::Png ? DiagramFileFormat::Png : DiagramFileFormat::Svg, list,
        captions, size);
}

void requireSaved(const SaveResult& saved, const std::string& target) {
    // The refusal is checked before the error, so its message is the one thrown when both are set.
    if (saved.refusal) {
        throw failure(*saved.refusal);
    }
    if (saved.error) {
        throw failure("Ett fel uppstod då " + target + " skrevs. " + saved.error->bracketed());
    }
}

}  // namespace kavelo::cli
