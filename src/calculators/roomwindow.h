#pragma once
// The room resonance window ("Rumsresonanser"): from a listening room's
// height, width and depth it lists 14 mode frequencies, draws them on the
// frequency axis, and shows the room's proportions A and B beside a ranking
// of good proportions. It neither reads nor changes the design.

#include <QDialog>

#include <memory>

#include "core/canvas.h"

namespace Ui {
class RoomWindow;
}

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class RoomWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RoomWindow(Services& services, QWidget* parent = nullptr);
    ~RoomWindow() override;

    /// "Visa frekvenser": reads the three fields and shows the modes and the
    /// proportions, or tells that a measure is missing or wrong.
    void showFrequencies();

    /// The picture of the modes the window shows.
    const DisplayList& modePicture() const { return picture_; }

private:
    std::unique_ptr<Ui::RoomWindow> ui_;
    Messages& messages_;
    Services& services_;
    NumericFields* fields_ = nullptr;  // a QObject child of the window
    DisplayList picture_;
};

}  // namespace kavelo
