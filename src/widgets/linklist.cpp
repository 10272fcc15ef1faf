#include "widgets/linklist.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace kavelo {

namespace {

struct LinkInfo {
    BoxTool tool;
    const char* name;  // objectName, UTF-8
    const char* text;
};

constexpr LinkInfo kLinks[] = {
    {BoxTool::Box, "gåtilllåda", "Låda"},
    {BoxTool::Port, "gåtillbasreflexrör", "Basreflexrör"},
    {BoxTool::QValue, "gåtillqvärde", "Q-värde"},
    {BoxTool::ElementData, "gåtillelementdata", "Elementdata"},
    {BoxTool::Suggestion, "gåtilllådförslag", "Lådförslag"},
};

int indexOf(BoxTool tool) {
    for (int i = 0; i < 5; ++i) {
        if (kLinks[i].tool == tool) {
            return i;
        }
    }
    return 0;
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
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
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
        const BoxTool tool = kLinks[i].tool;
        connect(link, &LinkLabel::clicked, this, [this, tool] { emit linkActivated(tool); });
        links_[i] = link;
    }
}

LinkLabel* LinkList::link(BoxTool tool) const {
    return links_[indexOf(tool)];
}

void LinkList::setLinkEnabled(BoxTool tool, bool enabled) {
    link(tool)->setEnabled(enabled);
}

QColor LinkList::linkColour() {
    return QColor(0, 0, 192);
}

}  // namespace kavelo
