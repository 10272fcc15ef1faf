#pragma once
// "Smått & gott": five small acoustic calculators, one panel each, chosen in
// a list: the dB difference of two amplifier powers, an air-core coil's
// winding, the equivalent size of a number of drivers, a wavelength and the
// delay between two drivers. Each panel computes when one of its fields is
// left (the wavelength and the delay also on Enter). A calculation that
// cannot be made leaves its results as they were, without a message. The
// window neither reads nor changes the design.

#include <QDialog>

#include <memory>

namespace Ui {
class SmallCalculatorsWindow;
}

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class SmallCalculatorsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit SmallCalculatorsWindow(Services& services, QWidget* parent = nullptr);
    ~SmallCalculatorsWindow() override;

    /// The calculators in list order.
    enum Calculator { DbDifference, Coil, Equivalence, Wavelength, Delay };
    /// Chooses a calculator in the list and shows its results for the values
    /// its fields hold.
    void showCalculator(Calculator calculator);

private:
    void setUpFields();
    void choose(int index);
    void explainChoice();
    void showPowerDifference();
    void showCoil();
    void showEquivalentSize();
    void showWavelength();
    /// Reads the distance field into the stored distance when it holds a
    /// number; true when it did.
    bool storeDistance();
    void showDelay(const QString& unit);

    std::unique_ptr<Ui::SmallCalculatorsWindow> ui_;
    Messages& messages_;
    Services& services_;
    NumericFields* fields_ = nullptr;  // a QObject child of the window

    // The window's stored values.
    float smallPowerW_ = 160;
    float largePowerW_ = 320;
    float inductanceMh_ = 1;
    float resistanceOhm_ = 0.5f;
    float frequencyHz_ = 50;
    float knownCount_ = 2;
    float knownSizeInch_ = 8;
    float equivalentCount_ = 1;
    float distanceCm_ = 8;
};

}  // namespace kavelo
