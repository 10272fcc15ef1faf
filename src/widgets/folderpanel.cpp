#include "widgets/folderpanel.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "core/errors.h"
#include "widgets/messages.h"
#include "widgets/services.h"

namespace kavelo {

namespace {

/// File systems of the kernel and the system, which hold no user's files.
bool isPseudoFileSystem(const QByteArray& type) {
    static const std::set<QByteArray> pseudo = {
        "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
        "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
        "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
        "securityfs", "sysfs",       "tracefs",  "squashfs", "overlay", "tmpfs"};
    return pseudo.count(type) > 0;
}

/// Sorts names as the platform's collation orders them.
void sortNames(QStringList& names) {
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names) {
        keyed.emplace_back(collator.sortKey(name), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    names.clear();
    for (auto& [key, name] : keyed) {
        names.append(std::move(name));
    }
}

/// Why a folder cannot be listed: the system's error, or nothing.
std::optional<Error> folderError(const QString& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(folder.toStdU16String()), ec);
    if (ec) {
        return errorFromErrno(ec.value());
    }
    return std::nullopt;
}

QString cleanFolder(const QString& folder) {
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

QString errorText(const Error& error) {
    return QStringLiteral("Ett fel uppstod.\r\n") + QString::fromStdString(error.bracketed());
}

}  // namespace

QString joinPath(const QString& folder, const QString& name) {
    const QString sep = QDir::separator();
    if (folder.endsWith(sep) || folder.endsWith(QLatin1Char('/'))) {
        return QDir::toNativeSeparators(folder + name);
    }
    return QDir::toNativeSeparators(folder + sep + name);
}

QString startFolder(const QString& configFolder) {
    const QString program = cleanFolder(QCoreApplication::applicationDirPath());
    if (!configFolder.isEmpty() && cleanFolder(configFolder) == program) {
        return program;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return cleanFolder(documents);
    }
    return cleanFolder(QDir::homePath());
}

QString startFolder(const Services& services) {
    // The folder of a file in the configuration folder: the name is any.
    return startFolder(
        QFileInfo(QString::fromStdString(services.configFilePath("kavelo.ini"))).absolutePath());
}

QStringList filesMatching(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    // Name filters without QDir::CaseSensitive: "TEST.BOX" is a box file too.
    QStringList names =
        dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    sortNames(names);
    return names;
}

FolderPanel::FolderPanel(QComboBox* drives, QListWidget* folders, QListWidget* files,
                         Messages& messages, QString pattern, const QString& folder)
    : QObject(files),
      drives_(drives),
      folders_(folders),
      files_(files),
      messages_(messages),
      pattern_(std::move(pattern)) {
    fillDrives();
    if (!setFolder(folder)) {
        setFolder(QDir::homePath());
    }
    connect(drives_, &QComboBox::activated, this, &FolderPanel::chooseDrive);
    connect(folders_, &QListWidget::itemActivated, this, &FolderPanel::openFolderItem);
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < names_.size()) {
            emit fileChosen(names_[row]);
        }
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click on the file that was already current chooses it again (a
        // click on another one has chosen it through the current row).
        if (files_->row(item) == rowBeforePress_) {
            emit fileChosen(item->text());
        }
    });
    connect(
        files_->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex&, const QModelIndex& previous) { previousRow_ = previous.row(); });
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileActivated(item->text()); });
    files_->installEventFilter(this);
    files_->viewport()->installEventFilter(this);
    files_->setUniformItemSizes(true);
    folders_->setUniformItemSizes(true);
}

void FolderPanel::fillDrives() {
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume.fileSystemType())) {
            continue;
        }
        const QString root = volume.rootPath();
        if (!roots.contains(root) && QFileInfo(root).isDir()) {
            roots.append(root);
        }
    }
    const QString home = QDir::homePath();
    if (!roots.contains(home)) {
        roots.append(home);
    }
    QSignalBlocker block(drives_);
    drives_->clear();
    for (const QString& root : roots) {
        drives_->addItem(QDir::toNativeSeparators(root), QDir::toNativeSeparators(root));
    }
}

void FolderPanel::showDriveOf(const QString& folder) {
    // The longest drive path that holds the folder.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemData(i).toString();
        const bool holds = folder == root || root.endsWith(QDir::separator())
                               ? folder.startsWith(root)
                               : folder.startsWith(root + QDir::separator());
        if ((holds || folder == root) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    QSignalBlocker block(drives_);
    drives_->setCurrentIndex(best);
    driveIndex_ = best;
}

void FolderPanel::chooseDrive(int index) {
    if (index == driveIndex_) {
        return;
    }
    const QString root = drives_->itemData(index).toString();
    if (folderError(root)) {
        QString name = drives_->itemText(index).toUpper();
        if (!name.endsWith(QDir::separator())) {
            name += QDir::separator();
        }
        messages_.warn(drives_->window(), QStringLiteral("Det går inte att komma åt ") + name +
                                              QStringLiteral(".\n\nEnheten är inte klar."));
        QSignalBlocker block(drives_);
        drives_->setCurrentIndex(driveIndex_);
        return;
    }
    setFolder(root);
}

void FolderPanel::openFolderItem(QListWidgetItem* item) {
    if (!item) {
        return;
    }
    const QString target = item->text() == QStringLiteral("..")
                               ? QFileInfo(folder_).dir().absolutePath()
                               : joinPath(folder_, item->text());
    if (const auto error = folderError(target)) {
        messages_.warn(folders_->window(), errorText(*error), programTitle());
        return;
    }
    setFolder(target);
}

bool FolderPanel::setFolder(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || folderError(folder)) {
        return false;
    }
    folder_ = cleanFolder(folder);
    showDriveOf(folder_);
    showFolderName();
    refresh();
    emit folderChanged(folder_);
    return true;
}

void FolderPanel::showFolderIn(QLabel* label) {
    folderLabel_ = label;
    // A long path must not widen the window: the label takes the width it is
    // given and the path is cut to it whenever that changes.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    label->installEventFilter(this);
    showFolderName();
}

void FolderPanel::showFolderName() {
    if (!folderLabel_) {
        return;
    }
    // The room less the indent a framed label keeps (half an "x").
    const QFontMetrics metrics = folderLabel_->fontMetrics();
    const int room =
        folderLabel_->contentsRect().width() - metrics.horizontalAdvance(QLatin1Char('x'));
    folderLabel_->setText(metrics.elidedText(folder_, Qt::ElideLeft, std::max(room, 1)));
    folderLabel_->setToolTip(folder_);
}

void FolderPanel::refresh() {
    QDir dir(folder_);
    // Hidden folders (.cache, .config) stay hidden, as in the desktop's own
    // file windows.
    QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    sortNames(subfolders);
    if (!dir.isRoot()) {
        subfolders.prepend(QStringLiteral(".."));
    }
    {
        QSignalBlocker block(folders_);
        folders_->clear();
        folders_->addItems(subfolders);
    }
    names_ = filesMatching(folder_, pattern_);
    QSignalBlocker block(files_);
    files_->clear();
    files_->addItems(names_);
    rowBeforePress_ = -1;
}

QString FolderPanel::selectedFile() const {
    const QListWidgetItem* item = files_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FolderPanel::markFile(const QString& path) {
    // After the event at hand: a click on another file goes on to select
    // that file once the choice it made has been answered.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            const QFileInfo file(path);
            const int row = !path.isEmpty() && cleanFolder(file.absolutePath()) == folder_
                                ? static_cast<int>(names_.indexOf(file.fileName()))
                                : -1;
            QSignalBlocker block(files_);
            if (row < 0) {
                files_->setCurrentRow(-1);
                files_->clearSelection();
            } else {
                files_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            }
            rowBeforePress_ = -1;
        },
        Qt::QueuedConnection);
}

void FolderPanel::dropFile(const QString& name) {
    // After the event at hand: the list is still handling the key or click
    // that chose the file.
    QMetaObject::invokeMethod(
        this,
        [this, name] {
            const int row = static_cast<int>(names_.indexOf(name));
            if (row < 0) {
                return;
            }
            const bool current = files_->currentRow() == row;
            const QString back =
                current && previousRow_ >= 0 && previousRow_ != row && previousRow_ < names_.size()
                    ? names_[previousRow_]
                    : QString();
            const QSignalBlocker block(files_);
            names_.removeAt(row);
            delete files_->takeItem(row);
            if (!current) {
                return;
            }
            const int backRow = back.isEmpty() ? -1 : static_cast<int>(names_.indexOf(back));
            if (backRow < 0) {
                files_->setCurrentRow(-1);
                files_->clearSelection();
            } else {
                files_->setCurrentRow(backRow, QItemSelectionModel::ClearAndSelect);
            }
            rowBeforePress_ = -1;
        },
        Qt::QueuedConnection);
}

bool FolderPanel::prepareTrash() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        return false;
    }
    const QDir trash(data + QStringLiteral("/Trash"));
    return trash.mkpath(QStringLiteral("files")) && trash.mkpath(QStringLiteral("info"));
}

void FolderPanel::deleteSelectedFile() {
    const QString name = selectedFile();
    if (name.isEmpty()) {
        return;
    }
    if (!messages_.ask(files_->window(),
                       QStringLiteral("Detta kommer att radera filen ''") + name +
                           QStringLiteral("''\n\nVill du göra detta?"),
                       QStringLiteral("Radera"), MessageIcon::Question)) {
        return;
    }
    const QString path = pathOf(name);
    // The desktop's trash, whose folders are made when missing (without them
    // the platform's move could put the file into folders under the current
    // one). A file the trash does not take stays: nothing is deleted for good.
    if (!prepareTrash() || !QFile::moveToTrash(path)) {
        messages_.warn(files_->window(),
                       QStringLiteral("Filen ''") + name +
                           QStringLiteral("'' kunde inte flyttas till papperskorgen och har "
                                          "inte raderats."),
                       programTitle());
    }
    refresh();
}

bool FolderPanel::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first: while the list is being destroyed it still
    // sends events here, and asking it for its viewport then is undefined.
    if (event->type() == QEvent::Resize && watched == folderLabel_) {
        showFolderName();
    } else if (event->type() == QEvent::FocusIn && watched == files_ && !focusing_) {
        // Focus alone chooses no file: the list makes its first file current
        // when it gets the focus without one, which would load that file. The
        // current row stays as it was; a click or an arrow key chooses.
        const int before = files_->currentRow();
        focusing_ = true;
        {
            const QSignalBlocker block(files_);
            QCoreApplication::sendEvent(files_, event);
            if (files_->currentRow() != before) {
                files_->setCurrentRow(before);
            }
        }
        focusing_ = false;
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == files_->viewport()) {
        rowBeforePress_ = files_->currentRow();
    } else if (watched == files_ && deleteAllowed_ && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelectedFile();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kavelo
