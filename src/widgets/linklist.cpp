/*
 * Builds the "Gå till..." list from one table that pairs each window id with its link's object
 * name and text. The constructor adds the heading, then one LinkLabel per table entry in table
 * order, and wires each label's click to linkActivated with that entry's id. link() and
 * setLinkEnabled find a label by its table position. A LinkLabel clicks only when a left press on
 * it is followed by a left release inside it.
 */
#include "widgets/linklist.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace kavelo {

namespace {

struct LinkInfo {
    WindowId window;
    const char* name;  // objectName, UTF-8
    const char* text;
};

// Table order is the links' top-to-bottom order and the index into links_; its five entries match
// the loops' bound of 5.
constexpr LinkInfo kLinks[] = {
    {WindowId::Box, "gåtilllåda", "Låda"},
    {WindowId::Port, "gåtillbasreflexrör", "Basreflexrör"},
    {WindowId::QCorrection, "gåtillqvärde", "Q-värde"},
    {WindowId::ElementData, "gåtillelementdata", "Elementdata"},
    {WindowId::Suggestion, "gåtilllådförslag", "Lådförslag"},
};

// Linear search; -1 for a window with no entry, which link() turns into nullptr.
int indexOf(WindowId window) {
    for (int i = 0; i < 5; ++i) {
        if (kLinks[i].window == window) {
            return i;
        }
    }
    return -1;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The disabled colour group keeps the style's grey.
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, LinkList::linkColour());
    colours.setColor(QPalette::Inactive, QPalette::WindowText, LinkList::linkColour());
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // A press with another button clears the flag, so only a left press followed by a left release
    // can click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A left press dragged off the label and released outside it gives no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

LinkList::LinkList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("linklist"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* heading = new QLabel(QStringLiteral("Gå till..."), this);
    heading->setObjectName(QStringLiteral("lblgåtill"));
    layout->addWidget(heading);
    for (int i = 0; i < 5; ++i) {
        auto* link = new LinkLabel(QString::fromUtf8(kLinks[i].text), this);
        link->setObjectName(QString::fromUtf8(kLinks[i].name));
        layout->addWidget(link);
        const WindowId window = kLinks[i].window;
        // `window` is captured by value, so each lambda emits its own entry's id.
        connect(link, &LinkLabel::clicked, this, [this, window] { emit linkActivated(window); });
        links_[i] = link;
    }
}

LinkLabel* LinkList::link(WindowId window) const {
    const int i = indexOf(window);
    return i < 0 ? nullptr : links_[i];
}

void LinkList::setLinkEnabled(WindowId window, bool enabled) {
    // A window without a link is ignored.
    if (LinkLabel* l = link(window)) {
        l->setEnabled(enabled);
    }
}

QColor LinkList::linkColour() {
    return QColor(0, 0, 192);
}

}  // namespace kavelo
