#pragma once
// The about window (frmom): the program's icon, logo and version.

#include <QDialog>

#include <memory>

namespace Ui {
class AboutWindow;
}

namespace kavelo {

/// "Om...": white, fixed size, closed by "&OK".
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

private:
    std::unique_ptr<Ui::AboutWindow> ui_;
};

}  // namespace kavelo
