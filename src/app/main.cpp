// Kavelo: the splash, then the start menu, until "Avsluta". A file given on
// the command line opens in the main window once the start menu shows.

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/programwindows.h"
#include "shell/startfile.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);  // takes Qt's own options off the command line

    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        arguments.push_back(argument.toStdString());
    }
    const kavelo::StartArguments start = kavelo::parseStartArguments(arguments);
    if (!start.message.empty()) {
        std::fputs(start.message.c_str(), start.toErrorOutput ? stderr : stdout);
        return start.exitCode;
    }

    kavelo::Application app;
    app.registerWindows(kavelo::registerProgramWindows);
    kavelo::openAtStart(app, start);
    app.start();
    return QApplication::exec();
}
