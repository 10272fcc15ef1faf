#pragma once
// The tips window (frmtips): one of the 47 tips at a time, paged with
// "<< &Föregående" and "&Nästa >>".

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TipsWindow;
}

namespace kavelo {

class Messages;

/// "Tips": starts at a random tip (never tip 0) each time it is built.
class TipsWindow final : public QDialog {
    Q_OBJECT
public:
    /// `random` gives numbers in [0, 1) for the first tip; by default a
    /// generator seeded from the clock.
    TipsWindow(Messages& messages, QWidget* parent = nullptr, std::function<double()> random = {});
    ~TipsWindow() override;

    /// The index of the tip shown, 0 to 46.
    int currentTip() const { return index_; }

private:
    void showTip();

    Messages& messages_;
    std::unique_ptr<Ui::TipsWindow> ui_;
    int index_ = 0;
};

}  // namespace kavelo
