#pragma once
// The text and page facts of a PDF file, through poppler's command-line
// tools (scripts/setup installs poppler-utils).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kavelo::testing {

/// Runs a poppler tool; its standard output.
inline QString poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000)) {
        qWarning("%s did not run: scripts/setup installs poppler-utils", qPrintable(tool));
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The text a PDF reader finds in the file.
inline QString pdfText(const QString& pdf) {
    return poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

}  // namespace kavelo::testing
