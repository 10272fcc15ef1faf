#include "files/configlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavelo {

QString configFolderFor(const QString& programFolder) {
    const QFileInfo program(programFolder);
    if (!programFolder.isEmpty() && program.isDir() && program.isWritable()) {
        return QDir::toNativeSeparators(program.absoluteFilePath());
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(user);
    return QDir::toNativeSeparators(user);
}

QString configFolder() {
    return configFolderFor(QCoreApplication::applicationDirPath());
}

std::string configFilePath(const QString& fileName) {
    return QDir::toNativeSeparators(QDir(configFolder()).filePath(fileName)).toStdString();
}

}  // namespace kavelo
