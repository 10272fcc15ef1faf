#include "shell/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "core/numbertext.h"
#include "files/configlocation.h"
#include "files/settingsfile.h"
#include "mainwindow/settingswindow.h"
#include "shell/aboutwindow.h"
#include "shell/calculator.h"
#include "shell/helpwindow.h"
#include "shell/shellpictures.h"
#include "shell/splashwindow.h"
#include "shell/swedishbuttons.h"
#include "shell/tipswindow.h"
#include "shell/version.h"
#include "widgets/qtmessages.h"

namespace kavelo {

namespace {

// The commands whose windows other subsystems build.
constexpr StartCommand kToolCommands[] = {
    StartCommand::Boxes,          StartCommand::BoxDimensions,    StartCommand::Crossover,
    StartCommand::RoomResonances, StartCommand::SmallCalculators, StartCommand::ElementEditor,
    StartCommand::ElementPicker,
};

}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    QCoreApplication::setApplicationName(QStringLiteral("Kavelo"));
    // The desktop's task bar finds the menu entry, and so the icon, by this.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kApplicationId));

    // The user's decimal separator, for every number the user reads or types.
    setDecimalSeparator(QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.');

    // The program speaks Swedish whatever the locale: Qt's own Swedish texts
    // where the system has them, and the standard buttons in any case.
    qtTranslator_ = std::make_unique<QTranslator>();
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    if (qtTranslator_->load(swedish, QStringLiteral("qtbase"), QStringLiteral("_"), translations) ||
        qtTranslator_->load(swedish, QStringLiteral("qt"), QStringLiteral("_"), translations)) {
        QCoreApplication::installTranslator(qtTranslator_.get());
    }
    buttonTranslator_ = std::make_unique<SwedishButtons>();
    QCoreApplication::installTranslator(buttonTranslator_.get());

    QApplication::setWindowIcon(programIcon());

    if (options_.messages) {
        messages_ = options_.messages;
    } else {
        ownMessages_ = std::make_unique<QtMessages>();
        messages_ = ownMessages_.get();
    }
    if (options_.calculator) {
        calculator_ = options_.calculator;
    } else {
        ownCalculator_ = std::make_unique<SystemCalculator>();
        calculator_ = ownCalculator_.get();
    }

    startMenu_ = std::make_unique<StartMenu>();
    connect(startMenu_.get(), &StartMenu::commandClicked, this, &Application::onCommand);
    connect(startMenu_.get(), &StartMenu::quitRequested, this, &Application::quit);
    updateCommands();
}

Application::~Application() {
    // Loaded windows go first, in the order they were loaded, before the start
    // menu they may point to.
    for (auto& window : keptAlive_) {
        window.reset();
    }
    keptAlive_.clear();
    splash_.reset();
    startMenu_.reset();
}

void Application::registerWindow(StartCommand command, WindowEntry entry) {
    entries_[command] = std::move(entry);
    updateCommands();
}

bool Application::hasWindow(StartCommand command) const {
    return entries_.count(command) > 0;
}

void Application::updateCommands() {
    for (StartCommand command : kToolCommands) {
        startMenu_->setCommandAvailable(command, hasWindow(command));
    }
}

void Application::keep(std::unique_ptr<QWidget> window) {
    keptAlive_.push_back(std::move(window));
}

QWidget* Application::window(StartCommand command) {
    const auto entry = entries_.find(command);
    if (entry == entries_.end() || entry->second.lifetime != WindowLifetime::KeptAlive) {
        return nullptr;
    }
    if (const auto kept = keptByCommand_.find(command); kept != keptByCommand_.end()) {
        return kept->second;
    }
    std::unique_ptr<QWidget> created = entry->second.create(*this);
    QWidget* raw = created.get();
    keptByCommand_[command] = raw;
    keep(std::move(created));
    return raw;
}

namespace {

// Shows a window modally to the rest of the program: a dialog with exec(),
// any other window application-modal.
void showModal(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->exec();
        return;
    }
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void Application::openWindow(StartCommand command, QWidget* parent) {
    const auto entry = entries_.find(command);
    if (entry == entries_.end()) {
        return;
    }
    if (entry->second.lifetime == WindowLifetime::KeptAlive) {
        if (QWidget* w = window(command)) {
            showModal(*w);
        }
        return;
    }
    std::unique_ptr<QWidget> created = entry->second.create(*this);
    if (!created) {
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(created.get())) {
        if (!dialog->parent() && parent) {
            dialog->setParent(parent, dialog->windowFlags());
        }
        dialog->exec();
        return;  // built anew for each opening: destroyed here
    }
    QWidget* w = created.release();
    w->setAttribute(Qt::WA_DeleteOnClose);
    openWindows_.emplace_back(w);
    showModal(*w);
}

void Application::onCommand(StartCommand command) {
    QWidget* menu = startMenu_.get();
    switch (command) {
        case StartCommand::About:
            showAbout(menu);
            return;
        case StartCommand::GeneralHelp:
            showHelp(menu, 1);
            return;
        case StartCommand::Introduction:
            showHelp(menu, 2);
            return;
        case StartCommand::Help:
            showHelp(menu, 0);
            return;
        case StartCommand::Tips:
            showTips(menu);
            return;
        default:
            openWindow(command, menu);
            return;
    }
}

void Application::showHelp(QWidget* parent, int topic) {
    design_.helpTopic = static_cast<std::int16_t>(topic);
    HelpWindow help(design_, parent);
    help.exec();
}

void Application::showAbout(QWidget* parent) {
    AboutWindow about(parent);
    about.exec();
}

void Application::showTips(QWidget* parent) {
    TipsWindow tips(*messages_, parent, options_.random);
    tips.exec();
}

SettingsWindow& Application::settingsWindow() {
    if (!settings_) {
        auto created = std::make_unique<SettingsWindow>(design_, *messages_, startMenu_.get());
        settings_ = created.get();
        keep(std::move(created));
    }
    return *settings_;
}

void Application::showSettings(QWidget*) {
    settingsWindow().exec();
}

void Application::startCalculator(QWidget* parent) {
    kavelo::startCalculator(*calculator_, *messages_, parent);
}

std::string Application::configFilePath(const QString& fileName) const {
    const QString folder = options_.configFolder.isEmpty() ? configFolder() : options_.configFolder;
    return QDir::toNativeSeparators(QDir(folder).filePath(fileName)).toStdString();
}

std::string Application::settingsFilePath() const {
    return configFilePath(QString::fromUtf8(kSettingsFileName));
}

void Application::setActiveElement(const QString& model) {
    startMenu_->setActiveElement(model);
}

void Application::start() {
    splash_ = std::make_unique<SplashWindow>();
    splash_->show();
    splash_->raise();
    if (options_.splashMilliseconds <= 0) {
        finishLoading();
        return;
    }
    // A timer on the monotonic clock: the splash paints meanwhile, and the
    // wait neither busy-waits nor depends on the time of day.
    QTimer::singleShot(options_.splashMilliseconds, this, &Application::finishLoading);
}

void Application::finishLoading() {
    if (quitting_ || started_) {
        return;
    }
    splash_.reset();
    design_.calcPath = readCalcPath(configFilePath(QString::fromUtf8(kCalcFileName)));
    startMenu_->finishLoading();
    startMenu_->show();
    startMenu_->raise();
    startMenu_->activateWindow();
    started_ = true;
    emit started();
}

void Application::quit() {
    if (quitting_) {
        return;
    }
    quitting_ = true;
    splash_.reset();
    // Every loaded window, in the order it was loaded, runs its own closing
    // (the main window writes the settings file) and is then destroyed.
    for (const QPointer<QWidget>& w : openWindows_) {
        if (w) {
            w->close();
        }
    }
    for (const auto& window : keptAlive_) {
        window->close();
    }
    keptByCommand_.clear();
    settings_ = nullptr;
    for (auto& window : keptAlive_) {
        window.reset();
    }
    keptAlive_.clear();
    if (startMenu_->isVisible()) {
        startMenu_->close();
    }
    emit finished();
    QCoreApplication::quit();
}

}  // namespace kavelo
