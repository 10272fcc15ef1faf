#pragma once
// The element picker ("Hämta element"): browse the element files of a
// folder, see an element's values without loading it, and load the chosen
// one into the design.

#include <QDialog>

#include <memory>

#include "files/elementfile.h"

namespace Ui {
class ElementPickerWindow;
}

namespace kavelo {

class FolderPanel;
class Services;

class ElementPickerWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ElementPickerWindow(Services& services, QWidget* parent = nullptr);
    ~ElementPickerWindow() override;

    FolderPanel& folderPanel() { return *panel_; }
    /// Shows the values of a file of the list (a click on it).
    void preview(const QString& name);
    /// "&OK": loads the selected element into the design.
    void loadSelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    QString selectedName() const;

    std::unique_ptr<Ui::ElementPickerWindow> ui_;
    Services& services_;
    FolderPanel* panel_ = nullptr;
    ElementRecord preview_;
};

}  // namespace kavelo
