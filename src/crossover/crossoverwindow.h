#pragma once
// The crossover window ("Delningsfilter"): four pages behind a row of tab
// buttons. "Delningsfilter" computes a low- or high-pass section of a chosen
// family and order, "Dämpning" an L-pad, "Konjugatlänk" the voice-coil
// compensation and "Notchfilter" the resonance notch. The user types the
// values, presses "Beräkna" and reads the components in the page's list. The
// window neither reads nor changes the design.

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class CrossoverWindow;
}

class QLineEdit;
class QListWidget;

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class CrossoverWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CrossoverWindow(Services& services, QWidget* parent = nullptr);
    ~CrossoverWindow() override;

    /// Brings a page to the front: 0 crossover, 1 attenuation, 2 conjugate
    /// link, 3 notch.
    void selectPage(int index);
    int currentPage() const;

private:
    void setUpFields();
    void connectControls();
    /// Runs a "Beräkna" once the field the click left has been checked;
    /// when that field refused its entry (the focus is back in it), the
    /// click computes nothing.
    void whenFieldsSettled(std::function<void()> action);

    void chooseOrder(int index);
    void updateSchematic();
    void computeSection();
    void computeAttenuator();
    void computeConjugateLink();
    void computeNotch();
    /// "Fel" in a plain box, as the attenuation, link and notch pages say it.
    void showCompensationFailure();

    std::unique_ptr<Ui::CrossoverWindow> ui_;
    Services& services_;
    Messages& messages_;
    NumericFields* fields_ = nullptr;  // a child of the window
};

}  // namespace kavelo
