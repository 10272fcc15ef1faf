#include "cli/plot.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>

#include "cli/command.h"
#include "core/textfile.h"

namespace kavelo::cli {

std::optional<PlotFormat> plotFormatFor(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto endsWith = [&](const std::string& tail) {
        return lower.size() > tail.size() &&
               lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(".png")) {
        return PlotFormat::Png;
    }
    if (endsWith(".svg")) {
        return PlotFormat::Svg;
    }
    return std::nullopt;
}

SaveResult writePlot(const std::string& path, PlotFormat format, const DisplayList& list,
                     const DiagramCaptions& captions, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PlotFormat::Png) {
        const QImage image = renderDiagramImage(list, size, &captions);
        if (image.isNull() || !image.save(&buffer, "PNG")) {
            return SaveResult::failed(makeError(ErrorCode::DeviceIoError));
        }
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(captions.title);
        QPainter painter;
        if (!painter.begin(&svg)) {
            return SaveResult::failed(makeError(ErrorCode::DeviceIoError));
        }
        const QRectF bounds(QPointF(0, 0), QSizeF(size));
        painter.fillRect(bounds, Qt::white);
        renderDiagram(painter, list, diagramRect(bounds), &captions);
        painter.end();
    }
    return writeFileBytes(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void requireSaved(const SaveResult& saved, const std::string& target) {
    if (saved.refusal) {
        throw failure(*saved.refusal);
    }
    if (saved.error) {
        throw failure("Ett fel uppstod då " + target + " skrevs. " + saved.error->bracketed());
    }
}

}  // namespace kavelo::cli
