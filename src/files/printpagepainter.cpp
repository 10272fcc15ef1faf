#include "files/printpagepainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "widgets/diagramrenderer.h"

namespace kavelo {

namespace {

// Layout in twips.
constexpr double kMargin = 1134;             // 2 cm
constexpr int kTextSize = 195;               // 9.75 points
constexpr double kLineHeight = 270;          // 13.5 points
constexpr double kDiagramWidthShare = 0.75;  // of the paper's width
constexpr double kDiagramHeightShare = 0.5;  // of the paper's height, at most
constexpr double kGapBelowDiagram = 500;
constexpr double kGapBetweenBlocks = 200;
constexpr double kLabelWidth = 1900;  // caption column of a block
constexpr double kColumnGap = 150;    // kept free before the next column

const QColor kCurrentColour(192, 0, 0);
const QColor kSavedColour(0, 0, 192);

QFont pageFont(bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kTextSize);
    font.setBold(bold);
    // Any letter spacing turns ligatures off, so that "fl" in "Basreflex"
    // stays two letters a PDF reader finds and copies.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);  // one twip
    return font;
}

/// Draws one column from `top`; returns the y below it.
double paintColumn(QPainter& p, const PrintColumn& column, const QColor& colour, double left,
                   double width, double top) {
    double y = top;
    p.setFont(pageFont(true));
    p.setPen(colour);
    p.drawText(QRectF(left, y, width, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(column.heading));
    y += kLineHeight * 1.3;
    p.setPen(Qt::black);
    const auto rows = [&](const std::vector<PrintRow>& list) {
        for (const PrintRow& row : list) {
            p.setFont(pageFont(false));
            p.drawText(QRectF(left, y, kLabelWidth, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(row.label));
            // A long value (a model name) wraps within its column, so it
            // never runs into the column beside it.
            const QString value = QString::fromStdString(row.value);
            const double valueWidth = width - kLabelWidth - kColumnGap;
            const int lines = std::max(
                1, static_cast<int>(std::lround(
                       p.boundingRect(QRectF(0, 0, valueWidth, kLineHeight),
                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value)
                           .height() /
                       p.fontMetrics().lineSpacing())));
            // The first line stands level with the caption.
            const double firstLine = (kLineHeight - p.fontMetrics().lineSpacing()) / 2;
            p.drawText(
                QRectF(left + kLabelWidth, y + (lines > 1 ? firstLine : 0), valueWidth,
                       kLineHeight * lines),
                Qt::AlignLeft | (lines > 1 ? Qt::AlignTop : Qt::AlignVCenter) | Qt::TextWordWrap,
                value);
            y += kLineHeight * lines;
        }
    };
    rows(column.general);
    y += kGapBetweenBlocks;
    rows(column.box);
    return y;
}

}  // namespace

QRectF printDiagramArea(QSizeF paper) {
    // The drawing keeps its proportions: three quarters of the width make it
    // 44 % of an A4 page high; a wide paper is held to half its height.
    const double width =
        std::min({paper.width() * kDiagramWidthShare, paper.width() - 2 * kMargin,
                  paper.height() * kDiagramHeightShare * kCanvasWidth / kCanvasHeight});
    return {kMargin, kMargin, width, width * kCanvasHeight / kCanvasWidth};
}

void paintPrintPage(QPainter& painter, const QRectF& target, QSizeF paper,
                    const DisplayList& diagram, const PrintPageContent& content) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / paper.width(), target.height() / paper.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);

    const double inner = paper.width() - 2 * kMargin;
    const QRectF diagramArea = printDiagramArea(paper);
    renderDiagram(painter, diagram, diagramArea);

    const double columnsTop = diagramArea.bottom() + kGapBelowDiagram;
    const double columnWidth = inner / 2;
    double bottom = columnsTop;
    if (content.current) {
        bottom = std::max(bottom, paintColumn(painter, *content.current, kCurrentColour, kMargin,
                                              columnWidth, columnsTop));
    }
    if (content.saved) {
        bottom = std::max(bottom, paintColumn(painter, *content.saved, kSavedColour,
                                              kMargin + columnWidth, columnWidth, columnsTop));
    }
    if (!content.freeText.empty()) {
        painter.setFont(pageFont(false));
        painter.setPen(Qt::black);
        const QRectF textArea(kMargin, bottom + kGapBelowDiagram, inner,
                              paper.height() - kMargin - bottom - kGapBelowDiagram);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(content.freeText));
    }
    painter.restore();
}

QSizeF paperTwips(const QPageSize& pageSize) {
    return pageSize.definitionSize() == QSizeF() ? kA4Twips : pageSize.size(QPageSize::Point) * 20;
}

QByteArray printPagePdf(const DisplayList& diagram, const PrintPageContent& content,
                        const QPageSize& pageSize) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Kavelo"));
        pdf.setTitle(QStringLiteral("Kavelo"));
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return {};
        }
        paintPrintPage(painter, QRectF(0, 0, pdf.width(), pdf.height()), paperTwips(pageSize),
                       diagram, content);
        painter.end();
    }
    return bytes;
}

}  // namespace kavelo
