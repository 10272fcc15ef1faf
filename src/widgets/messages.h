#pragma once
// The message service: every window shows its messages and questions through
// it, never through QMessageBox directly, so tests can record and answer them.

#include <QString>

class QWidget;

namespace kavelo {

/// The title of a message box whose window names none: the program's name.
inline QString programTitle() {
    return QStringLiteral("Kavelo");
}

/// The icon a message carries.
enum class MessageIcon { None, Exclamation, Information, Question };

/// Messages and questions shown to the user.
class Messages {
public:
    virtual ~Messages() = default;

    /// A message with an OK button; the default title is "Felmeddelande".
    virtual void warn(QWidget* parent, const QString& text,
                      const QString& title = QStringLiteral("Felmeddelande")) = 0;
    /// A message with an OK button and the given icon (None for plain help).
    virtual void inform(QWidget* parent, const QString& text, const QString& title,
                        MessageIcon icon = MessageIcon::Information) = 0;
    /// A Yes/No question; true for Yes.
    virtual bool ask(QWidget* parent, const QString& text, const QString& title,
                     MessageIcon icon = MessageIcon::Question) = 0;
    /// A one-line prompt with a proposed answer; false when cancelled.
    virtual bool prompt(QWidget* parent, const QString& title, const QString& label,
                        QString& answer) = 0;
};

}  // namespace kavelo
