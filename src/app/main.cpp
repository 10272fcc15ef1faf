// Kavelo: the splash, then the start menu, until "Avsluta".

#include <QApplication>

#include "shell/application.h"
#include "shell/toolwindows.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    kavelo::Application app;
    kavelo::registerToolWindows(app);
    app.start();
    return QApplication::exec();
}
