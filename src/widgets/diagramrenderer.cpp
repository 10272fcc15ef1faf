/*
 * Turns a display list of dot, line, area and text operations into Qt painter calls, scaled from
 * the fixed logical canvas into a target rectangle. diagramRect chooses that rectangle inside some
 * bounds, and renderDiagram replays the list into it and can add the two captions.
 * renderDiagramImage and writeDiagramFile wrap the same call for an in-memory image, a PNG or an
 * SVG. toLogical reverses renderDiagram's mapping, so a mouse position and a drawn point agree
 * only when both use the same target.
 */
#include "widgets/diagramrenderer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <variant>

#include "core/designstate.h"

namespace kavelo {

namespace {

// Text height in logical units: a small label font, as the grid's offsets
// (labels placed 75 units above their line) expect.
constexpr double kTextHeight = 165;
// One unit of pen width in logical units.
constexpr double kPenUnit = 12;

QColor toColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QPen toPen(const Pen& p, double scale) {
    QPen pen(toColor(p.colour));
    // The width scales with the diagram but never drops below one device pixel: width 1 at scale
    // 0.1 gives 1.2, and at scale 0.05 gives 0.6, which is raised to 1.
    pen.setWidthF(std::max(1.0, p.width * kPenUnit * scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

/// A box of the given size whose anchor point lies at `at`; the text is
/// aligned in it the same way, so it ends up anchored at `at`.
QRectF anchoredBox(QPointF at, TextAnchor anchor, QSizeF size) {
    // Offsets from the anchor point to the box's top-left corner: a Centre/Bottom anchor at (500,
    // 300) with a 200 by 40 box gives dx 100 and dy 40, so the box starts at (400, 260).
    const double dx = anchor.horizontal == TextAnchor::Left     ? 0
                      : anchor.horizontal == TextAnchor::Centre ? size.width() / 2
                                                                : size.width();
    const double dy = anchor.vertical == TextAnchor::Top      ? 0
                      : anchor.vertical == TextAnchor::Middle ? size.height() / 2
                                                              : size.height();
    return QRectF(at - QPointF(dx, dy), size);
}

// Must pick the same side as anchoredBox for each anchor, or the text would sit at the far edge of
// its box instead of at the anchor point.
Qt::Alignment alignmentOf(TextAnchor anchor) {
    const Qt::Alignment h = anchor.horizontal == TextAnchor::Left     ? Qt::AlignLeft
                            : anchor.horizontal == TextAnchor::Centre ? Qt::AlignHCenter
                                                                      : Qt::AlignRight;
    const Qt::Alignment v = anchor.vertical == TextAnchor::Top      ? Qt::AlignTop
                            : anchor.vertical == TextAnchor::Middle ? Qt::AlignVCenter
                                                                    : Qt::AlignBottom;
    return h | v;
}

}  // namespace

QRectF diagramRect(const QRectF& bounds) {
    // The smaller ratio makes the whole canvas fit. With a canvas of 8000 by 4000, bounds of 800
    // by 300 give min(0.1, 0.075) = 0.075, which yields a 600 by 300 rectangle centred with
    // 100-unit side margins.
    const double scale = std::min(bounds.width() / kCanvasWidth, bounds.height() / kCanvasHeight);
    const QSizeF size(kCanvasWidth * scale, kCanvasHeight * scale);
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void renderDiagram(QPainter& painter, const DisplayList& list, const QRectF& target,
                   const DiagramCaptions* captions) {
    // Only the width sets the scale. With a target of another aspect ratio, the vertical extent
    // does not match, and anything below the target is cut by the clip set below.
    const double scale = target.width() / kCanvasWidth;
    auto map = [&](double x, double y) {
        return QPointF(target.left() + x * scale, target.top() + y * scale);
    };
    // Paired with restore at the end, so the caller's pen, brush, font, clip and render hints are
    // left as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target);

    QFont font = painter.font();
    // Pixel sizes are integers. The floor of one keeps a very small target from asking for a
    // zero-sized font.
    font.setPixelSize(std::max(1, static_cast<int>(kTextHeight * scale)));
    painter.setFont(font);

    // Each op is one alternative of a variant, tested in turn with get_if; an alternative that
    // none of the branches names draws nothing.
    for (const DrawOp& op : list.ops()) {
        if (const auto* dot = std::get_if<DotOp>(&op)) {
            painter.setPen(toPen(dot->pen, scale));
            painter.drawPoint(map(dot->x, dot->y));
        } else if (const auto* line = std::get_if<LineOp>(&op)) {
            painter.setPen(toPen(line->pen, scale));
            painter.drawLine(map(line->x1, line->y1), map(line->x2, line->y2));
        } else if (const auto* area = std::get_if<AreaOp>(&op)) {
            QPolygonF polygon;
            polygon.reserve(static_cast<qsizetype>(area->outline.size()));
            for (const CanvasPoint& p : area->outline) {
                polygon.append(map(p.x, p.y));
            }
            // Areas are filled without an outline. The brush is reset afterwards so that it does
            // not carry over to later drawing.
            painter.setPen(Qt::NoPen);
            painter.setBrush(toColor(area->fill));
            painter.drawPolygon(polygon);
            painter.setBrush(Qt::NoBrush);
        } else if (const auto* text = std::get_if<TextOp>(&op)) {
            if (text->text.empty()) {
                continue;
            }
            painter.setPen(toColor(text->pen.colour));
            // The box is as wide as the whole target and 1.6 text heights tall, so anchoredBox can
            // place it around the point. TextDontClip keeps glyphs that reach past the box
            // visible.
            painter.drawText(anchoredBox(map(text->x, text->y), text->anchor,
                                         QSizeF(target.width(), kTextHeight * 1.6 * scale)),
                             alignmentOf(text->anchor) | Qt::TextDontClip,
                             QString::fromStdString(text->text));
        }
    }

    if (captions) {
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(QColor(128, 0, 0));
        const double h = kTextHeight * 1.6 * scale;
        // The title keeps to the width of the plot, centred, clear of the
        // "dB" label: a long model name is drawn smaller, down to two thirds
        // of the size, and only then shortened with an ellipsis.
        const double room = (kCanvasWidth - 2 * kGraphLeft) * scale;
        // The title shrinks by room/width but never below two thirds: room 600 and width 1200 give
        // max(0.667, 0.5) = 0.667. The elision below then cuts whatever still does not fit.
        QFont titleFont = bold;
        const double width = QFontMetricsF(titleFont).horizontalAdvance(captions->title);
        if (width > room) {
            titleFont.setPixelSize(std::max(
                1, static_cast<int>(bold.pixelSize() * std::max(2.0 / 3.0, room / width))));
        }
        painter.setFont(titleFont);
        const QString title =
            QFontMetricsF(titleFont).elidedText(captions->title, Qt::ElideRight, room);
        // The title sits 30 logical units below the canvas top, and the subtitle sits 200 units
        // above its bottom, both centred across the full target width.
        painter.drawText(QRectF(map(0, 30), QSizeF(target.width(), h)), Qt::AlignHCenter, title);
        painter.setFont(bold);
        painter.drawText(QRectF(map(0, kCanvasHeight - 200), QSizeF(target.width(), h)),
                         Qt::AlignHCenter, captions->subtitle);
    }
    painter.restore();
}

QImage renderDiagramImage(const DisplayList& list, QSize size, const DiagramCaptions* captions) {
    // The format has no alpha. Filling it white first covers the margins that diagramRect leaves
    // when the size's aspect ratio differs from the canvas.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderDiagram(painter, list, diagramRect(QRectF(QPointF(0, 0), QSizeF(size))), captions);
    return image;
}

QPointF toLogical(const QRectF& target, const QPointF& position) {
    const double scale = target.width() / kCanvasWidth;
    // Subtracts the target's corner, then divides by the same width-based scale: a target at (100,
    // 50) with scale 0.1 maps position (150, 70) to (500, 200).
    return (position - target.topLeft()) / scale;
}

std::optional<DiagramFileFormat> diagramFileFormat(const std::string& path) {
    // Lower-cased so that ".PNG" and ".Svg" match as well.
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto endsWith = [&](const std::string& tail) {
        // The strict greater-than needs at least one character before the extension, so a path
        // that is only ".png" gives no format.
        return lower.size() > tail.size() &&
               lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(".png")) {
        return DiagramFileFormat::Png;
    }
    if (endsWith(".svg")) {
        return DiagramFileFormat::Svg;
    }
    return std::nullopt;
}

SaveResult writeDiagramFile(const std::string& path, DiagramFileFormat format,
                            const DisplayList& list, const DiagramCaptions& captions, QSize size) {
    // Both formats render into memory first and write only the finished bytes, so a failed render
    // returns before the file at path is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Any format other than Png takes the SVG branch.
    if (format == DiagramFileFormat::Png) {
        const QImage image = renderDiagramImage(list, size, &captions);
        if (image.isNull() || !image.save(&buffer, "PNG")) {
            return SaveResult::failed(makeError(ErrorCode::DeviceIoError));
        }
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // A view box equal to the size makes one SVG unit one pixel, matching the bounds passed to
        // diagramRect below.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(captions.title);
        QPainter painter;
        if (!painter.begin(&svg)) {
            return SaveResult::failed(makeError(ErrorCode::DeviceIoError));
        }
        const QRectF bounds(QPointF(0, 0), QSizeF(size));
        painter.fillRect(bounds, Qt::white);
        renderDiagram(painter, list, diagramRect(bounds), &captions);
        // Ends the painter on the generator, which finishes the SVG in the buffer before the bytes
        // are written out.
        painter.end();
    }
    return writeFileBytes(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kavelo
