#pragma once
// Replays a display list of the response diagram with a QPainter: on screen,
// into an image for the clipboard or a PNG, into the printer or an SVG. One
// drawing path for all of them.

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>

#include "core/canvas.h"
#include "core/textfile.h"

class QPainter;

namespace kavelo {

/// The two caption lines drawn on the diagram (not part of the display list).
struct DiagramCaptions {
    QString title;     // graphtext, above the plot
    QString subtitle;  // graphtext2, below the frequency labels
};

/// The rectangle, inside `bounds`, that the logical canvas fills when scaled
/// to fit with its aspect ratio kept, centred.
QRectF diagramRect(const QRectF& bounds);

/// Draws the display list (white background included) scaled into `target`,
/// which should have the canvas's aspect ratio. Captions are drawn when given.
void renderDiagram(QPainter& painter, const DisplayList& list, const QRectF& target,
                   const DiagramCaptions* captions = nullptr);

/// The diagram as an image of the given size (white, aspect ratio kept).
QImage renderDiagramImage(const DisplayList& list, QSize size,
                          const DiagramCaptions* captions = nullptr);

/// The picture files a diagram is saved as.
enum class DiagramFileFormat { Png, Svg };

/// The format for a file name by its extension (either letter case).
std::optional<DiagramFileFormat> diagramFileFormat(const std::string& path);

/// Renders the diagram at `size` pixels and writes it to `path` (replacing the
/// file through a temporary one, see writeFileBytes).
SaveResult writeDiagramFile(const std::string& path, DiagramFileFormat format,
                            const DisplayList& list, const DiagramCaptions& captions, QSize size);

/// Maps a position in `target` back to the canvas's logical units.
QPointF toLogical(const QRectF& target, const QPointF& position);

}  // namespace kavelo
