#pragma once
// Runs a kavelo-cli command inside a test, as the program would from a shell:
// the exit code and what it wrote to standard output and standard error.
// For tests that link kavelo_cli.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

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

}  // namespace kavelo::testing
