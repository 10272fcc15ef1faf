// kavelo-cli: see cli.h and `kavelo-cli --help`.

#include <QGuiApplication>
#include <QLocale>

#include <ctime>
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "core/numbertext.h"

namespace {

/// Qt's own notes (a missing runtime folder, font fallbacks) are not the
/// tool's output: only serious messages reach standard error.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

std::chrono::year_month_day today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietMessages);
    const QString point = QLocale::system().decimalPoint();
    kavelo::setDecimalSeparator(point == QStringLiteral(".") ? '.' : ',');

    std::unique_ptr<QGuiApplication> app;
    int appArgc = 1;
    kavelo::cli::Environment env;
    env.today = today();
    env.prepareGraphics = [&] {
        if (app) {
            return;
        }
        // Drawing needs no display: without a chosen platform, draw offscreen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QGuiApplication>(appArgc, argv);
    };

    const std::vector<std::string> args(argv + 1, argv + argc);
    return kavelo::cli::run(args, std::cout, std::cerr, env);
}
