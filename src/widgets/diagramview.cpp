/*
 * Shows the shared renderer's output in a widget. The display list pointer and the captions are
 * stored, each setter schedules a repaint, and paintEvent replays the list into the aspect-kept
 * area that diagramRect computes from the widget's rectangle. Mouse handling computes the same
 * area, so positions mapped with toLogical agree with what is on screen. Events outside that area
 * emit nothing. A null list is replaced by a static empty one, which draws plain white.
 */
#include "widgets/diagramview.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kavelo {

namespace {

// Logical units per pixel at the size the window asks for.
constexpr int kPreferredScale = 10;

const DisplayList& emptyList() {
    // Shared by every view whose list is null. Its lifetime is static, so the reference stays
    // valid.
    static const DisplayList empty;
    return empty;
}

}  // namespace

DiagramView::DiagramView(QWidget* parent) : QWidget(parent) {
    // Mouse tracking reports moves with no button held, not only drags.
    setMouseTracking(true);
    // paintEvent covers every pixel itself (margins plus diagram), so Qt can skip erasing the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DiagramView::setDisplayList(const DisplayList* list) {
    list_ = list;
    update();
}

void DiagramView::setCaptions(const DiagramCaptions& captions) {
    captions_ = captions;
    update();
}

QRectF DiagramView::diagramArea() const {
    return diagramRect(QRectF(rect()));
}

QPointF DiagramView::toLogical(const QPointF& widgetPosition) const {
    return kavelo::toLogical(diagramArea(), widgetPosition);
}

QImage DiagramView::renderImage(QSize size, bool withCaptions) const {
    return renderDiagramImage(list_ ? *list_ : emptyList(), size,
                              withCaptions ? &captions_ : nullptr);
}

void DiagramView::render(QPainter& painter, const QRectF& target, bool withCaptions) const {
    renderDiagram(painter, list_ ? *list_ : emptyList(), diagramRect(target),
                  withCaptions ? &captions_ : nullptr);
}

QSize DiagramView::sizeHint() const {
    // The canvas at one pixel per ten logical units; the minimum hint halves that.
    return QSize(kCanvasWidth / kPreferredScale, kCanvasHeight / kPreferredScale);
}

QSize DiagramView::minimumSizeHint() const {
    return QSize(kCanvasWidth / (kPreferredScale * 2), kCanvasHeight / (kPreferredScale * 2));
}

int DiagramView::heightForWidth(int width) const {
    // Keeps the canvas's aspect ratio, rounded to the nearest pixel.
    return static_cast<int>(static_cast<double>(width) * kCanvasHeight / kCanvasWidth + 0.5);
}

void DiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = diagramArea();
    // The margins the kept aspect ratio leaves take the window's colour, the
    // pixels the diagram only partly covers included (so none is left unpainted).
    const int left = static_cast<int>(std::ceil(area.left()));
    const int top = static_cast<int>(std::ceil(area.top()));
    const QRect inner(left, top, static_cast<int>(std::floor(area.right())) - left,
                      static_cast<int>(std::floor(area.bottom())) - top);
    const QRegion margins = QRegion(rect()).subtracted(QRegion(inner));
    for (const QRect& r : margins) {
        painter.fillRect(r, palette().window());
    }
    renderDiagram(painter, list_ ? *list_ : emptyList(), area, &captions_);
}

bool DiagramView::overDiagram(const QPointF& position) const {
    return diagramArea().contains(position);
}

void DiagramView::mouseMoveEvent(QMouseEvent* event) {
    // Positions outside the diagram area, such as the margins, are not reported.
    if (overDiagram(event->position())) {
        emit mouseMoved(toLogical(event->position()), event->buttons());
    }
}

void DiagramView::mousePressEvent(QMouseEvent* event) {
    if (overDiagram(event->position())) {
        emit mousePressed(toLogical(event->position()), event->button());
    }
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event) {
    if (overDiagram(event->position())) {
        emit mouseReleased(toLogical(event->position()), event->button());
    }
}

}  // namespace kavelo
