// Kavelo: the splash, then the start menu, until "Avsluta".

#include <QApplication>

#include "shell/application.h"
#include "shell/programwindows.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    kavelo::Application app;
    app.registerWindows(kavelo::registerProgramWindows);
    app.start();
    return QApplication::exec();
}
