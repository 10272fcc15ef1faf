#pragma once
// The Q correction window ("Q-värde"): the element's total Q raised by a
// resistance in series with it, computed from the series and voice-coil
// resistances, and on request put into the design in place of the element's
// Q. Built anew for each opening.

#include <QDialog>

#include <memory>

namespace Ui {
class QCorrectionWindow;
}

namespace kavelo {

struct Design;
class Messages;
class NumericFields;
class Services;

class QCorrectionWindow final : public QDialog {
    Q_OBJECT
public:
    explicit QCorrectionWindow(Services& services, QWidget* parent = nullptr);
    ~QCorrectionWindow() override;

    /// "&Avbryt", Escape and the close box: close; what "&Beräkna" stored
    /// stays in the design.
    void reject() override;

private:
    /// "&Beräkna": the resistances into the design, the corrected Q into
    /// elemQtsCorr and newq, and a recalculation.
    void compute();
    /// "Använd nytt &Q": the corrected Q becomes the Q in use.
    void useNewQ();

    std::unique_ptr<Ui::QCorrectionWindow> ui_;
    Services& services_;
    Design& design_;
    Messages& messages_;
    NumericFields* fields_;
};

}  // namespace kavelo
