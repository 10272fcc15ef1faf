#pragma once
// The folder browsing panel of the file windows (box files, the element
// editor and the element picker): a drive list, a folder list and a file list
// filtered by the window's pattern ("*.box", "*.elm"). The window's form holds
// the three lists (`enhet`, `katalog`, `fil`); the panel gives them their
// behaviour:
//
// - the drive list holds the file system roots a user can reach: "/", the
//   mounted volumes (without the kernel's pseudo file systems) and the home
//   folder. A drive that cannot be read gives "Det går inte att komma åt ..."
//   and the list returns to the drive it showed before;
// - the folder list holds ".." (except in a root) and the sub-folders;
//   double click or Enter opens one;
// - the file list holds the files matching the pattern, sorted as the
//   platform sorts names; with deleting allowed, the Delete key asks and then
//   moves the file to the desktop's trash (and deletes nothing when it cannot);
//   a click or an arrow key chooses a file, the focus alone never does.

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace kavelo {

class Services;

class Messages;

/// A file in a folder: the folder, one separator (none added after a root
/// that ends in one) and the name, with the platform's separators.
QString joinPath(const QString& folder, const QString& name);

/// Where the file windows start: the folder of the configuration when that is
/// the program's own folder (a copy of the program kept in the user's
/// folders), otherwise the user's documents folder (the home folder when
/// there is none).
QString startFolder(const QString& configFolder);
/// The same for the configuration folder the services keep the settings in.
QString startFolder(const Services& services);

/// The sorted names of the files in `folder` that match `pattern` ("*.elm").
QStringList filesMatching(const QString& folder, const QString& pattern);

class FolderPanel final : public QObject {
    Q_OBJECT
public:
    /// Gives the three lists their behaviour and shows `folder` in them.
    FolderPanel(QComboBox* drives, QListWidget* folders, QListWidget* files, Messages& messages,
                QString pattern, const QString& folder);

    /// The folder shown, with the platform's separators.
    QString folder() const { return folder_; }
    /// Shows another folder (false, and nothing changes, when it is no
    /// readable folder).
    bool setFolder(const QString& folder);
    /// Lists the folder's sub-folders and files again.
    void refresh();
    /// The full path of a file name of the folder shown.
    QString pathOf(const QString& fileName) const { return joinPath(folder_, fileName); }
    /// The name of the file selected in the file list; empty when none.
    QString selectedFile() const;
    /// Marks the file at `path` in the file list when the folder shown holds
    /// it, and nothing otherwise, once the event at hand is done; no file is
    /// chosen by it.
    void markFile(const QString& path);
    /// Takes a file found missing off the file list, once the event at hand
    /// is done; the file that was current before it becomes current again,
    /// without being chosen, so the arrow keys go on from there.
    void dropFile(const QString& name);
    /// The names the file list shows, in order.
    QStringList fileNames() const { return names_; }

    /// Shows the folder in a label from now on. The label takes the width its
    /// layout gives it, and a longer path is cut at its start (its end tells
    /// folders apart); the whole path is the label's tool tip.
    void showFolderIn(QLabel* label);

    /// Lets the Delete key delete a file of the file list (after a question).
    void setDeleteAllowed(bool allowed) { deleteAllowed_ = allowed; }

signals:
    void folderChanged(const QString& folder);
    /// A file of the file list was clicked (or chosen with the keys).
    void fileChosen(const QString& name);
    /// A file was double clicked.
    void fileActivated(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDrives();
    void chooseDrive(int index);
    void openFolderItem(QListWidgetItem* item);
    void deleteSelectedFile();
    /// Makes the user's trash folders where they are missing; false when
    /// there is no place for them.
    static bool prepareTrash();
    /// Selects the drive entry that holds the folder shown.
    void showDriveOf(const QString& folder);
    void showFolderName();

    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QLabel* folderLabel_ = nullptr;
    Messages& messages_;
    QString pattern_;
    QString folder_;
    QStringList names_;
    int driveIndex_ = -1;
    int rowBeforePress_ = -1;
    bool deleteAllowed_ = false;
    bool focusing_ = false;  // the file list's focus-in event is being delivered
    int previousRow_ = -1;   // the file list's current row before the last change
};

}  // namespace kavelo
