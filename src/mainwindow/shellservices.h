#pragma once
// What the main design window needs from the rest of the program: the windows
// and services that the application object owns.

#include <string>

class QWidget;

namespace kavelo {

class ShellServices {
public:
    virtual ~ShellServices() = default;

    /// Shows the help window modally at a topic (sets helpTopic).
    virtual void showHelp(QWidget* parent, int topic) = 0;
    /// Shows the about window modally.
    virtual void showAbout(QWidget* parent) = 0;
    /// Shows the settings window ("Inställningar") modally.
    virtual void showSettings(QWidget* parent) = 0;
    /// Starts the system calculator; shows "Kunde inte hitta miniräknaren."
    /// itself when it cannot.
    virtual void startCalculator(QWidget* parent) = 0;
    /// Full path of the settings file kavelo.ini.
    virtual std::string settingsFilePath() const = 0;
};

}  // namespace kavelo
