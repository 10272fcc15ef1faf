#pragma once
// What a person does in a window test: click, type over a field's text,
// choose in a list. Each step lets the events it posts run before it returns,
// so a field's leaving check and a click's action have happened.

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

namespace kavelo {

/// Lets the events posted so far run (a click's leaving check and the
/// click's action run from the event loop, in the order they were posted).
void drainEvents();

/// Clicks the middle of a widget with the left button.
void click(QWidget* widget);

/// Clicks into the field (which selects its text) and types over it.
void typeInto(QLineEdit* field, const QString& text);

/// Gives a list the focus and chooses an entry with the arrow keys.
void choose(QComboBox* list, const QString& entry);

}  // namespace kavelo
