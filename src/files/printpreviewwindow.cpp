/*
 * Shows the printed page in a dialog. PrintPageView keeps its own copy of the diagram and page
 * content and repaints them with paintPrintPage on an A4 sheet scaled to the widget.
 * PrintPreviewWindow sizes that view to the screen, fills it through setPage and fixes its own
 * size around it.
 */
#include "files/printpreviewwindow.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "files/printpagepainter.h"
#include "ui_printpreviewwindow.h"

namespace kavelo {

namespace {

/// The page's height on screen: the sheet at 96 dots per inch, smaller when
/// the screen is lower (room left for the title bar).
int pageHeightFor(const QWidget& window) {
    constexpr double kTwipsPerPixel = 15;  // 96 pixels per inch
    constexpr int kRoomForFrame = 80;
    // An A4 sheet is 16838 twips high, which gives about 1123 pixels. A screen with 900 pixels
    // available gives the page 820 pixels, and never less than 300.
    const int natural = static_cast<int>(std::lround(kA4Twips.height() / kTwipsPerPixel));
    const QScreen* screen = window.screen();
    if (!screen) {
        return natural;
    }
    return std::max(300, std::min(natural, screen->availableGeometry().height() - kRoomForFrame));
}

}  // namespace

PrintPageView::PrintPageView(QWidget* parent) : QWidget(parent) {
    // paintPrintPage fills the whole paper white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrintPageView::setPage(DisplayList diagram, PrintPageContent content) {
    diagram_ = std::move(diagram);
    content_ = std::move(content);
    update();
}

void PrintPageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPrintPage(painter, QRectF(rect()), kA4Twips, diagram_, content_);
}

PrintPreviewWindow::PrintPreviewWindow(const DisplayList& diagram, PrintPageContent content,
                                       QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PrintPreviewWindow>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    const int height = pageHeightFor(*this);
    // The width keeps A4's proportions: a height of 1123 gives a width of 794 pixels.
    const int width = static_cast<int>(std::lround(height * kA4Twips.width() / kA4Twips.height()));
    ui_->printdummy->setFixedSize(width, height);
    ui_->printdummy->setPage(diagram, std::move(content));
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::accept);
    // The page view's size is fixed before this line, so sizeHint already includes it.
    setFixedSize(sizeHint());
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().topLeft());
    }
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

const PrintPageView& PrintPreviewWindow::page() const {
    return *ui_->printdummy;
}

}  // namespace kavelo
