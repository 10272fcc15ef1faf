#pragma once
// The application object: it owns the one design, the services (messages,
// calculator), the start menu and every window that lives for the whole run,
// and it runs the start (splash, start menu) and the end ("Avsluta"). There
// are no globals: windows get what they need from it.
//
// The windows of the other subsystems join the start menu through
// registerWindow (see toolwindows.cpp). A start-menu button whose window is
// not registered stays disabled.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/designstate.h"
#include "mainwindow/shellservices.h"
#include "shell/startmenu.h"

class QTranslator;

namespace kavelo {

class Application;
class Calculator;
class Messages;
class SettingsWindow;
class SplashWindow;

/// Whether a window is created once and only hidden afterwards (its fields
/// keep their texts for the run), or built anew for each opening.
enum class WindowLifetime { KeptAlive, PerOpening };

/// How a subsystem's window is made.
struct WindowEntry {
    /// Creates the window (without showing it). A QDialog is shown with exec();
    /// any other window is shown application-modal.
    std::function<std::unique_ptr<QWidget>(Application&)> create;
    WindowLifetime lifetime = WindowLifetime::PerOpening;
    /// The screenshot's file name without ".png" ("main", "crossover", ...).
    QString screenshotName = {};
};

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

class Application final : public QObject, public ShellServices {
    Q_OBJECT
public:
    /// Sets up the run: the decimal separator from the user's locale, the
    /// Swedish standard buttons, the program icon and the start menu (not yet
    /// shown). Needs a QApplication.
    explicit Application(ApplicationOptions options = {});
    ~Application() override;

    Design& design() { return design_; }
    Messages& messages() { return *messages_; }
    Calculator& calculator() { return *calculator_; }
    StartMenu& startMenu() { return *startMenu_; }

    /// Registers the window a start-menu command opens (Boxes, BoxDimensions,
    /// Crossover, RoomResonances, SmallCalculators, ElementEditor,
    /// ElementPicker) and enables its button.
    void registerWindow(StartCommand command, WindowEntry entry);
    bool hasWindow(StartCommand command) const;
    const std::map<StartCommand, WindowEntry>& windowEntries() const { return entries_; }
    /// A kept-alive window, created on first use (so another window may use it
    /// before it was ever shown); nullptr for other commands.
    QWidget* window(StartCommand command);
    /// Opens a registered window modally.
    void openWindow(StartCommand command, QWidget* parent);

    // What the main window and the tools use.
    void showHelp(QWidget* parent, int topic) override;
    void showAbout(QWidget* parent) override;
    void showSettings(QWidget* parent) override;
    void startCalculator(QWidget* parent) override;
    std::string settingsFilePath() const override;
    void showTips(QWidget* parent);
    /// The settings window, created on first use and kept for the run.
    SettingsWindow& settingsWindow();
    /// "Aktivt element:" in the start menu shows this model name.
    void setActiveElement(const QString& model);
    /// A file in the configuration folder, as the file functions take it.
    std::string configFilePath(const QString& fileName) const;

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
    void keep(std::unique_ptr<QWidget> window);

    ApplicationOptions options_;
    Design design_;
    std::unique_ptr<Messages> ownMessages_;
    std::unique_ptr<Calculator> ownCalculator_;
    Messages* messages_ = nullptr;
    Calculator* calculator_ = nullptr;
    std::unique_ptr<QTranslator> qtTranslator_;
    std::unique_ptr<QTranslator> buttonTranslator_;

    std::unique_ptr<StartMenu> startMenu_;
    std::unique_ptr<SplashWindow> splash_;
    std::map<StartCommand, WindowEntry> entries_;
    // Windows that live for the run, in the order they were loaded.
    std::vector<std::unique_ptr<QWidget>> keptAlive_;
    std::map<StartCommand, QWidget*> keptByCommand_;
    SettingsWindow* settings_ = nullptr;
    // Per-opening windows that are not dialogs, while they are open.
    std::vector<QPointer<QWidget>> openWindows_;
    bool started_ = false;
    bool quitting_ = false;
};

}  // namespace kavelo
