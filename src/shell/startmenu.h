#pragma once
// The start menu (Form1): the window the program opens with, and the hub from
// which every tool window is reached. Three tab buttons bring one of three
// pages of picture buttons to the front; "Hjälp" and "Avsluta" sit below.

#include <QWidget>

#include <memory>
#include <optional>

#include "core/helptopic.h"
#include "widgets/windowid.h"

namespace Ui {
class StartMenu;
}

class QAbstractButton;

namespace kavelo {

/// The start menu's commands, by what they open.
enum class StartCommand {
    Boxes,             // Command1 "Lådor": the main design window
    BoxDimensions,     // Command2 "Lådmått"
    Crossover,         // Command3 "Delningsfilter"
    RoomResonances,    // Command4 "Rumsresonanser"
    SmallCalculators,  // Command5 "Smått & gott"
    ElementEditor,     // Command13 "Skapa element"
    ElementPicker,     // Command12 "Sök element" (hidden)
    About,             // Command15 "Om programmet"
    GeneralHelp,       // Command14 "Allmän hjälp": help topic 1
    Tips,              // Command11 "Tips"
    Introduction,      // Command10 "Inledning": help topic 2
    Help,              // Command7 "Hjälp": help topic 0
};

/// Every start-menu command.
inline constexpr StartCommand kStartCommands[] = {
    StartCommand::Boxes,
    StartCommand::BoxDimensions,
    StartCommand::Crossover,
    StartCommand::RoomResonances,
    StartCommand::SmallCalculators,
    StartCommand::ElementEditor,
    StartCommand::ElementPicker,
    StartCommand::About,
    StartCommand::GeneralHelp,
    StartCommand::Tips,
    StartCommand::Introduction,
    StartCommand::Help,
};

/// The window a command opens; nothing for the help commands.
std::optional<WindowId> windowOf(StartCommand command);
/// The help topic a help command shows; nothing for the others.
std::optional<HelpTopic> helpTopicOf(StartCommand command);

/// The start menu window. Its owner (the application object) reacts to the
/// commands and decides which are available.
class StartMenu final : public QWidget {
    Q_OBJECT
public:
    explicit StartMenu(QWidget* parent = nullptr);
    ~StartMenu() override;

    /// Brings page 0, 1 or 2 to the front, as its tab button does.
    void selectTab(int index);
    /// The page in front.
    int currentTab() const;

    /// The button of a command.
    QAbstractButton* button(StartCommand command) const;
    /// Enables a command's picture button (and greys its labels when not).
    void setCommandAvailable(StartCommand command, bool available);

    /// "Aktivt element:" shows the model name of the active element.
    void setActiveElement(const QString& model);

    /// The end of loading, once the splash has gone: the logo, the caption
    /// "Kavelo 3.20" and the window centred on the screen.
    void finishLoading();

signals:
    void commandClicked(kavelo::StartCommand command);
    /// "Avsluta" or the close box: the program is to end.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::StartMenu> ui_;
};

}  // namespace kavelo
