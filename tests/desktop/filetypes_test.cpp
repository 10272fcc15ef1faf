// The element and box file types as the desktop sees them: Qt reads the
// installed shared-mime-info XML the way a file manager does, with another
// program's package beside it that claims *.box as well. And the menu entry
// names exactly those types, with the program's icon.

#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString testData(const char* name) {
    return QStringLiteral(KAVELO_TEST_DATA "/") + QString::fromUtf8(name);
}

/// The mime-type names an XML declares.
QSet<QString> declaredTypes(const QByteArray& xml) {
    QSet<QString> types;
    QXmlStreamReader reader(xml);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QStringLiteral("mime-type")) {
            types.insert(reader.attributes().value(QStringLiteral("type")).toString());
        }
    }
    return types;
}

/// The value of a key in the desktop entry's main group.
QString desktopValue(const QByteArray& entry, const QString& key) {
    bool inMain = false;
    for (const QString& line : QString::fromUtf8(entry).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == QStringLiteral("[Desktop Entry]");
        } else if (inMain && line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1);
        }
    }
    return {};
}

}  // namespace

class FileTypesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typeOfFile_data();
    void typeOfFile();
    void desktopEntryNamesTheTypes();

private:
    QTemporaryDir dir_;
};

void FileTypesTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // Kavelo's package and the other program's, each in a data folder of its
    // own, and nothing from the user's or the system's folders.
    const QString kavelo = dir_.filePath(QStringLiteral("kavelo/mime/packages"));
    const QString other = dir_.filePath(QStringLiteral("other/mime/packages"));
    QVERIFY(QDir().mkpath(kavelo) && QDir().mkpath(other));
    QVERIFY(QFile::copy(QStringLiteral(KAVELO_MIME_FILE),
                        kavelo + QStringLiteral("/" KAVELO_APP_ID ".xml")));
    QVERIFY(QFile::copy(testData("desktop/acme-box.xml"), other + QStringLiteral("/other.xml")));
    QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(dir_.filePath(QStringLiteral("kavelo")) + QLatin1Char(':') +
                              dir_.filePath(QStringLiteral("other"))));
    QVERIFY(QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-acme-box")).isValid());
}

void FileTypesTest::typeOfFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    const QByteArray box = readAll(testData("box-bassreflex.box"));
    const QByteArray element = readAll(testData("element-bas200.elm"));
    QVERIFY(!box.isEmpty() && !element.isEmpty());
    const QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);

    const QString kavBox = QStringLiteral("application/x-kavelo-box");
    const QString kavElement = QStringLiteral("application/x-kavelo-element");
    // Both programs claim *.box: the content decides.
    QTest::newRow("Kavelo box") << QStringLiteral("LÅDA.box") << box << kavBox;
    QTest::newRow("Kavelo box, upper-case name") << QStringLiteral("TEST.BOX") << box << kavBox;
    QTest::newRow("other program's box")
        << QStringLiteral("vagrant.box") << gzip << QStringLiteral("application/x-acme-box");
    QTest::newRow("element") << QStringLiteral("bas200.elm") << element << kavElement;
    // Without a known extension the first line alone tells the two apart.
    QTest::newRow("box without extension") << QStringLiteral("låda") << box << kavBox;
    QTest::newRow("element without extension")
        << QStringLiteral("element") << element << kavElement;
}

void FileTypesTest::typeOfFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    const QString path = dir_.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();
    QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
    QFile::remove(path);
}

void FileTypesTest::desktopEntryNamesTheTypes() {
    const QByteArray entry = readAll(QStringLiteral(KAVELO_DESKTOP_FILE));
    QVERIFY(!entry.isEmpty());
    QStringList named = desktopValue(entry, QStringLiteral("MimeType")).split(QLatin1Char(';'));
    named.removeAll(QString());
    QCOMPARE(QSet<QString>(named.begin(), named.end()),
             declaredTypes(readAll(QStringLiteral(KAVELO_MIME_FILE))));
    QCOMPARE(desktopValue(entry, QStringLiteral("Icon")), QStringLiteral(KAVELO_APP_ID));
    QCOMPARE(desktopValue(entry, QStringLiteral("Exec")), QStringLiteral("kavelo %f"));
    // Every type shows the program's icon in the file manager.
    const QMimeDatabase db;
    for (const QString& type : named) {
        QCOMPARE(db.mimeTypeForName(type).iconName(), QStringLiteral(KAVELO_APP_ID));
    }
}

QTEST_GUILESS_MAIN(FileTypesTest)
#include "filetypes_test.moc"
