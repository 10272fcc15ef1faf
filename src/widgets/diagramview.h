#pragma once
// The response diagram on screen: it replays a display list scaled to its
// size (aspect ratio kept, centred, antialiased) whenever it paints, and maps
// the mouse back to the diagram's logical units. The same list renders into
// an image for the clipboard and into a printer's painter, through the one
// renderer (diagramrenderer.h).

#include <QWidget>

#include "widgets/diagramrenderer.h"

namespace kavelo {

/// Shows a DisplayList that its owner keeps and redraws (call update() after
/// drawing on it).
class DiagramView final : public QWidget {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr);

    /// The list to show; the view does not own it. nullptr shows white.
    void setDisplayList(const DisplayList* list);
    const DisplayList* displayList() const { return list_; }

    /// The two caption lines drawn on the diagram.
    void setCaptions(const DiagramCaptions& captions);
    const DiagramCaptions& captions() const { return captions_; }

    /// The rectangle the diagram fills in the widget.
    QRectF diagramArea() const;
    /// A widget position in logical units.
    QPointF toLogical(const QPointF& widgetPosition) const;

    /// The drawing as an image of the given size (white margins where the
    /// aspect ratio differs), captions included only when asked for; the
    /// clipboard takes the drawing without them.
    QImage renderImage(QSize size, bool withCaptions = false) const;
    /// Draws the diagram into `target` on any painter (a printer's page).
    void render(QPainter& painter, const QRectF& target, bool withCaptions = true) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// As the size policy says (true unless a window turns it off).
    bool hasHeightForWidth() const override { return sizePolicy().hasHeightForWidth(); }
    int heightForWidth(int width) const override;

signals:
    /// The mouse moved over the diagram (logical position, buttons held).
    void mouseMoved(QPointF logical, Qt::MouseButtons buttons);
    /// A mouse button was pressed over the diagram.
    void mousePressed(QPointF logical, Qt::MouseButton button);
    /// A mouse button was released over the diagram.
    void mouseReleased(QPointF logical, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool overDiagram(const QPointF& position) const;

    const DisplayList* list_ = nullptr;
    DiagramCaptions captions_;
};

}  // namespace kavelo
