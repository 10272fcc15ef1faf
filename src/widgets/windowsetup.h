#pragma once
// How Kavelo's tool windows look: dialogs without minimise buttons, fixed in
// size unless their drawing grows with them, kept with the window that opened
// them (so not in the task bar), centred on the screen, with the program's
// icon (set once for the application). F1 in any of them presses its "Hjälp"
// button, so the help of the active window is one key away.

class QWidget;

namespace kavelo {

/// Whether a tool window keeps the size its layout gives it, or grows (its
/// drawing takes the extra room; the layout's size is the least it takes).
enum class WindowSizing { Fixed, Grows };

/// Makes a window a tool window and centres it, once, when it is created:
/// call at the end of the window's constructor. A fixed dialog is sized by
/// its layout; another fixed window (the main window) keeps the size it has.
void setupToolWindow(QWidget& window, WindowSizing sizing = WindowSizing::Fixed);

/// Centres a window on its screen: left = (screen width − window width) / 2,
/// top = (screen height − window height) / 2, within the available area.
void centreOnScreen(QWidget& window);

/// The window's help button (the button labelled "Hjälp"), pressed as a
/// click would; false when the window has none.
bool pressHelpButton(QWidget& window);

}  // namespace kavelo
