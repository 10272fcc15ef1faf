#pragma once
// How Kavelo's tool windows look: fixed-size dialogs without minimise or
// maximise buttons, kept with the window that opened them (so not in the task
// bar), centred on the screen, with the program's icon (set once for the
// application).

class QDialog;
class QWidget;

namespace kavelo {

/// Makes a dialog a fixed-size tool window, sized by its layout, and centres
/// it. Call at the end of the window's constructor.
void setupToolWindow(QDialog& dialog);

/// Centres a window on its screen: left = (screen width − window width) / 2,
/// top = (screen height − window height) / 2, within the available area.
void centreOnScreen(QWidget& window);

}  // namespace kavelo
