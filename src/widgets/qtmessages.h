#pragma once
// The message service the program uses: Qt's standard message boxes and input
// dialog, with the standard buttons in the user's language.

#include "widgets/messages.h"

namespace kavelo {

/// Messages shown with QMessageBox and QInputDialog, modal to their parent.
class QtMessages final : public Messages {
public:
    void warn(QWidget* parent, const QString& text, const QString& title) override;
    void inform(QWidget* parent, const QString& text, const QString& title,
                MessageIcon icon) override;
    bool ask(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool prompt(QWidget* parent, const QString& title, const QString& label,
                QString& answer) override;
};

}  // namespace kavelo
