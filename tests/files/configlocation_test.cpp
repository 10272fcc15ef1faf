#include "files/configlocation.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace kavelo {

class ConfigLocationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aWritableProgramFolderHoldsTheFiles() {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QCOMPARE(configFolderFor(program.path()), QDir::toNativeSeparators(program.path()));
    }

    void otherwiseTheUserConfigurationFolderIsCreated() {
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir(user).removeRecursively();
        QVERIFY(!QDir(user).exists());
        QCOMPARE(configFolderFor(QStringLiteral("/finns/inte/program")),
                 QDir::toNativeSeparators(user));
        QVERIFY(QDir(user).exists());
        QCOMPARE(configFolderFor(QString()), QDir::toNativeSeparators(user));
    }

    void filesLieInTheChosenFolder() {
        const std::string path = configFilePath(QStringLiteral("kavelo.ini"));
        QCOMPARE(
            QString::fromStdString(path),
            QDir::toNativeSeparators(QDir(configFolder()).filePath(QStringLiteral("kavelo.ini"))));
    }
};

}  // namespace kavelo

QTEST_GUILESS_MAIN(kavelo::ConfigLocationTest)
#include "configlocation_test.moc"
