#pragma once
// A circuit picture of the crossover window: a white panel that keeps the
// display list the schematics are drawn on and replays it, scaled to fit and
// centred, through the same renderer as the response diagram.

#include <QWidget>

#include "core/canvas.h"

namespace kavelo {

class SchematicView final : public QWidget {
    Q_OBJECT
public:
    explicit SchematicView(QWidget* parent = nullptr);

    /// The drawing; call update() after drawing on it.
    DisplayList& drawing() { return drawing_; }
    const DisplayList& drawing() const { return drawing_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DisplayList drawing_;
};

}  // namespace kavelo
