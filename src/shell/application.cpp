#include "shell/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "core/numbertext.h"
#include "core/version.h"
#include "files/configlocation.h"
#include "files/settingsfile.h"
#include "shell/calculator.h"
#include "shell/registration.h"
#include "shell/shellpictures.h"
#include "shell/splashwindow.h"
#include "shell/swedishtexts.h"
#include "widgets/qtmessages.h"

namespace kavelo {

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    QCoreApplication::setApplicationName(QStringLiteral("Kavelo"));
    // The desktop's task bar finds the menu entry, and so the icon, by this.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kApplicationId));

    // The user's decimal separator, for every number the user reads or types.
    setDecimalSeparator(QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.');

    // The program speaks Swedish whatever the locale, Qt's own dialogs too.
    installSwedishTexts(*this);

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
    connect(&designHost_, &DesignHost::elementLoaded, this, &Application::setActiveElement);
    registerWindows(
        [this](WindowRegistry& registry) { registerShellWindows(registry, options_.random); });
}

Application::~Application() {
    // Loaded windows go first, in the order they were loaded, before the start
    // menu they may point to.
    for (auto& [id, window] : keptAlive_) {
        window.reset();
    }
    keptAlive_.clear();
    splash_.reset();
    startMenu_.reset();
}

bool Application::registerWindow(WindowEntry entry) {
    const bool added = registry_.add(std::move(entry));
    updateCommands();
    return added;
}

void Application::registerWindows(const std::function<void(WindowRegistry&)>& registerFunction) {
    registerFunction(registry_);
    updateCommands();
}

void Application::updateCommands() {
    for (StartCommand command : kStartCommands) {
        if (const std::optional<WindowId> id = windowOf(command)) {
            startMenu_->setCommandAvailable(command, canOpenWindow(*id));
        }
    }
}

bool Application::canOpenWindow(WindowId id) const {
    return registry_.contains(id);
}

QWidget* Application::keptWindow(WindowId id) {
    const WindowEntry* entry = registry_.find(id);
    if (!entry || entry->lifetime != WindowLifetime::KeptAlive) {
        return nullptr;
    }
    const auto kept = std::find_if(keptAlive_.begin(), keptAlive_.end(),
                                   [id](const auto& k) { return k.first == id; });
    if (kept != keptAlive_.end()) {
        return kept->second.get();
    }
    // Created on first use; a window may create another it relies on (the
    // main window the box window), which is then loaded first.
    std::unique_ptr<QWidget> created = entry->create(*this);
    QWidget* raw = created.get();
    if (raw) {
        keptAlive_.emplace_back(id, std::move(created));
    }
    return raw;
}

namespace {

// Shows a window modally to the rest of the program: a dialog with exec(),
// any other window application-modal. A kept-alive window has no parent
// widget (the application owns it), so it is kept above the window that
// opened it.
void showModal(QWidget& window, QWidget* opener) {
    if (opener && !window.parentWidget()) {
        window.winId();
        if (QWindow* handle = window.windowHandle()) {
            handle->setTransientParent(opener->window()->windowHandle());
        }
    }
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

void Application::openWindow(WindowId id, QWidget* parent, OpenedBy by) {
    const WindowEntry* entry = registry_.find(id);
    if (!entry) {
        return;
    }
    if (by == OpenedBy::Command && entry->beforeOpen && !entry->beforeOpen(*this, parent)) {
        return;
    }
    if (entry->lifetime == WindowLifetime::KeptAlive) {
        if (QWidget* w = keptWindow(id)) {
            showModal(*w, parent);
        }
        return;
    }
    std::unique_ptr<QWidget> created = entry->create(*this);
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
    showModal(*w, parent);
}

void Application::onCommand(StartCommand command) {
    QWidget* menu = startMenu_.get();
    if (const std::optional<HelpTopic> topic = helpTopicOf(command)) {
        showHelp(menu, *topic);
    } else if (const std::optional<WindowId> id = windowOf(command)) {
        openWindow(*id, menu);
    }
}

void Application::showHelp(QWidget* parent, HelpTopic topic) {
    design_.helpTopic = helpTopicNumber(topic);
    openWindow(WindowId::Help, parent);
}

void Application::startCalculator(QWidget* parent) {
    kavelo::startCalculator(*calculator_, *messages_, parent);
}

std::string Application::configFilePath(const std::string& fileName) const {
    return kavelo::configFilePath(
        options_.configFolder.isEmpty() ? configFolder() : options_.configFolder, fileName);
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
    design_.calcPath = readCalcPath(configFilePath(kCalcFileName));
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
    for (const auto& [id, window] : keptAlive_) {
        window->close();
    }
    for (auto& [id, window] : keptAlive_) {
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
