#pragma once
// Starting the system calculator ("Miniräknare"), a platform service: the
// windows ask for it through startCalculator, tests give it a fake.

#include <QString>
#include <QStringList>

class QWidget;

namespace kavelo {

class Messages;

/// Starts a calculator program.
class Calculator {
public:
    virtual ~Calculator() = default;
    /// Starts it detached; false when none could be started.
    virtual bool start() = 0;
};

/// The system's calculator: on Linux the first of gnome-calculator, kcalc,
/// galculator, mate-calc, qalculate-gtk and xcalc found on the program search
/// path, on Windows calc.exe.
class SystemCalculator final : public Calculator {
public:
    /// Searches `folders` instead of the search path (PATH) when given.
    explicit SystemCalculator(QStringList folders = {});

    /// The program names tried, in order.
    static QStringList candidates();
    /// The full path of the first candidate found, or empty.
    QString find() const;

    bool start() override;

private:
    QStringList folders_;
};

/// Starts the calculator; when it cannot, shows "Kunde inte hitta
/// miniräknaren." (exclamation icon, title "Felmeddelande").
void startCalculator(Calculator& calculator, Messages& messages, QWidget* parent);

}  // namespace kavelo
