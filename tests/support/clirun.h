#pragma once
// Runs a kavelo-cli command inside a test, as the program would from a shell:
// the exit code and what it wrote to standard output and standard error.
// For tests that link kavelo_cli.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace kavelo::testing {

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;

    /// The JSON object of a --json run (empty when the output is none).
    QJsonObject json() const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    }
};

inline CliRun runCli(const std::vector<std::string>& args,
                     const cli::Environment& env = cli::Environment{}) {
    std::ostringstream out;
    std::ostringstream err;
    CliRun r;
    r.code = cli::run(args, out, err, env);
    r.out = out.str();
    r.err = err.str();
    return r;
}

/// A command line written as one text, its arguments split at blanks.
inline CliRun runCli(const QString& commandLine) {
    std::vector<std::string> args;
    for (const QString& a : commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        args.push_back(a.toStdString());
    }
    return runCli(args);
}

/// Checks a run that succeeds: nothing on standard error, exit code 0 and
/// this output. A fault is reported as QCOMPARE reports it, so a test calls
/// it last.
inline void expectOutput(const CliRun& r, const QString& expected) {
    QCOMPARE(QString::fromStdString(r.err), QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(QString::fromStdString(r.out), expected);
}

/// Checks a run that fails: its exit code, nothing on standard output and a
/// message on standard error that holds `message`. A test calls it last.
inline void expectFailure(const CliRun& r, int code, const QString& message) {
    QCOMPARE(r.code, code);
    QCOMPARE(QString::fromStdString(r.out), QString());
    QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
}

}  // namespace kavelo::testing
