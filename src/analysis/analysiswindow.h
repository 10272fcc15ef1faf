#pragma once
// The analysis window ("Analys"): one of the analysis curves (cone
// excursion, port air speed, impedance and its phase, phase and group delay
// of the sound, maximum level) of the current design in red and, while the
// main diagram shows it, of the saved design in blue, over 10 to 1000 Hz,
// with its limit line, the power per element that drives it, and a read-out
// under the mouse. Resizable. Created once and only hidden; it follows every
// recalculation, so a new element or box shows at once.

#include <QDialog>

#include <memory>
#include <optional>

#include "analysis/analysis.h"
#include "analysis/analysisplot.h"
#include "core/canvas.h"

namespace Ui {
class AnalysisWindow;
}

namespace kavelo {

class NumericFields;
class Services;

class AnalysisWindow final : public QDialog {
    Q_OBJECT
public:
    explicit AnalysisWindow(Services& services, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    /// Shows a quantity as choosing it in the list does.
    void showQuantity(AnalysisQuantity q);
    /// The curves drawn last (the current design's).
    const AnalysisCurves& curves() const { return current_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Computes the curves of the design (and the saved one) and draws.
    void refresh();
    /// Draws the chosen quantity from the curves computed last.
    void draw();
    void copyPicture();
    void savePicture();

    std::unique_ptr<Ui::AnalysisWindow> ui_;
    Services& services_;
    NumericFields* fields_ = nullptr;
    double powerW_ = kDefaultAnalysisPowerW;
    AnalysisCurves current_;
    std::optional<AnalysisCurves> saved_;
    DisplayList list_;
    AnalysisPlot plot_;
};

}  // namespace kavelo
