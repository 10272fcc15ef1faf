/*
 * Sets up the about dialog from its generated form. It paints the background white, draws two
 * pictures at their labels' minimum sizes and the screen's pixel ratio, shows the version prefixed
 * with "v", and lets one button accept the dialog.
 */
#include "shell/aboutwindow.h"

#include <QPushButton>

#include "core/version.h"
#include "shell/shellpictures.h"
#include "ui_aboutwindow.h"
#include "widgets/windowsetup.h"

namespace kavelo {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutWindow>()) {
    ui_->setupUi(this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const qreal ratio = devicePixelRatioF();
    ui_->Image1->setPixmap(
        shellPicture(QStringLiteral("kavelo"), ui_->Image1->minimumSize(), ratio));
    ui_->Image2->setPixmap(shellPicture(QStringLiteral("logo"), ui_->Image2->minimumSize(), ratio));
    ui_->Label1->setText(QStringLiteral("v") + QString::fromUtf8(kVersionText));
    connect(ui_->Command3, &QPushButton::clicked, this, &QDialog::accept);
    setupToolWindow(*this);
}

// Defaulted here, where Ui::AboutWindow is a complete type, so the unique_ptr can destroy it.
AboutWindow::~AboutWindow() = default;

}  // namespace kavelo
