/*
 * Checks how configFolderFor picks the folder for the program's settings, and the result always
 * comes back with native separators. A program folder that can be written is used as it is. A
 * missing or empty program folder falls back to the user's AppConfigLocation, and the call creates
 * that folder. A writable bin folder still falls back once a sibling share/applications holds the
 * program's desktop entry.
 */
#include "files/configlocation.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace kavelo {

class ConfigLocationTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points AppConfigLocation at a test folder, so the removal below never touches the
    // user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aWritableProgramFolderHoldsTheFiles() {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QCOMPARE(configFolderFor(program.path()), QDir::toNativeSeparators(program.path()));
    }

    void otherwiseTheUserConfigurationFolderIsCreated() {
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Removing the folder first proves that configFolderFor creates it, and that it is not
        // left over from an earlier run.
        QDir(user).removeRecursively();
        QVERIFY(!QDir(user).exists());
        // The program folder does not exist, so it cannot be written and the user folder is
        // chosen.
        QCOMPARE(configFolderFor(QStringLiteral("/finns/inte/program")),
                 QDir::toNativeSeparators(user));
        QVERIFY(QDir(user).exists());
        // An empty program path takes the same fallback.
        QCOMPARE(configFolderFor(QString()), QDir::toNativeSeparators(user));
    }

    void anInstalledProgramUsesTheUserFolderEvenWhenItsFolderIsWritable() {
        // PREFIX/bin with the menu entry in PREFIX/share/applications, as
        // `cmake --install` and the package lay it out.
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")) &&
                root.mkpath(QStringLiteral("share/applications")));
        const QString bin = root.filePath(QStringLiteral("bin"));
        // Before the desktop entry exists the writable bin folder is its own answer, so the later
        // call shows that the entry alone changes the result.
        QCOMPARE(configFolderFor(bin), QDir::toNativeSeparators(bin));
        QFile entry(root.filePath(QStringLiteral("share/applications/se.kavelo.Kavelo.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.close();
        QCOMPARE(configFolderFor(bin), QDir::toNativeSeparators(QStandardPaths::writableLocation(
                                           QStandardPaths::AppConfigLocation)));
    }
};

}  // namespace kavelo

QTEST_GUILESS_MAIN(kavelo::ConfigLocationTest)
#include "configlocation_test.moc"
