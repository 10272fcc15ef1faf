/*
 * Wires up the start menu's form. A fixed table ties each command to its button's object name, its
 * picture, and either the window it opens or the help topic it shows. windowOf, helpTopicOf and
 * button all look commands up in that table, and the constructor uses it to set the icons and to
 * turn each click into commandClicked. The three tab buttons form a button group whose ids select
 * the matching page of the Frame stack. finishLoading adds the logo, the caption and the centring
 * later, once the splash has gone.
 */
#include "shell/startmenu.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/version.h"
#include "shell/shellpictures.h"
#include "ui_startmenu.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// In kCommands each row sets exactly one of window and topic: the help commands show a topic
// instead of opening a window.
struct CommandInfo {
    StartCommand command;
    const char* button;   // objectName of the button
    const char* picture;  // picture name, empty for plain buttons
    std::optional<WindowId> window;
    std::optional<HelpTopic> topic;
};

// Every command in kStartCommands has exactly one row here; a command with no row would make
// infoOf return null.
const CommandInfo kCommands[] = {
    {StartCommand::Boxes, "Command1", "boxes", WindowId::Main, {}},
    {StartCommand::BoxDimensions, "Command2", "dimensions", WindowId::BoxDimensions, {}},
    {StartCommand::Crossover, "Command3", "crossover", WindowId::Crossover, {}},
    {StartCommand::RoomResonances, "Command4", "room", WindowId::RoomResonances, {}},
    {StartCommand::SmallCalculators, "Command5", "calculators", WindowId::SmallCalculators, {}},
    {StartCommand::ElementEditor, "Command13", "newelement", WindowId::ElementEditor, {}},
    {StartCommand::ElementPicker, "Command12", "findelement", WindowId::ElementPicker, {}},
    {StartCommand::About, "Command15", "about", WindowId::About, {}},
    {StartCommand::GeneralHelp, "Command14", "help", {}, HelpTopic::UsingTheProgram},
    {StartCommand::Tips, "Command11", "tips", WindowId::Tips, {}},
    {StartCommand::Introduction, "Command10", "intro", {}, HelpTopic::Introduction},
    {StartCommand::Help, "Command7", "", {}, HelpTopic::StartMenu},
};

// Linear search over the rows; the first match is returned.
const CommandInfo* infoOf(StartCommand command) {
    for (const CommandInfo& info : kCommands) {
        if (info.command == command) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<WindowId> windowOf(StartCommand command) {
    const CommandInfo* info = infoOf(command);
    return info ? info->window : std::nullopt;
}

std::optional<HelpTopic> helpTopicOf(StartCommand command) {
    const CommandInfo* info = infoOf(command);
    return info ? info->topic : std::nullopt;
}

StartMenu::StartMenu(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::StartMenu>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // The tab buttons and pages are arrays: OptionTab(0..2), Frame(0..2).
    QAbstractButton* tabs[] = {ui_->OptionTab0, ui_->OptionTab1, ui_->OptionTab2};
    QWidget* pages[] = {ui_->Frame0, ui_->Frame1, ui_->Frame2};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The tabs and pages are renamed to the indexed forms OptionTab(0) to OptionTab(2) and
        // Frame(0) to Frame(2); the ui_ pointers still reach the same widgets.
        tabs[i]->setObjectName(QStringLiteral("OptionTab(%1)").arg(i));
        pages[i]->setObjectName(QStringLiteral("Frame(%1)").arg(i));
        // Each button's id is its page index, which idClicked passes to selectTab.
        group->addButton(tabs[i], i);
    }
    connect(group, &QButtonGroup::idClicked, this, &StartMenu::selectTab);

    // Step 1 of loading: the pictures of the picture buttons.
    for (const CommandInfo& info : kCommands) {
        // The button is looked up by objectName among all descendants, so every name in kCommands
        // must exist in the form; the assert checks this only in debug builds.
        auto* button = findChild<QAbstractButton*>(QString::fromUtf8(info.button));
        Q_ASSERT(button);
        // An empty picture string, as for Command7, leaves the button without an icon.
        if (*info.picture) {
            button->setIcon(shellIcon(QString::fromUtf8(info.picture)));
        }
        const StartCommand command = info.command;
        connect(button, &QAbstractButton::clicked, this,
                [this, command] { emit commandClicked(command); });
    }
    // Command8 closes the window, so, like the close box, it reaches quitRequested through
    // closeEvent.
    connect(ui_->Command8, &QPushButton::clicked, this, &QWidget::close);

    // Step 2: "Beräkningar" in front.
    selectTab(0);
}

StartMenu::~StartMenu() = default;

void StartMenu::selectTab(int index) {
    // An index outside 0 to 2 is ignored and the page in front stays.
    if (index < 0 || index > 2) {
        return;
    }
    QAbstractButton* tabs[] = {ui_->OptionTab0, ui_->OptionTab1, ui_->OptionTab2};
    // Checking the tab here also covers calls that do not come from a click, so the tab and the
    // page stay in step.
    tabs[index]->setChecked(true);
    ui_->Frame->setCurrentIndex(index);
}

int StartMenu::currentTab() const {
    return ui_->Frame->currentIndex();
}

QAbstractButton* StartMenu::button(StartCommand command) const {
    const CommandInfo* info = infoOf(command);
    // A command with no table row gives null without searching the widgets.
    return info ? findChild<QAbstractButton*>(QString::fromUtf8(info->button)) : nullptr;
}

void StartMenu::setCommandAvailable(StartCommand command, bool available) {
    // The command must have a row and a button in the form, because b is used without a null
    // check.
    QAbstractButton* b = button(command);
    b->setEnabled(available);
    // The title and text beside a picture button read as disabled with it.
    for (const char* part : {"Title", "Text"}) {
        // Labels are found by the button's objectName plus "Title" or "Text", as in
        // "Command1Title"; a label that does not exist is skipped.
        if (auto* label = findChild<QLabel*>(b->objectName() + QString::fromUtf8(part))) {
            label->setEnabled(available);
        }
    }
}

void StartMenu::setActiveElement(const QString& model) {
    ui_->lblaktivbas->setText(model);
}

void StartMenu::finishLoading() {
    // The logo is rendered at the label's minimum size and the window's pixel ratio, so it stays
    // sharp on high-density screens.
    ui_->logo->setPixmap(
        shellPicture(QStringLiteral("logo"), ui_->logo->minimumSize(), devicePixelRatioF()));
    setWindowTitle(QStringLiteral("Kavelo ") + QString::fromUtf8(kVersionText));
    centreOnScreen(*this);
}

void StartMenu::closeEvent(QCloseEvent* event) {
    // The close box and "Avsluta" end the program alike.
    emit quitRequested();
    // Accepting lets the window close; ending the program is left to whatever handles
    // quitRequested.
    event->accept();
}

}  // namespace kavelo
