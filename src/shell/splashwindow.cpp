/*
 * Builds the borderless splash window: a white background, the splash drawing at the image label's
 * minimum size and the screen's pixel ratio, the version label, and the window centred on the
 * screen.
 */
#include "shell/splashwindow.h"

#include "core/version.h"
#include "shell/shellpictures.h"
#include "ui_splashwindow.h"
#include "widgets/windowsetup.h"

namespace kavelo {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SplashWindow>()) {
    ui_->setupUi(this);
    // The splash-screen flag keeps the window out of the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    ui_->Image1->setPixmap(
        shellPicture(QStringLiteral("splash"), ui_->Image1->minimumSize(), devicePixelRatioF()));
    ui_->Label2->setText(QStringLiteral("v") + QString::fromUtf8(kVersionText));
    centreOnScreen(*this);
}

SplashWindow::~SplashWindow() = default;

}  // namespace kavelo
