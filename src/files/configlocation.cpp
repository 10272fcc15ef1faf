#include "files/configlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/version.h"

namespace kavelo {

namespace {

/// True for a program installed under a prefix (PREFIX/bin beside
/// PREFIX/share/applications holding its menu entry): its folder belongs to
/// the system, even when the user running it may write there (root).
bool isInstalled(const QFileInfo& program) {
    return QFileInfo::exists(program.absoluteFilePath() +
                             QStringLiteral("/../share/applications/") +
                             QString::fromUtf8(kApplicationId) + QStringLiteral(".desktop"));
}

}  // namespace

QString configFolderFor(const QString& programFolder) {
    const QFileInfo program(programFolder);
    if (!programFolder.isEmpty() && program.isDir() && program.isWritable() &&
        !isInstalled(program)) {
        return QDir::toNativeSeparators(program.absoluteFilePath());
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(user);
    return QDir::toNativeSeparators(user);
}

QString configFolder() {
    return configFolderFor(QCoreApplication::applicationDirPath());
}

std::string configFilePath(const QString& folder, const std::string& fileName) {
    return QDir::toNativeSeparators(QDir(folder).filePath(QString::fromStdString(fileName)))
        .toStdString();
}

}  // namespace kavelo
