#pragma once
// What a person does in a window test: click, type over a field's text,
// choose in a list. Each step lets the events it posts run before it returns,
// so a field's leaving check and a click's action have happened. And what the
// person sees: a window's controls and their texts, by object name (Controls),
// in the Swedish locale (useSwedishLocale).

#include <QString>
#include <QWidget>
#include <Qt>

class QComboBox;
class QLineEdit;

namespace kavelo {

/// Lets the events posted so far run (a click's leaving check and the
/// click's action run from the event loop, in the order they were posted).
void drainEvents();

/// Clicks a widget with the left button: the middle of it, or an option
/// button's circle (it takes clicks on its circle and text only).
void click(QWidget* widget);

/// Clicks into the field (which selects its text) and types over it; an
/// empty text deletes the selected text.
void typeInto(QLineEdit* field, const QString& text);

/// Types over the field's text and presses a key (Tab leaves the field,
/// Enter takes the value), letting what it starts run.
void typeAndKey(QLineEdit* field, const QString& text, Qt::Key key);
inline void typeAndTab(QLineEdit* field, const QString& text) {
    typeAndKey(field, text, Qt::Key_Tab);
}

/// Gives a list the focus and chooses an entry with the arrow keys.
void choose(QComboBox* list, const QString& entry);

/// Shows a window and waits until it is active (focus changes, and so the
/// fields' leaving checks, only happen in an active window).
bool showActive(QWidget* window);

/// A window's control of that type by its object name; the test program
/// stops when there is none (a renamed control is a fault of the test, not
/// a result).
[[noreturn]] void noSuchChild(const QWidget* window, const QString& name);
template <typename T = QWidget>
T* childOf(const QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    if (!child) {
        noSuchChild(window, name);
    }
    return child;
}
template <typename T = QWidget>
T* childOf(const QWidget* window, const char* name) {
    return childOf<T>(window, QString::fromUtf8(name));
}

/// A control's object name as a test writes it: a literal or a text.
struct ControlName {
    ControlName(const char* name) : text(QString::fromUtf8(name)) {}
    ControlName(const QString& name) : text(name) {}
    QString text;
};

/// A window's line field by its object name, and the texts of a field and of
/// a label (the test program stops when there is no such control).
QLineEdit* fieldOf(const QWidget* window, const ControlName& name);
QString fieldText(const QWidget* window, const ControlName& name);
QString labelText(const QWidget* window, const ControlName& name);

/// A window's controls as a window test reads them, by object name. A test's
/// fixture derives from it and sets `window` once the window is built:
///
///     struct Fixture : Controls<BoxWindow> {
///         Fixture() { window = &host.kept<BoxWindow>(WindowId::Box); }
///         BoxHost host;
///     };
///     QVERIFY(f.show());
///     typeAndTab(f.field("txtvolym"), QStringLiteral("60"));
///     QCOMPARE(f.label("lblqtc"), QStringLiteral("0,71"));
template <typename Window = QWidget>
struct Controls {
    Window* window = nullptr;

    /// Shows the window and waits until it is active.
    bool show() const { return showActive(window); }
    /// A control of that type.
    template <typename T = QWidget>
    T* find(const ControlName& name) const {
        return childOf<T>(window, name.text);
    }
    QLineEdit* field(const ControlName& name) const { return fieldOf(window, name); }
    /// A field's text.
    QString text(const ControlName& name) const { return fieldText(window, name); }
    /// A label's text.
    QString label(const ControlName& name) const { return labelText(window, name); }
};

/// The Swedish locale of the program's users, for a window test's
/// initTestCase: Qt's default locale and the decimal comma of the number
/// texts.
void useSwedishLocale();

}  // namespace kavelo
