#pragma once
// The settings window (frmsetup, "Inställningar"): the amplifier power the
// port windows use for the air speed in the port, and the hidden option
// "Beräkna direkt" behind calcDirect. Created once and only hidden, so the
// power keeps its text for the whole run.

#include <QDialog>

#include <memory>

#include "core/designstate.h"

namespace Ui {
class SettingsWindow;
}

namespace kavelo {

class Messages;
class NumericFields;

class SettingsWindow final : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(Design& design, Messages& messages, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    /// The text of the power field `useeffect`, in watts ("50" at start); the
    /// port windows read it as the power.
    QString powerText() const;

    /// Ticks or unticks the hidden "Beräkna direkt", which sets calcDirect.
    void setCalcDirect(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void settlePower();

    Design& design_;
    Messages& messages_;
    std::unique_ptr<Ui::SettingsWindow> ui_;
    NumericFields* fields_;
};

}  // namespace kavelo
