#include "widgets/qtmessages.h"

#include <QInputDialog>
#include <QMessageBox>

#include "widgets/uitext.h"

namespace kavelo {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// When a box closes, the window manager normally activates the box's parent
// again; without one (or before it does), the parent would be left inactive
// and the focus nowhere. Ask for the parent's activation so the focus returns
// to the control that had it.
void returnActivation(QWidget* parent) {
    QWidget* window = parent ? parent->window() : nullptr;
    if (window && window->isVisible() && !window->isActiveWindow()) {
        window->activateWindow();
    }
}

QMessageBox::StandardButton showBox(QWidget* parent, const QString& text, const QString& title,
                                    MessageIcon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
    QMessageBox box(toQtIcon(icon), title, withLineBreaks(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    returnActivation(parent);
    return pressed;
}

}  // namespace

void QtMessages::warn(QWidget* parent, const QString& text, const QString& title) {
    showBox(parent, text, title, MessageIcon::Exclamation, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessages::inform(QWidget* parent, const QString& text, const QString& title,
                        MessageIcon icon) {
    showBox(parent, text, title, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessages::ask(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
    return showBox(parent, text, title, icon, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtMessages::prompt(QWidget* parent, const QString& title, const QString& label,
                        QString& answer) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, withLineBreaks(label), QLineEdit::Normal, answer, &ok);
    returnActivation(parent);
    if (ok) {
        answer = text;
    }
    return ok;
}

}  // namespace kavelo
