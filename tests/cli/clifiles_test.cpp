// What kavelo-cli writes and prints: the files it may not replace (one the
// user may not write to, one it reads, a design file), and text that reaches
// the terminal or a JSON reader whatever a file or a path holds.

#include <QFile>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>

#include "cli/cli.h"
#include "cli/json.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "files/elementfile.h"
#include "support/clirun.h"
#include "support/sampledesigns.h"
#include "support/tempdir.h"
#include "support/unprivileged.h"

using namespace kavelo;
using testing::CliRun;
using testing::readBytes;
using testing::Unprivileged;
using testing::writeBytes;

namespace {

// Fixes the environment's today, so anything the tool derives from the current date is the same on
// every run, then hands the arguments to the shared runner.
CliRun runCli(const std::vector<std::string>& args) {
    cli::Environment env;
    env.today = std::chrono::year{2024} / 3 / 7;
    return testing::runCli(args, env);
}

// Decodes the whole string as UTF-8 and reports only whether an invalid sequence was met; the
// decoded text is discarded because the error state is all the check needs.
bool isUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(QByteArray::fromStdString(bytes)));
    return !decoder.hasError();
}

}  // namespace

class CliFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The bass reflex box written once in initTestCase and read as input by most tests; the tests
    // that aim output at it expect a refusal.
    std::string box_;

    std::string path(const std::string& name) const {
        return dir_.path().toStdString() + "/" + name;
    }

private slots:
    void initTestCase() {
        setDecimalSeparator(',');
        QVERIFY(dir_.isValid());
        Unprivileged::openToAll(dir_.path().toStdString());
        box_ = path("basreflex.box");
        QVERIFY(writeBoxFile(testing::bas200BassReflex(), box_).ok());
        ::chmod(box_.c_str(), 0644);
    }

    // The save renames a new file over the old one, which would replace a
    // file the user may not write to; it is refused as a plain write is.
    void aReadOnlyFileIsNotReplaced() {
        // Each output starts with known contents and is made read-only (0444), so the file's own
        // mode is what the save has to respect.
        const std::string pdf = path("keep.pdf");
        const std::string text = path("keep.txt");
        for (const auto& f : {pdf, text}) {
            writeBytes(f, "keep");
            ::chmod(f.c_str(), 0444);
        }
        // Mode bits do not stop a privileged process, so the run needs an unprivileged user;
        // without one the test is skipped with the reason given.
        Unprivileged user;
        if (!user.ok()) {
            QSKIP(user.why().c_str());
        }
        for (const auto& args : {std::vector<std::string>{"print", box_, "-o", pdf},
                                 std::vector<std::string>{"report", box_, "-o", text}}) {
            const CliRun r = runCli(args);
            QCOMPARE(r.code, 1);
            QCOMPARE(r.out, std::string());
            // args[3] is the path after -o, and the file must still hold exactly the bytes written
            // above.
            QCOMPARE(r.err,
                     "kavelo-cli: Ett fel uppstod då " + args[3] + " skrevs. [70] Åtkomst nekad\n");
            QCOMPARE(readBytes(args[3]), std::string("keep"));
        }
    }

    // Each row gives the arguments and the path whose bytes must stay; three rows add --force to
    // show that it does not lift this refusal.
    void anInputIsNeverWrittenOver_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        const QString box = QString::fromStdString(box_);
        const QString other = QString::fromStdString(path("annan.box"));
        const QString link = QString::fromStdString(path("länk.box"));
        QTest::newRow("print over its box") << QStringList{u"print"_qs, box, u"-o"_qs, box} << box;
        QTest::newRow("report, forced")
            << QStringList{u"report"_qs, box, u"-o"_qs, box, u"--force"_qs} << box;
        QTest::newRow("plot through a link")
            << QStringList{u"plot"_qs, box, u"-o"_qs, link, u"--force"_qs} << link;
        QTest::newRow("print over the saved design")
            << QStringList{u"print"_qs, box, u"--saved"_qs, other, u"-o"_qs, other, u"--force"_qs}
            << other;
    }

    void anInputIsNeverWrittenOver() {
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        const std::string other = path("annan.box");
        const std::string link = path("länk.box");
        QVERIFY(writeBoxFile(testing::bas200Closed(), other).ok());
        // create_symlink fails if the name already exists, and this function runs again for each
        // row, so the link from an earlier row is removed first.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(box_, link);
        const std::string before = readBytes(target.toStdString());

        std::vector<std::string> argv;
        for (const QString& a : args) {
            argv.push_back(a.toStdString());
        }
        const CliRun r = runCli(argv);
        QCOMPARE(r.code, 1);
        QCOMPARE(QString::fromStdString(r.err),
                 u"kavelo-cli: "_qs + target + u" läses av kommandot och skrivs inte över.\n"_qs);
        QCOMPARE(readBytes(target.toStdString()), before);
    }

    void aDesignFileIsWrittenOverOnlyWhenForced() {
        const std::string box = path("mina.box");
        const std::string element = path("bas.elm");
        const std::string notes = path("anteckningar.txt");
        // Both files are rewritten on each pass because the forced report at the end of a pass
        // replaces its target, and the second pass needs box to be a readable box file again.
        for (const auto& target : {box, element}) {
            QVERIFY(writeBoxFile(testing::bas200Closed(), box).ok());
            QVERIFY(writeElementFile(element, ElementRecord{.model = "Bas 200", .fs = 28.5f}).ok());
            const std::string before = readBytes(target);
            for (const char* command : {"report", "print", "plot"}) {
                const CliRun r = runCli({command, box_, "-o", target});
                QCOMPARE(r.code, 1);
                QCOMPARE(r.err, "kavelo-cli: " + target +
                                    " är en lådfil eller elementfil och skrivs inte över "
                                    "(--force skriver över den).\n");
                QCOMPARE(readBytes(target), before);
            }
            const CliRun forced = runCli({"report", box_, "-o", target, "--force"});
            QCOMPARE(forced.err, std::string());
            QCOMPARE(forced.code, 0);
            QVERIFY(
                readBytes(target).starts_with("H\xF6gtalarl\xE5"
                                              "da"));
        }
        // A file that is neither a box nor an element file is replaced without --force.
        writeBytes(notes, "gamla anteckningar\r\n");
        const CliRun r = runCli({"report", box_, "-o", notes});
        QCOMPARE(r.code, 0);
        QVERIFY(
            readBytes(notes).starts_with("H\xF6gtalarl\xE5"
                                         "da"));
    }

    // A length beyond a single's range used to be shown as no text.
    void aPortLengthThatCannotBeShownFails() {
        // Every value of a bass reflex box 3e38 (the counts and flags aside).
        std::string bytes = "\"Kavelo 2.0 box\"\r\n1\r\n\"X\"\r\n";
        for (int line = 4; line <= 24; ++line) {
            const bool whole = line == 13 || line == 14 || line == 17 || line == 18;
            bytes += whole ? (line == 17 ? "-1" : line == 14 ? "0" : "1") : "3E+38";
            bytes += "\r\n";
        }
        const std::string file = path("stor.box");
        writeBytes(file, bytes);
        // Plain, JSON and report output must each fail with exit code 1 and print nothing to
        // standard output.
        for (const auto& args : {std::vector<std::string>{"response", file},
                                 std::vector<std::string>{"response", file, "--json"},
                                 std::vector<std::string>{"report", file}}) {
            const CliRun r = runCli(args);
            QCOMPARE(r.code, 1);
            QCOMPARE(r.out, std::string());
            QVERIFY2(r.err.starts_with("kavelo-cli: Ett fel uppstod"), r.err.c_str());
        }
    }

    void controlCharactersNeverReachTheTerminal() {
        // A retitled terminal, a bell and a cleared screen.
        const std::string hostile = "Bas\x1B]0;x\a\x1B[2J";
        // Each control byte is expected as a backslash, x and two hex digits, while the printable
        // bytes around it stay as they are.
        const std::string shown = "Bas\\x1B]0;x\\x07\\x1B[2J";
        const std::string element = path("fientlig.elm");
        const std::string file = path("fientlig.box");
        QVERIFY(writeElementFile(
                    element, ElementRecord{.model = hostile, .fs = 28.5f, .vas = 62, .qts = 0.35f})
                    .ok());
        Design d = testing::bas200BassReflex();
        d.elemModel = hostile;
        QVERIFY(writeBoxFile(d, file).ok());
        for (const auto& args : {std::vector<std::string>{"element", element},
                                 std::vector<std::string>{"report", file},
                                 std::vector<std::string>{"parameters", file}}) {
            const CliRun r = runCli(args);
            QCOMPARE(r.code, 0);
            QVERIFY2(r.out.find('\x1B') == std::string::npos, r.out.c_str());
            QVERIFY2(r.out.find('\a') == std::string::npos, r.out.c_str());
            QVERIFY2(r.out.find(shown) != std::string::npos, r.out.c_str());
        }
        // JSON escapes them as JSON does, and a file keeps them as read.
        const CliRun json = runCli({"element", element, "--json"});
        QVERIFY(json.out.find("Bas\\u001b]0;x\\u0007\\u001b[2J") != std::string::npos);
        const std::string report = path("fientlig.txt");
        QCOMPARE(runCli({"report", file, "-o", report}).code, 0);
        // A report written to a file never reaches a terminal, so it keeps the raw control bytes.
        QVERIFY(readBytes(report).find("Namn: " + hostile) != std::string::npos);
    }

    // A value echoed in a message keeps the message on one line.
    void aMessageIsOneLine() {
        const CliRun r =
            runCli({"room", "--height", "2\n6", "--width", "4\x1B[2J", "--depth", "5"});
        // A bad option value exits with 2 and a missing file with 1; only --height is named, so
        // the bad --width value after it is not reported.
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, std::string("kavelo-cli: Värdet 2\\n6 för --height är inget tal. "
                                    "Skriv kavelo-cli --help för hjälp.\n"));
        const CliRun missing = runCli({"element", path("a\nb\x1B[2J.elm")});
        QCOMPARE(missing.code, 1);
        // The one newline is the message's own ending; the newline inside the path is shown as a
        // backslash and n.
        QCOMPARE(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
        QVERIFY2(missing.err.find("a\\nb\\x1B[2J.elm") != std::string::npos, missing.err.c_str());
    }

    // A file name's bytes that are not UTF-8 are escaped in the JSON as
    // Python's "surrogateescape" reads them.
    void jsonIsUtf8WhateverThePath() {
        // The bytes 0xFF and 0xFE never occur in UTF-8, so this name cannot go into JSON as it is.
        const std::string name = path("\xFF\xFE.png");
        const CliRun r = runCli({"plot", box_, "-o", name, "--size", "200x150", "--json"});
        QCOMPARE(r.err, std::string());
        QCOMPARE(r.code, 0);
        QVERIFY(std::filesystem::exists(name));
        QVERIFY(isUtf8(r.out));
        // Each such byte b appears as the lone surrogate U+DC00 + b, so the output stays valid
        // UTF-8 and a reader can recover the bytes.
        QVERIFY2(r.out.find("\\udcff\\udcfe.png\"") != std::string::npos, r.out.c_str());
        // The parse error is checked only after the removal, because a failing QCOMPARE returns at
        // once and would leave the file behind.
        QJsonParseError error{};
        QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
        std::filesystem::remove(name);  // a name the temporary folder cannot remove
        QCOMPARE(error.error, QJsonParseError::NoError);

        // DEL and the two-byte sequence of a C1 control are escaped, a complete three-byte
        // sequence is kept as is, and a lead byte with nothing after it becomes the surrogate
        // escape for 0xC3.
        QCOMPARE(cli::Json(std::string("a\x7F\xC2\x9B\xE2\x82\xAC\xC3")).dump(),
                 std::string("\"a\\u007f\\u009b\xE2\x82\xAC\\udcc3\""));
    }
};

QTEST_MAIN(CliFilesTest)
#include "clifiles_test.moc"
