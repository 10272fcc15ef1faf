#pragma once
// How Kavelo's tool windows look: fixed-size dialogs without minimise or
// maximise buttons, kept with the window that opened them (so not in the task
// bar), centred on the screen, with the program's icon (set once for the
// application).

class QWidget;

namespace kavelo {

/// Makes a window a fixed-size tool window and centres it, once, when it is
/// created: call at the end of the window's constructor. A dialog is sized
/// by its layout; another window (the main window) keeps the size it has.
void setupToolWindow(QWidget& window);

/// Centres a window on its screen: left = (screen width − window width) / 2,
/// top = (screen height − window height) / 2, within the available area.
void centreOnScreen(QWidget& window);

}  // namespace kavelo
