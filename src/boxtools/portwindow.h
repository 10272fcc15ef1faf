#pragma once
// The port tube window ("Basreflexrör"): the length of the bass reflex box's
// ports for a count and diameter, with the end correction of their mounting,
// the length warnings and the air speed at the input power. "&OK" stores the
// count, diameter and length. Created once and only hidden: its fields keep
// their texts between openings until the design changes.

#include <QDialog>

#include <memory>

namespace Ui {
class PortWindow;
}

namespace kavelo {

struct Design;
class NumericFields;
class PortChamber;
class Services;

class PortWindow final : public QDialog {
    Q_OBJECT
public:
    /// The fields and d from the design's port (one of 10 cm when none).
    explicit PortWindow(Services& services, QWidget* parent = nullptr);
    ~PortWindow() override;

    /// "&OK": stores the port unless the length shows "---", recalculates
    /// and hides. "&Avbryt", Escape and the close box only hide.
    void accept() override;
    void reject() override;

protected:
    /// Each showing: the length "---", the end correction of the design,
    /// then the length computed.
    void showEvent(QShowEvent* event) override;

private:
    /// The count, diameter and area fields and d from the design's port;
    /// at the first load and whenever the design changed while hidden.
    void loadPort();
    /// "&Beräkna": the length, then the air speed.
    void compute();

    std::unique_ptr<Ui::PortWindow> ui_;
    Services& services_;
    Design& design_;
    NumericFields* fields_;
    std::unique_ptr<PortChamber> chamber_;
};

}  // namespace kavelo
