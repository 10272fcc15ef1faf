// Kavelo: the splash, then the start menu, until "Avsluta". A file given on
// the command line opens in the main window once the start menu shows.

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/programwindows.h"
#include "shell/startfile.h"

namespace {

/// Prints what the command line asks for instead of starting; false when
/// the program starts.
bool printInstead(const kavelo::StartArguments& start) {
    if (start.message.empty()) {
        return false;
    }
    std::fputs(start.message.c_str(), start.toErrorOutput ? stderr : stdout);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version are answered before Qt needs a display.
    const kavelo::StartArguments early =
        kavelo::parseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.exitCode == 0 && printInstead(early)) {
        return 0;
    }

    QApplication qt(argc, argv);  // takes Qt's own options off the command line
    std::vector<std::string> arguments;
#ifdef _WIN32
    // The system's wide arguments, as UTF-8.
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        arguments.push_back(argument.toStdString());
    }
#else
    // A path's bytes as the system names the file, whether UTF-8 or not: a
    // trip through QString would replace what is not UTF-8.
    arguments.assign(argv + 1, argv + argc);
#endif
    const kavelo::StartArguments start = kavelo::parseStartArguments(arguments);
    if (printInstead(start)) {
        return start.exitCode;
    }

    kavelo::Application app;
    app.registerWindows(kavelo::registerProgramWindows);
    kavelo::openAtStart(app, start);
    app.start();
    return QApplication::exec();
}
