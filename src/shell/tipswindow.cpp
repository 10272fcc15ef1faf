/*
 * Builds the tips dialog: it sets the picture and panel colours, wires the buttons, sizes the text
 * panel for the longest tip and shows the tip firstTip picks. index_ is the only state. The
 * previous and next buttons step it with previousTip and nextTip, then call showTip, which writes
 * both the text and the index label.
 */
#include "shell/tipswindow.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPushButton>
#include <QRandomGenerator>

#include "shell/shellpictures.h"
#include "shell/tips.h"
#include "ui_tipswindow.h"
#include "widgets/messages.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

#include <algorithm>

namespace kavelo {

TipsWindow::TipsWindow(Messages& messages, QWidget* parent, std::function<double()> random)
    : QDialog(parent), messages_(messages), ui_(std::make_unique<Ui::TipsWindow>()) {
    ui_->setupUi(this);
    QPalette paleYellow = ui_->Picture1->palette();
    paleYellow.setColor(QPalette::Window, QColor(255, 255, 128));
    paleYellow.setColor(QPalette::WindowText, Qt::black);
    ui_->Picture1->setPalette(paleYellow);
    ui_->Image1->setPixmap(
        shellPicture(QStringLiteral("tips"), ui_->Image1->minimumSize(), devicePixelRatioF()));

    connect(ui_->Command5, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Command6, &QPushButton::clicked, this, [this] {
        index_ = previousTip(index_);
        showTip();
    });
    connect(ui_->Command7, &QPushButton::clicked, this, [this] {
        index_ = nextTip(index_);
        showTip();
    });
    connect(ui_->Command4, &QPushButton::clicked, this, [this] {
        messages_.inform(this,
                         QStringLiteral("Antalet tips är hittills ") + QString::number(kTipCount) +
                             QStringLiteral(" st."),
                         programTitle(), MessageIcon::None);
    });

    // The panel keeps one size for every tip: room for the longest one.
    int tallest = 0;
    // Measures each tip word-wrapped at the panel's minimum width in the panel's own font. The
    // 10000-pixel height only leaves room so that no tip is cut off while it is measured.
    for (int i = 0; i < kTipCount; ++i) {
        const QString tip = qs(tipText(i));
        const QRect r = ui_->pp->fontMetrics().boundingRect(
            QRect(0, 0, ui_->pp->minimumWidth(), 10000), Qt::TextWordWrap, tip);
        tallest = std::max(tallest, r.height());
    }
    // Adds 4 pixels of margin and never goes below the minimum height the form already set.
    ui_->pp->setMinimumHeight(std::max(ui_->pp->minimumHeight(), tallest + 4));

    if (!random) {
        // Seeded from the clock, so each opening starts somewhere else.
        auto generator = std::make_shared<QRandomGenerator>(
            static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        // The generator is captured by shared_ptr because std::function needs a copyable callable.
        random = [generator] { return generator->generateDouble(); };
    }
    // A given function fixes the first tip; e.g. one returning 0 opens at tip 1.
    index_ = firstTip(random());
    showTip();
    setupToolWindow(*this);
}

TipsWindow::~TipsWindow() = default;

void TipsWindow::showTip() {
    ui_->pp->setText(qs(tipText(index_)));
    ui_->Label4->setText(QString::number(index_));
}

}  // namespace kavelo
