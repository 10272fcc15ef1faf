#include "crossover/schematicview.h"

#include <QPainter>

#include <algorithm>

#include "crossover/schematics.h"
#include "widgets/diagramrenderer.h"

namespace kavelo {

namespace {

// The picture's natural size: its labels then read at about the size of the
// window's own text.
constexpr QSize kNaturalSize{500, 176};

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SchematicView::sizeHint() const {
    return kNaturalSize;
}

QSize SchematicView::minimumSizeHint() const {
    return kNaturalSize;
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The schematic is the top band of the canvas: fit the band into the
    // view, centred, and let the renderer clip the rest of the canvas away.
    const double scale =
        std::min(width() / static_cast<double>(kCanvasWidth), height() / kSchematicHeight);
    const double left = (width() - kCanvasWidth * scale) / 2;
    const double top = (height() - kSchematicHeight * scale) / 2;
    renderDiagram(painter, drawing_,
                  QRectF(left, top, kCanvasWidth * scale, kCanvasHeight * scale));
}

}  // namespace kavelo
