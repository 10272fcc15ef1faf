#include "mainwindow/settingswindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "core/numbertext.h"
#include "ui_settingswindow.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/windowsetup.h"

namespace kavelo {

SettingsWindow::SettingsWindow(Design& design, Messages& messages, QWidget* parent)
    : QDialog(parent),
      design_(design),
      messages_(messages),
      ui_(std::make_unique<Ui::SettingsWindow>()) {
    ui_->setupUi(this);
    fields_ = new NumericFields(this, messages_);
    // The power has no range check of its own: leaving the field rounds it.
    fields_->add({.field = ui_->useeffect, .enter = {.to = ui_->Command2}, .extra = [this] {
                      settlePower();
                  }});

    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui_->Command3, &QPushButton::clicked, this, [this] {
        messages_.inform(this,
                         QStringLiteral("Detta värde används bl a till att beräkna "
                                        "lufthastiigheten genom porten. Du skriver helt enkelt in "
                                        "den maximala effekt som du kommer använda."),
                         QStringLiteral("Använd effekt"), MessageIcon::Information);
        ui_->useeffect->setFocus(Qt::OtherFocusReason);
    });
    connect(ui_->chkBeräknaDirekt, &QCheckBox::toggled, this,
            [this](bool on) { design_.calcDirect = toFlag(on); });
    setupToolWindow(*this);
}

SettingsWindow::~SettingsWindow() = default;

QString SettingsWindow::powerText() const {
    return ui_->useeffect->text();
}

void SettingsWindow::setCalcDirect(bool on) {
    ui_->chkBeräknaDirekt->setChecked(on);
    design_.calcDirect = toFlag(on);
}

void SettingsWindow::settlePower() {
    // The text rounded to a whole number; outside 1 to 1000 it becomes 1. A
    // text that is not a number stays as typed.
    const std::optional<double> typed = parseNumber(ui_->useeffect->text().toStdString());
    if (!typed) {
        return;
    }
    double watts = roundToPattern(*typed, "#");
    if (watts > 1000 || watts < 1) {
        watts = 1;
    }
    ui_->useeffect->setText(QString::fromStdString(formatPattern(watts, "#")));
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused: the window only hides and keeps its text.
    event->ignore();
    hide();
}

}  // namespace kavelo
