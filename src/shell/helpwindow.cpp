/*
 * Fills the topic list with the numbers 0 to kHelpListSize minus one, and shows a topic's text
 * when the selected row changes or when the window opens at the design's helpTopic. showTopic
 * keeps the last text built in lastBuilt_, so a number with no text leaves the previous text on
 * screen.
 */
#include "shell/helpwindow.h"

#include <QPushButton>

#include "shell/helptexts.h"
#include "ui_helpwindow.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

HelpWindow::HelpWindow(const Design& design, QWidget* parent)
    : QDialog(parent), design_(design), ui_(std::make_unique<Ui::HelpWindow>()) {
    ui_->setupUi(this);
    for (int n = 0; n < kHelpListSize; ++n) {
        ui_->listrubrik->addItem(QString::number(n));
    }
    connect(ui_->listrubrik, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            // Each row's label is its topic number, so the row labelled "5" shows topic 5.
            showTopic(ui_->listrubrik->item(row)->text().toInt());
        }
    });
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::accept);
    setupToolWindow(*this);
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::shownText() const {
    return ui_->Text1->toPlainText();
}

void HelpWindow::showEvent(QShowEvent* event) {
    // Each opening starts at the topic the help button asked for.
    const int topic = design_.helpTopic;
    // A helpTopic outside the list's range leaves the list and the text as they are.
    if (topic >= 0 && topic < ui_->listrubrik->count()) {
        ui_->listrubrik->setCurrentRow(topic);
        // setCurrentRow emits currentRowChanged only when the row actually changes, so this call
        // is still needed when the topic was already selected.
        showTopic(topic);
    }
    QDialog::showEvent(event);
}

void HelpWindow::showTopic(int topic) {
    if (const std::optional<std::string> text = helpTopicText(topic)) {
        lastBuilt_ = withLineBreaks(*text);
    }
    ui_->Text1->setPlainText(lastBuilt_);
}

}  // namespace kavelo
