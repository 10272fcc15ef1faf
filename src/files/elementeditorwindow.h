#pragma once
// The element editor ("Skapa/hämta element"): the user types an element's
// datasheet values, saves them as element files, opens element files from
// the folder panel to change them, makes folders, and finally loads the
// element into the design. It keeps its own element record; only "Ladda
// element" touches the design. The folder shown is kept in mapp.ini from one
// opening to the next.

#include <QDialog>

#include <memory>

#include "files/elementfile.h"

namespace Ui {
class ElementEditorWindow;
}

namespace kavelo {

class FolderPanel;
class NumericFields;
class Services;

class ElementEditorWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ElementEditorWindow(Services& services, QWidget* parent = nullptr);
    ~ElementEditorWindow() override;

    const ElementRecord& record() const { return record_; }
    /// The file "&Spara" writes to; empty while the editor has none.
    const QString& filePath() const { return filePath_; }
    FolderPanel& folderPanel() { return *panel_; }
    /// Shows an element file of the folder shown (a click on it in the list).
    void openFile(const QString& name);

    void done(int result) override;

private:
    void setUpFields();
    void storeModel(const QString& text);
    void clearAll();  // "&Nytt"
    void showRecord();
    void setUseQmsQes(bool use);
    void computedQtsUpdate();
    void efficiencyUpdate();
    void consistencyUpdate();
    void save();
    void saveAs();
    void newFolder();
    void loadElement();
    void readFolderFile();
    void writeFolderFile();

    std::unique_ptr<Ui::ElementEditorWindow> ui_;
    Services& services_;
    NumericFields* fields_ = nullptr;
    FolderPanel* panel_ = nullptr;
    ElementRecord record_;
    QString filePath_;
};

}  // namespace kavelo
