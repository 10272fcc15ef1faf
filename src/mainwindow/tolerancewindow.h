#pragma once
// The tolerance band window ("Toleransband"): the spreads of Fs, Vas, Qts,
// box volume and tuning in percent, and "Visa toleransband", which draws the
// band behind the main diagram's current curve. Every accepted spread and the
// tick take effect at once (the diagram follows) and are kept in the
// program's own settings. Built anew for each opening.

#include <QDialog>

#include <memory>

#include "mainwindow/tolerancesettings.h"

namespace Ui {
class ToleranceWindow;
}

namespace kavelo {

class NumericFields;
class Services;

class ToleranceWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ToleranceWindow(Services& services, QWidget* parent = nullptr);
    ~ToleranceWindow() override;

    void accept() override;
    void reject() override;

private:
    /// Keeps the choice, hands the band to the diagram and redraws it.
    void apply();
    /// How many designs the band holds and leaves out, for the design as it
    /// stands.
    void showCount();

    std::unique_ptr<Ui::ToleranceWindow> ui_;
    Services& services_;
    NumericFields* fields_;
    ToleranceChoice choice_;
    /// The fields apply their value on every accepted change and step.
    const Flag applyAtOnce_ = kTrue;
};

}  // namespace kavelo
