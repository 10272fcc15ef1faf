// Finding and starting the system calculator.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/calculator.h"
#include "support/fakemessages.h"

using namespace kavelo;

namespace {

// An executable shell script in the folder.
void makeProgram(const QString& folder, const QString& name, const QByteArray& body = "exit 0\n") {
    // The script holds a /bin/sh line and the body, and only the owner may read, write or run it.
    QFile f(folder + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

}  // namespace

class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void candidatesInOrder() {
#ifndef Q_OS_WIN
        // The order of the list is the order in which find() tries them.
        QCOMPARE(SystemCalculator::candidates(),
                 (QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                              QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                              QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")}));
#else
        QCOMPARE(SystemCalculator::candidates(), QStringList{QStringLiteral("calc.exe")});
#endif
    }

#ifndef Q_OS_WIN
    // The first candidate found wins, wherever it lies on the path.
    void findsTheFirstCandidate() {
        QTemporaryDir a, b;
        makeProgram(a.path(), QStringLiteral("xcalc"));
        makeProgram(b.path(), QStringLiteral("galculator"));
        // A kcalc without the execute bit does not count. xcalc in the first folder comes after
        // galculator in the list, so the list's order beats the path's order.
        QFile plain(a.path() + QStringLiteral("/kcalc"));  // not executable
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SystemCalculator calculator({a.path(), b.path()});
        QCOMPARE(calculator.find(), b.path() + QStringLiteral("/galculator"));
    }

    void noneFound() {
        QTemporaryDir empty;
        SystemCalculator calculator({empty.path()});
        QCOMPARE(calculator.find(), QString());
        // When nothing is found, start() fails and startCalculator shows one exclamation message.
        QVERIFY(!calculator.start());
        FakeMessages messages;
        startCalculator(calculator, messages, nullptr);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Kunde inte hitta miniräknaren.")});
        QCOMPARE(messages.last().icon, MessageIcon::Exclamation);
    }

    // Started detached: it runs on its own.
    void startsDetached() {
        QTemporaryDir folder;
        const QString marker = folder.filePath(QStringLiteral("started"));
        makeProgram(folder.path(), QStringLiteral("mate-calc"),
                    "echo yes > '" + marker.toUtf8() + "'\n");
        SystemCalculator calculator({folder.path()});
        FakeMessages messages;
        startCalculator(calculator, messages, nullptr);
        QCOMPARE(messages.count(), 0);
        // The detached script runs on its own, so QTRY_VERIFY polls until its marker file appears.
        QTRY_VERIFY(QFile::exists(marker));
    }
#endif
};

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
