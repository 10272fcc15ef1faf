#pragma once
// The "Gå till..." link list of the box tools: five dark-blue, underlined
// links with a hand cursor that take the user from one box tool to another.
// The window that holds it decides what a link does (usually: recalculate,
// hide itself, open the target).

#include <QLabel>

#include "widgets/windowid.h"

namespace kavelo {

/// One clickable link: an underlined label in the link colour that reports a
/// left click released over it. Disabled, it is grey and takes no clicks.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

/// "Gå till..." and the links "Låda" (`gåtilllåda`, WindowId::Box),
/// "Basreflexrör" (`gåtillbasreflexrör`, WindowId::Port: the holder opens the
/// port window of the box type), "Q-värde" (`gåtillqvärde`,
/// WindowId::QCorrection), "Elementdata" (`gåtillelementdata`,
/// WindowId::ElementData) and "Lådförslag" (`gåtilllådförslag`,
/// WindowId::Suggestion), one under the other.
class LinkList final : public QWidget {
    Q_OBJECT
public:
    explicit LinkList(QWidget* parent = nullptr);

    /// The link to a window (nullptr for a window the list has no link to).
    LinkLabel* link(WindowId window) const;
    /// Enables or disables one link (a disabled link is grey and not clickable).
    void setLinkEnabled(WindowId window, bool enabled);

    /// The links' text colour: dark blue, RGB 0, 0, 192.
    static QColor linkColour();

signals:
    void linkActivated(kavelo::WindowId window);

private:
    LinkLabel* links_[5] = {};
};

}  // namespace kavelo
