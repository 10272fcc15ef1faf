#pragma once
// The application object: it owns the one design, the services (messages,
// calculator), the start menu and every window that lives for the whole run,
// and it runs the start (splash, start menu) and the end ("Avsluta"). There
// are no globals: windows get what they need from it.
//
// Every window is registered in the window registry by its subsystem (see
// widgets/windowregistry.h and programwindows.cpp); the application object
// opens them by id, owns those that live for the run, and enables a
// start-menu button exactly when its window is registered.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/designstate.h"
#include "shell/startmenu.h"
#include "widgets/designhost.h"
#include "widgets/services.h"
#include "widgets/windowregistry.h"

namespace kavelo {

class Calculator;
class Messages;
class SplashWindow;

/// What a test or a tool may change about the run.
struct ApplicationOptions {
    /// How long the splash stays before the start menu shows (milliseconds).
    int splashMilliseconds = 2000;
    /// The message service; Qt's dialogs when not given.
    Messages* messages = nullptr;
    /// The calculator; the system's when not given.
    Calculator* calculator = nullptr;
    /// The folder of calc.ini and kavelo.ini; configFolder() when empty.
    QString configFolder = {};
    /// Numbers in [0, 1) for the tips window's first tip; the clock-seeded
    /// generator when not given.
    std::function<double()> random = {};
};

class Application final : public QObject, public Services {
    Q_OBJECT
public:
    /// Sets up the run: the decimal separator from the user's locale, the
    /// Swedish standard buttons, the program icon and the start menu (not yet
    /// shown). Needs a QApplication.
    explicit Application(ApplicationOptions options = {});
    ~Application() override;

    Calculator& calculator() { return *calculator_; }
    StartMenu& startMenu() { return *startMenu_; }

    /// Registers one window and enables its start-menu button, if it has one.
    bool registerWindow(WindowEntry entry);
    /// Runs a subsystem's register function (or registerProgramWindows) and
    /// updates the start menu's buttons.
    void registerWindows(const std::function<void(WindowRegistry&)>& registerFunction);
    const WindowRegistry& registry() const { return registry_; }

    // Services: what every window uses.
    Design& design() override { return design_; }
    Messages& messages() override { return *messages_; }
    DesignHost& designHost() override { return designHost_; }
    void showHelp(QWidget* parent, HelpTopic topic) override;
    void startCalculator(QWidget* parent) override;
    bool canOpenWindow(WindowId id) const override;
    void openWindow(WindowId id, QWidget* parent, OpenedBy by = OpenedBy::Command) override;
    QWidget* keptWindow(WindowId id) override;
    std::string configFilePath(const std::string& fileName) const override;

    /// "Aktivt element:" in the start menu shows this model name.
    void setActiveElement(const QString& model);

    /// Shows the splash; after its time the start menu loads and shows
    /// (started() is emitted then). Returns at once.
    void start();
    bool isStarted() const { return started_; }
    /// Ends the run: every loaded window is closed (its own closing runs) and
    /// destroyed in the order they were loaded, then the event loop ends.
    void quit();

signals:
    void started();
    void finished();

private:
    void finishLoading();
    void onCommand(StartCommand command);
    void updateCommands();

    ApplicationOptions options_;
    Design design_;
    // Before the windows, which hold on to it.
    DesignHost designHost_;
    std::unique_ptr<Messages> ownMessages_;
    std::unique_ptr<Calculator> ownCalculator_;
    Messages* messages_ = nullptr;
    Calculator* calculator_ = nullptr;

    std::unique_ptr<StartMenu> startMenu_;
    std::unique_ptr<SplashWindow> splash_;
    WindowRegistry registry_;
    // Windows that live for the run, in the order they were loaded.
    std::vector<std::pair<WindowId, std::unique_ptr<QWidget>>> keptAlive_;
    // Per-opening windows that are not dialogs, while they are open.
    std::vector<QPointer<QWidget>> openWindows_;
    bool started_ = false;
    bool quitting_ = false;
};

}  // namespace kavelo
