#pragma once
// The two-port window ("Basreflexrör - Bandpasslåda typ 1/2"): the ports of
// a bandpass box's front chamber, and for type 2 of its rear chamber beside
// it, each dimensioned as the bass reflex port is. Built anew for each
// opening, from the design.

#include <QDialog>

#include <memory>

#include "boxtools/portchamber.h"

namespace Ui {
class TwoPortWindow;
}

namespace kavelo {

struct Design;
class NumericFields;
class PortChamber;
class Services;

class TwoPortWindow final : public QDialog {
    Q_OBJECT
public:
    explicit TwoPortWindow(Services& services, QWidget* parent = nullptr);
    ~TwoPortWindow() override;

    /// "&OK": stores the chambers' ports unless a needed length shows "---",
    /// recalculates and closes. "&Avbryt", Escape and the close box close.
    void accept() override;
    void reject() override;

protected:
    /// Each activation: the end corrections of the design, all lengths, then
    /// the rear and front air speeds.
    void showEvent(QShowEvent* event) override;

private:
    bool hasRear() const;
    /// How the lengths of the front and the rear chamber came out.
    struct Lengths {
        LengthOutcome front;
        LengthOutcome rear;  // Computed for a box without a rear port
    };
    /// All lengths of the box type, with one message for zero values.
    Lengths computeLengths();
    /// A chamber's air speed after its length: computed with a length,
    /// "Ej beräknat" after a zero value (told once by the message), and the
    /// failure's number left as it is.
    void computeAirSpeed(PortChamber& chamber, LengthOutcome length);
    /// A compute button: its air-speed label emptied, all lengths, its air
    /// speed.
    void computeChamber(PortChamber& chamber);

    std::unique_ptr<Ui::TwoPortWindow> ui_;
    Services& services_;
    Design& design_;
    NumericFields* fields_;
    std::unique_ptr<PortChamber> front_;
    std::unique_ptr<PortChamber> rear_;
};

}  // namespace kavelo
