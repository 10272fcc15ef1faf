#pragma once
// "Konvertera": converts a datasheet value between litres, US gallons, cubic
// inches and cubic feet, or between millimetres and inches. The user types
// the value and clicks the unit it is given in; the labels beside every unit
// of the group show the value in that unit, the clicked unit's own label in
// red. The element editor opens it; it neither reads nor changes the design.

#include <QDialog>

#include <memory>

#include "calculators/unitconversion.h"

class QLabel;
class QRadioButton;

namespace Ui {
class ConversionWindow;
}

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class ConversionWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ConversionWindow(Services& services, QWidget* parent = nullptr);
    ~ConversionWindow() override;

    /// The value the conversions start from (the field's text once accepted).
    float storedValue() const { return stored_; }

    /// Chooses a unit as a click does and converts the stored value.
    void chooseVolumeUnit(VolumeUnit unit);
    void chooseDistanceUnit(DistanceUnit unit);

private:
    void setUpField();
    void connectControls();
    void showVolumeMode(bool volume);
    void clearUnitChoices(bool volumeOnly);
    QRadioButton* option(VolumeUnit unit) const;
    QLabel* label(VolumeUnit unit) const;
    QRadioButton* option(DistanceUnit unit) const;
    QLabel* label(DistanceUnit unit) const;

    std::unique_ptr<Ui::ConversionWindow> ui_;
    Messages& messages_;
    Services& services_;
    NumericFields* fields_ = nullptr;  // a QObject child of the window
    float stored_ = 50;
};

}  // namespace kavelo
