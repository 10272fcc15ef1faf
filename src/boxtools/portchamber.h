#pragma once
// One vented chamber's port controls, as the port tube window has one set
// and the two-port window two: the end-correction list, the count, diameter
// and area fields, the length label, the warning button and the air-speed
// label. It declares the three fields' rows, keeps the diameter d its
// computations use, and computes and shows the length and the air speed.

#include <QString>

#include <functional>

#include "core/porttube.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kavelo {

class Messages;
class NumericFields;
class Services;

/// The controls of one chamber.
struct ChamberControls {
    QComboBox* endCorrection;
    QLineEdit* count;
    QLineEdit* diameter;
    QLineEdit* area;
    QLabel* length;
    QLabel* airSpeed;
    QPushButton* warning;
};

/// The design values of one chamber.
struct ChamberValues {
    const float* volumeLitres;
    const float* tuningHz;
    float* endCorrection;
};

/// How a length computation ended.
enum class LengthOutcome { Computed, ZeroValue, Failed };

class PortChamber {
public:
    /// `compute` is what leaving a field or choosing an end correction runs
    /// after the area or diameter update (the window's compute).
    PortChamber(QWidget& window, Services& services, NumericFields& fields,
                ChamberControls controls, ChamberValues values, std::function<void()> compute);

    /// Fills the end-correction list and adds the three fields' rows.
    void setUp();
    /// The count and diameter fields from stored texts, d from the diameter,
    /// and the area from both.
    void load(const QString& countText, const QString& diameterText, float diameterCm);
    /// Selects the end-correction item of the stored factor (none for other
    /// factors).
    void selectEndCorrection();

    /// The area field: the count times the area of one port ("#.##").
    void updateArea();
    /// The diameter field and d from the area and the count.
    void updateDiameter();

    /// Computes and shows the length (the label, its colour, the warning).
    /// A zero value shows "---" and leaves the message to the caller;
    /// another failure shows its number in the air-speed label.
    LengthOutcome computeLength();
    /// The air-speed label at the chamber's tuning and the input power
    /// ("Ej beräknat" without Qms and Qes in use or with Qes not above 0).
    void computeAirSpeed();
    /// Shows a failure's number in the air-speed label.
    void showFailure(const Error& error);

    /// Whether the length label shows a length (not "---").
    bool hasLength() const;
    /// Shows the warning text in a message box without icon.
    void showWarning();

    const ChamberControls& controls() const { return c_; }
    float diameterCm() const { return d_; }

private:
    QWidget& window_;
    Services& services_;
    Messages& messages_;
    NumericFields& fields_;
    ChamberControls c_;
    ChamberValues values_;
    std::function<void()> compute_;
    float d_ = 10;  // cm, the diameter the computations use
    QString warningText_;
};

}  // namespace kavelo
