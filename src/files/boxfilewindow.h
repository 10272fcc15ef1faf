#pragma once
// The box file window: saves the design as a box file or as a text report,
// or opens a box file, in a folder the user browses to. One window class
// serves both directions; the program keeps one of each ("Spara låda",
// "Hämta låda") for the run, so each use starts in the folder of the last
// one that succeeded.

#include <QDialog>

#include <memory>

namespace Ui {
class BoxFileWindow;
}

namespace kavelo {

class DesignFiles;
class FolderPanel;
class Services;

class BoxFileWindow final : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Save, Open };

    BoxFileWindow(Services& services, Mode mode, QWidget* parent = nullptr);
    ~BoxFileWindow() override;

    Mode mode() const { return mode_; }
    FolderPanel& folderPanel() { return *panel_; }

    /// The main button ("&Spara låda" / "&Hämta låda"), also Enter in the
    /// file name field and a double click on a file.
    void run();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool saveText(const QString& folder, const QString& typed);
    /// After a success: the window is hidden and both box file windows start
    /// in this folder next time.
    void succeed();
    DesignFiles* designFiles();

    std::unique_ptr<Ui::BoxFileWindow> ui_;
    Services& services_;
    Mode mode_;
    FolderPanel* panel_ = nullptr;
    QString startFolder_;
    bool restartInStartFolder_ = false;
};

}  // namespace kavelo
