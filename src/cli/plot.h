#pragma once
// Writes the response diagram, replayed from its display list, as a PNG or SVG
// file.

#include <QSize>
#include <QString>

#include <optional>
#include <string>

#include "core/canvas.h"
#include "core/errors.h"
#include "core/textfile.h"
#include "widgets/diagramrenderer.h"

namespace kavelo::cli {

enum class PlotFormat { Png, Svg };

/// The format for a file name by its extension (either letter case).
std::optional<PlotFormat> plotFormatFor(const std::string& path);

/// Renders the diagram at `size` pixels and writes it to `path` (replacing the
/// file through a temporary one, see writeFileBytes). Needs a
/// QGuiApplication.
SaveResult writePlot(const std::string& path, PlotFormat format, const DisplayList& list,
                     const DiagramCaptions& captions, QSize size);

/// Throws a failure when a file was not saved: the refusal's message, or
/// the error.
void requireSaved(const SaveResult& saved, const std::string& target);

}  // namespace kavelo::cli
