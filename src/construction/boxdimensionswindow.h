#pragma once
// The box dimension window ("Lådmått"): the builder chooses a kind of box
// (closed, bass reflex, bandpass, octagon), gives the net volume, the volume
// of the elements and ports, two inside measures and the board thickness, and
// sees the total volume, the third measure, and on "Beräkna mått" the boards
// to saw with a sketch carrying the measures. Each change of a field
// recalculates at once. When the window is shown it takes over the volumes,
// element count and ports of the design's box; it never changes the design.

#include <QDialog>

#include <array>
#include <memory>

#include "construction/dimensions.h"
#include "core/canvas.h"
#include "core/designstate.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class BoxDimensionsWindow;
}

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class BoxDimensionsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit BoxDimensionsWindow(Services& services, QWidget* parent = nullptr);
    ~BoxDimensionsWindow() override;

    /// The kind selected.
    BoxKind kind() const { return kind_; }
    /// Chooses a kind as its option does.
    void selectKind(BoxKind kind);
    /// Presses the selected kind's "Beräkna mått".
    void showResult();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The controls of one kind's input frame.
    struct KindControls {
        QLineEdit* net = nullptr;
        QComboBox* count = nullptr;
        QLineEdit* elementVolume = nullptr;
        QLineEdit* portCount = nullptr;  // the rear chamber's for the bandpass
        QLineEdit* portDiameter = nullptr;
        QLineEdit* portLength = nullptr;
        QLineEdit* frontNet = nullptr;  // bandpass only
        QLineEdit* frontPortCount = nullptr;
        QLineEdit* frontPortDiameter = nullptr;
        QLineEdit* frontPortLength = nullptr;
        QLabel* total = nullptr;
        QLabel* frontTotal = nullptr;  // bandpass only
        QPushButton* calculate = nullptr;
        QRadioButton* option = nullptr;
    };

    KindControls& controls(BoxKind kind) { return kinds_[static_cast<std::size_t>(kind)]; }
    void setUpKinds();
    void setUpFields();
    void connectControls();

    void chooseKind(BoxKind kind);
    Measure solvedMeasure() const;
    QLineEdit* measureField(Measure measure) const;
    void chooseSolvedMeasure();
    void showBandpassPicture();

    Result<DimensionInput> readInput(BoxKind kind) const;
    void calculate(BoxKind kind);
    void showComputed(const DimensionResult& r);
    void showResultOf(BoxKind kind);
    /// Shows a rectangular kind's name, drawing and board list in the result
    /// panel and hides the others'.
    void showPanelOf(BoxKind kind);
    void takeOverDesign();

    std::unique_ptr<Ui::BoxDimensionsWindow> ui_;
    Services& services_;
    const Design& design_;
    Messages& messages_;
    NumericFields* fields_ = nullptr;  // a QObject child of the window

    std::array<KindControls, 4> kinds_;
    std::array<bool, 4> failed_{};  // the kind's total shows "Error - "
    std::array<DisplayList, 4> drawings_;
    DisplayList octagonSymbol_;
    BoxKind kind_ = BoxKind::Closed;
};

}  // namespace kavelo
