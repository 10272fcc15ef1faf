#pragma once
// The saved-curve window ("Sparade parametrar"): the parameters of the saved
// design beside those of the current design, so the user sees what the two
// curves in the diagram stand for. It only shows; it follows every
// recalculation while it is open.

#include <QDialog>

#include <memory>

namespace Ui {
class SavedCurveWindow;
}

namespace kavelo {

class Services;
struct ParameterColumn;

class SavedCurveWindow final : public QDialog {
    Q_OBJECT
public:
    explicit SavedCurveWindow(Services& services, QWidget* parent = nullptr);
    ~SavedCurveWindow() override;

    /// Shows both columns from the design as it is now.
    void refresh();

private:
    void showColumn(const ParameterColumn& column, bool saved);

    Services& services_;
    std::unique_ptr<Ui::SavedCurveWindow> ui_;
};

}  // namespace kavelo
