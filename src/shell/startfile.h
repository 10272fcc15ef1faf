#pragma once
// The file given on the command line (or by the file manager): once the start
// menu shows, the main window opens with it, through the main window's own
// commands, as if the user had opened it there.

#include "shell/startarguments.h"

namespace kavelo {

class Application;

/// Arranges for `arguments`' file to open when `app` has started; nothing
/// when it names none. Call before Application::start().
void openAtStart(Application& app, const StartArguments& arguments);

}  // namespace kavelo
