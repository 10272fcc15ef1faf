#pragma once
// The splash window (welcome): shown while the start menu loads.

#include <QWidget>

#include <memory>

namespace Ui {
class SplashWindow;
}

namespace kavelo {

/// Borderless, not in the task bar: the picture, "Kavelo" with the version
/// label beside it, and "Beräkningsprogram för högtalare." under them.
class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
    ~SplashWindow() override;

private:
    std::unique_ptr<Ui::SplashWindow> ui_;
};

}  // namespace kavelo
