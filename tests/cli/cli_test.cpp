/*
 * Runs the kavelo-cli commands against box files that initTestCase writes into a temporary
 * directory, and against an element file from the test data. Most runs go in-process through
 * runCli with a fixed day. Tests that need the real program's behaviour (FIFOs, no display, the
 * locale) start KAVELO_CLI with QProcess. The outputs are checked against fixed Swedish texts with
 * the decimal comma, and against the engine's own results, which engine() produces by reading a
 * box file the way the program does. A test-only command, testeko, is registered to exercise the
 * option parser, the JSON form and the help built from the command table.
 */
#include "cli/cli.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <sstream>

#include "cli/command.h"
#include "cli/json.h"
#include "core/numbertext.h"
#include "core/response.h"
#include "core/textfile.h"
#include "core/tolerance.h"
#include "core/version.h"
#include "files/boxfile.h"
#include "files/elementfile.h"
#include "support/clirun.h"
#include "support/sampledesigns.h"

namespace kavelo {

namespace {

using namespace std::chrono_literals;
using testing::CliRun;

Design closedDesign() {
    return testing::bas200Closed();
}

/// 50 l at 40 Hz, one port of 10 cm.
Design bassReflexDesign() {
    return testing::inBox(testing::bas200(), kBassReflexBox, 50, 40);
}

Design bandpass1Design() {
    // Rear chamber 30 l tuned to 30 Hz, front 20 l at 80 Hz. The report's front port of 11,2 cm
    // and rear Qtc of 0,613 follow from these values.
    return testing::inBox(
        testing::bas200(), kBandpass1Box,
        {.rearVolume = 30, .rearTuning = 30, .frontVolume = 20, .frontTuning = 80});
}

Design bandpass2Design() {
    // The rear port count and diameter are set as text with a decimal comma, as a user would type
    // them. The expected rear port length of 64,8 cm comes from these two ports of 7,5 cm.
    Design d = testing::bas200Bandpass2();
    d.rearPortCount = NumberOrText::text("2");
    d.rearPortDiameter = NumberOrText::text("7,5");
    return d;
}

/// A run of kavelo-cli on a fixed day (the date line of a report).
CliRun runCli(const std::vector<std::string>& args) {
    cli::Environment env;
    // A fixed day keeps the report's date line the same on every run, so reportOnScreenAndToAFile
    // can compare it literally.
    env.today = 2024y / 3 / 7;
    return testing::runCli(args, env);
}

/// The design and curves of a box file as the engine computes them (no
/// curves when the file cannot be read).
struct Computed {
    Design design;
    ResponseResult result;
};

Computed engine(const std::string& file) {
    Computed c;
    // The design starts from the creation values and box loss Q 7 before the file is read, so its
    // fields match what the program holds after opening the file. If reading fails the result
    // stays default, with no points.
    applyCreationValues(c.design);
    c.design.boxLossQ = 7;
    if (!readBoxFile(file, c.design).ok()) {
        return c;
    }
    DisplayList list;
    // Default CurveOptions and a fresh DisplayList, with the design's default field texts, give
    // the engine's plain current curve. The CLI output must reproduce this curve.
    c.result = computeResponse(c.design, CurveOptions{}, list, defaultFieldTexts(c.design));
    return c;
}

/// The arguments of a table row, after `command` when one is given.
std::vector<std::string> argsOf(const QString& command, const QStringList& args) {
    std::vector<std::string> list;
    // An empty command adds nothing. exitCodes passes {} so that each table row carries the whole
    // argument list, including any command.
    if (!command.isEmpty()) {
        list.push_back(command.toStdString());
    }
    for (const auto& a : args) {
        list.push_back(a.toStdString());
    }
    return list;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // getline drops each '\n', and a final newline adds no empty element. So "a\n\nb\n" gives
    // {"a", "", "b"}, and a text that ends in a blank line ends in "".
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

/// The column of a response table (1 current, 2 saved) as texts.
std::vector<std::string> column(const std::string& output, int index, char gap) {
    std::vector<std::string> values;
    const auto all = lines(output);
    // Starts at 1 to skip the header row. It stops at the first empty line, which in the text form
    // is the blank line after the 124 rows, so the caption and summary are not read. CSV has no
    // blank line and runs to the end. The inner loop reads index + 1 cells and keeps the last, so
    // index 1 is the first level column.
    for (std::size_t i = 1; i < all.size() && !all[i].empty(); ++i) {
        std::istringstream row(all[i]);
        std::string cell;
        for (int c = 0; c <= index; ++c) {
            std::getline(row, cell, gap);
        }
        values.push_back(cell);
    }
    return values;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// The one JSON object a --json run prints (a null object when it is not
/// exactly one valid object on one line).
QJsonObject jsonOf(const CliRun& o) {
    // The output must end in '\n' and be exactly one line. Otherwise an empty object is returned,
    // whose lookups give undefined values and whose contains() is false. This makes a malformed
    // run fail the comparisons that follow.
    if (o.out.empty() || o.out.back() != '\n' || lines(o.out).size() != 1) {
        return {};
    }
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(o.out), &error);
    // A parse error, or a document that is not an object, also gives the empty object.
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject{};
}

/// A command that only this test registers: it echoes what the option parser
/// read, through both output forms.
void echo(const cli::Invocation& in, cli::Output& out) {
    // Each output call takes a JSON key, a text label and the value. The expected texts are
    // "Längd: 12,5 cm" in the text form and the lengthCm / lengthCmText members in JSON.
    // requiredNumber is only reached after the parser has made --length mandatory.
    out.text("name", "Namn: ", in.operand(0));
    out.value("lengthCm", "Längd: ", in.requiredNumber("--length"),
              plainText15(in.requiredNumber("--length")), "cm");
    // --width is optional, so its line appears only when it is given. The "point" row therefore
    // has no width line.
    if (const auto width = in.number("--width")) {
        out.value("widthCm", "Bredd: ", *width, plainText15(*width), "cm");
    }
    // The flag is reported as a boolean, with "ja"/"nej" as its text.
    out.boolean("wide", "Bred: ", in.flag("--wide"), in.flag("--wide") ? "ja" : "nej");
}

// With this registration testeko is a command like the others. It runs through the usual option
// parsing, appears in --help, and appears in the command list that exitCodes builds from
// cli::commands().
const cli::Registration echoCommand{cli::Command{
    .name = "testeko",
    .operands = {{"NAMN", "ett namn"}},
    .options = {cli::Option::number("--length", "CM", cli::Need::Required),
                cli::Option::number("--width", "CM"), cli::Option::flag("--wide")},
    .description = "Skriver det som lästes.",
    .handler = echo,
}};

}  // namespace

class CliTest : public QObject {
    Q_OBJECT

private:
    // Every file the tests write goes here and is removed with the directory when the test object
    // is destroyed.
    QTemporaryDir dir_;
    std::string closed_, bassReflex_, bandpass1_, bandpass2_, element_;

    // Names are taken as UTF-8, so files such as "rör.box" or names with spaces reach the program
    // as whole paths.
    std::string path(const char* name) const {
        return dir_.filePath(QString::fromUtf8(name)).toStdString();
    }

private slots:
    void initTestCase() {
        setDecimalSeparator(',');
        QVERIFY(dir_.isValid());
        // The names include a space ("bandpass 1.box") and, later, non-ASCII letters, so every
        // command is exercised with such paths.
        closed_ = path("sluten.box");
        bassReflex_ = path("basreflex.box");
        bandpass1_ = path("bandpass 1.box");
        bandpass2_ = path("bandpass2.box");
        // The element file is read from the test data and is never written. The tests that need a
        // changed element write their own copies.
        element_ = std::string(KAVELO_TEST_DATA) + "/element-bas200.elm";
        // A failed QVERIFY in initTestCase stops the whole run, since every later slot reads these
        // four files.
        QVERIFY(writeBoxFile(closedDesign(), closed_).ok());
        QVERIFY(writeBoxFile(bassReflexDesign(), bassReflex_).ok());
        QVERIFY(writeBoxFile(bandpass1Design(), bandpass1_).ok());
        QVERIFY(writeBoxFile(bandpass2Design(), bandpass2_).ok());
    }

    void responseOfEachBoxType_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("tail");
        // The caption names the last frequency within 0.3 dB of -3 dB: for the
        // closed box (fc 54 Hz, Qtc 0.663) 56 … 60 Hz lie there, for the bass
        // reflex box only 35 Hz (-3.29 dB).
        QTest::newRow("closed")
            << QString::fromStdString(closed_) << QStringLiteral("-3 dB-punkten: Frekvens: 60 Hz")
            << QStringList{QStringLiteral("Du har lyckats bra med lådans Qtc. Är lådvolymen "
                                          "acceptabel tror jag du blir nöjd! (Qtc = 0,663)"),
                           QStringLiteral("Den akusktiska volymen (Vab) är 24 liter.")};
        // 23716 × 10² / (40² × 50) − 0.732 × 10 = 22.3 cm
        QTest::newRow("bass reflex")
            << QString::fromStdString(bassReflex_)
            << QStringLiteral("-3 dB-punkten: Frekvens: 35 Hz")
            << QStringList{QStringLiteral("Volym: 50 liter.   Port: 1 st  ø10 x 22,3cm (40 Hz)"),
                           QStringLiteral("Portlängd: 22,3 cm")};
        // Front port 23716 × 100 / (80² × 20) − 7.32 = 11.2 cm; rear Qtc
        // 0.35 × √(1 + 62/30) = 0.613.
        QTest::newRow("bandpass 1")
            << QString::fromStdString(bandpass1_) << QStringLiteral("-3 dB-punkten: ---")
            << QStringList{
                   QStringLiteral(
                       "Främre kammare, Volym: 20 liter.   Port: 1 st  ø10 x 11,2cm (80 Hz)"),
                   QStringLiteral("Bakre kammare, Volym: 30 liter.   System-Q: 0,613"),
                   QStringLiteral("Främre portlängd: 11,2 cm")};
        // Rear ports: two of 7,5 cm act as one of 7.5·√2: 23716 × 112.5 /
        // (35² × 30) − 0.732 × 10.61 = 64.8 cm.
        QTest::newRow("bandpass 2")
            << QString::fromStdString(bandpass2_) << QStringLiteral("-3 dB-punkten: ---")
            << QStringList{
                   QStringLiteral(
                       "Främre kammare, Volym: 20 liter.   Port: 1 st  ø10 x 7,3cm (90 Hz)"),
                   QStringLiteral(
                       "Bakre kammare, Volym: 30 liter.   Port: 2 st  ø7,5 x 64,8cm (35 Hz)"),
                   QStringLiteral("Främre portlängd: 7,3 cm"),
                   QStringLiteral("Bakre portlängd: 64,8 cm")};
    }

    // Each data row names a box file, the expected -3 dB caption line and the summary lines that
    // close the text output.
    void responseOfEachBoxType() {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QStringList, tail);
        const CliRun o = runCli({"response", file.toStdString()});
        QCOMPARE(o.code, 0);
        QCOMPARE(o.err, std::string());
        const auto all = lines(o.out);
        QCOMPARE(all.size(), std::size_t(1 + 124 + 1 + 1) + std::size_t(tail.size()));
        QCOMPARE(all[0], std::string("Frekvens (Hz)\tAktuell (dB)"));
        QCOMPARE(all[1].substr(0, 3), std::string("10\t"));
        QCOMPARE(all[124].substr(0, 4), std::string("199\t"));
        QCOMPARE(all[125], std::string());
        QCOMPARE(QString::fromStdString(all[126]), caption);
        for (qsizetype i = 0; i < tail.size(); ++i) {
            QCOMPARE(QString::fromStdString(all[127 + static_cast<std::size_t>(i)]), tail[i]);
        }

        // The levels are the engine's, for the design as the program holds it
        // after opening the file (box loss Q 7), with the Swedish separator.
        const ResponseResult r = engine(file.toStdString()).result;
        QCOMPARE(r.currentPoints.size(), std::size_t(124));
        // Levels are read with a tab as the gap, since that is the text form's column separator.
        const auto levels = column(o.out, 1, '\t');
        QCOMPARE(levels.size(), std::size_t(124));
        for (std::size_t i = 0; i < 124; ++i) {
            const double level = r.currentPoints[i].levelDb;
            // A sanity range that keeps the rounding comparison from passing on wildly wrong
            // levels.
            QVERIFY(level >= -30 && level <= 10);
            // The printed level is the engine's level rounded to two decimals, for example -3.286
            // becomes -3,29. It is parsed with the comma because the separator was set to ',' in
            // initTestCase.
            QCOMPARE(*parseNumberWith(levels[i], ','), std::round(level * 100) / 100);
            // No point may appear in a level, which shows the text form uses the comma separator.
            QVERIFY(levels[i].find('.') == std::string::npos);
        }
    }

    void theSavedCurveIsTheOtherDesignsCurve() {
        // A saved curve is drawn with box loss Q 7 and a closed box's volume
        // already × 1.2, so it matches that design's own current curve.
        const CliRun reflex = runCli({"response", bassReflex_});
        const CliRun closed = runCli({"response", closed_});
        // The saved curve is the third column; columns 1 and 2 are compared with the two single
        // runs.
        const CliRun both = runCli({"response", bassReflex_, "--saved", closed_});
        QCOMPARE(both.code, 0);
        QCOMPARE(lines(both.out)[0], std::string("Frekvens (Hz)\tAktuell (dB)\tSparad (dB)"));
        QCOMPARE(column(both.out, 1, '\t'), column(reflex.out, 1, '\t'));
        QCOMPARE(column(both.out, 2, '\t'), column(closed.out, 1, '\t'));

        // The "--saved=FILE" form is accepted as well as a separate value. Here the roles are
        // swapped: the closed box is current and the bass reflex box is saved.
        const CliRun csv = runCli({"response", closed_, "--csv", "--saved=" + bassReflex_});
        QCOMPARE(csv.code, 0);
        const auto rows = lines(csv.out);
        // CSV has no blank line, caption or summary, only the header and the 124 rows, which gives
        // 125 lines.
        QCOMPARE(rows.size(), std::size_t(125));
        QCOMPARE(rows[0], std::string("frekvens_hz,aktuell_db,sparad_db"));
        const auto current = column(csv.out, 1, ',');
        const auto saved = column(csv.out, 2, ',');
        const auto closedLevels = column(closed.out, 1, '\t');
        const auto reflexLevels = column(reflex.out, 1, '\t');
        for (std::size_t i = 0; i < 124; ++i) {
            // CSV levels use a point and the text form uses a comma, so both are parsed before
            // they are compared as numbers.
            QCOMPARE(*parseNumberWith(current[i], '.'), *parseNumberWith(closedLevels[i], ','));
            QCOMPARE(*parseNumberWith(saved[i], '.'), *parseNumberWith(reflexLevels[i], ','));
        }
    }

    void aDesignWithoutACurveFails_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // As the hostile files have them: the summary's message where it has
        // one, else what the curve needs.
        const auto save = [&](const char* name, Design d) {
            const std::string file = path(name);
            writeBoxFile(d, file);
            return QString::fromStdString(file);
        };
        const QString needs = QStringLiteral(
            "Frekvensgången kan inte beräknas: lådans volymer och avstämningar, Fs, Qts och Vas "
            "måste vara större än 0.");
        // Each row starts again from a fresh design, so only one field is broken per file. The
        // zero-volume bass reflex box gets its own message, while the other three rows share
        // `needs`.
        Design d = bassReflexDesign();
        d.boxVolume = 0;
        QTest::newRow("bass reflex of 0 litres")
            << save("volym0.box", d) << QStringLiteral("Ett fel uppstod. [11] Division med noll");
        d = bassReflexDesign();
        d.elemFs = 0;
        QTest::newRow("Fs 0") << save("fs0.box", d) << needs;
        d = closedDesign();
        d.boxVolume = 0;
        QTest::newRow("closed box of 0 litres") << save("sluten0.box", d) << needs;
        d = bandpass1Design();
        d.rearVolume = -5;
        QTest::newRow("bandpass with a negative chamber") << save("bandpass-5.box", d) << needs;
    }

    void aDesignWithoutACurveFails() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const std::string box = file.toStdString();
        // All four commands must fail the same way: exit code 1, nothing on standard output, and
        // one line on standard error with the program-name prefix.
        const std::vector<std::vector<std::string>> commands = {
            {"response", box},
            {"response", box, "--csv"},
            {"report", box},
            {"plot", box, "-o", path("ingen.png")},
        };
        for (const auto& args : commands) {
            const CliRun o = runCli(args);
            QCOMPARE(o.code, 1);
            QCOMPARE(o.out, std::string());
            QCOMPARE(QString::fromStdString(o.err),
                     QStringLiteral("kavelo-cli: ") + message + QLatin1Char('\n'));
        }
        // A failed plot must not leave an image behind.
        QVERIFY(!QFile::exists(QString::fromStdString(path("ingen.png"))));

        // With a saved curve the failure names the file it comes from, either way round.
        for (const auto& args :
             std::vector<std::vector<std::string>>{{"response", bassReflex_, "--saved", box},
                                                   {"response", box, "--saved", bassReflex_}}) {
            const CliRun o = runCli(args);
            QCOMPARE(o.code, 1);
            QCOMPARE(QString::fromStdString(o.err), QStringLiteral("kavelo-cli: ") + file +
                                                        QStringLiteral(": ") + message +
                                                        QLatin1Char('\n'));
        }
    }

    void hostileFilesNeverMakeItWait() {
        // FIFOs in a file's place, given to the program itself: nothing waits
        // for a writer that never comes, and nothing replaces them.
        const QString box = QString::fromStdString(bassReflex_);
        // These tests start the real program with QProcess, so a process blocked on a FIFO can be
        // killed after 10 s. An in-process run would hang the test instead.
        const QString fifoBox = QString::fromStdString(path("rör.box"));
        const QString fifoPng = QString::fromStdString(path("rör.png"));
        for (const QString& fifo : {fifoBox, fifoPng}) {
            // Reading a FIFO as a box or element file must give the read error. Writing a report
            // or plot onto one must be refused without opening it for writing.
            QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        }
        const QString unreadable = QStringLiteral(
            "kavelo-cli: Ett fel uppstod då %1 lästes. [75] Fel vid åtkomst av sökväg/fil\n");
        const QString refused =
            QStringLiteral("kavelo-cli: %1 är ingen vanlig fil och skrivs inte över.\n");
        const struct {
            QStringList args;
            QString error;
        } cases[] = {
            {{QStringLiteral("response"), fifoBox}, unreadable.arg(fifoBox)},
            {{QStringLiteral("element"), fifoBox}, unreadable.arg(fifoBox)},
            {{QStringLiteral("plot"), box, QStringLiteral("--saved"), fifoBox, QStringLiteral("-o"),
              QString::fromStdString(path("a.png"))},
             unreadable.arg(fifoBox)},
            {{QStringLiteral("report"), box, QStringLiteral("-o"), fifoBox}, refused.arg(fifoBox)},
            {{QStringLiteral("plot"), box, QStringLiteral("-o"), fifoPng}, refused.arg(fifoPng)},
        };
        for (const auto& c : cases) {
            QProcess p;
            p.start(QStringLiteral(KAVELO_CLI), c.args);
            if (!p.waitForFinished(10000)) {
                p.kill();
                p.waitForFinished();
                // The failure names the arguments that made the program wait.
                QFAIL(qPrintable(c.args.join(QLatin1Char(' ')) + QStringLiteral(" waits")));
            }
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 1);
            QCOMPARE(QString::fromUtf8(p.readAllStandardError()), c.error);
            QCOMPARE(p.readAllStandardOutput(), QByteArray());
        }
        for (const QString& fifo : {fifoBox, fifoPng}) {
            // lstat checks the path itself, so the test also fails if the FIFO was replaced by a
            // regular file or a link.
            struct stat st {};
            QVERIFY(::lstat(fifo.toLocal8Bit().constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        }
    }

    void aDesignThatCannotBeComputed() {
        Design d = bassReflexDesign();
        d.elemCount = 0;  // the volume per element divides by it
        const std::string file = path("noll.box");
        QVERIFY(writeBoxFile(d, file).ok());
        // Both commands give the same computation error, with no output.
        for (const char* command : {"response", "report"}) {
            const CliRun o = runCli({command, file});
            QCOMPARE(o.code, 1);
            QCOMPARE(o.out, std::string());
            QCOMPARE(o.err, std::string("kavelo-cli: Ett fel uppstod då frekvensgången beräknades. "
                                        "[11] Division med noll\n"));
        }
    }

    void filesTheFuzzersFoundAreHandled() {
        // Inputs that once brought the computation down (kept in tests/data so
        // the fuzzers start from them too): they must give an answer or one
        // line of failure, and no sanitizer report in the sanitizer build.
        const QStringList found = QDir(QStringLiteral(KAVELO_TEST_DATA))
                                      .entryList({QStringLiteral("box-fuzz-*.box")}, QDir::Files);
        // The glob must match at least one file, so a wrong data path cannot let the test pass
        // with nothing checked.
        QVERIFY(!found.isEmpty());
        for (const QString& name : found) {
            const std::string file = (QStringLiteral(KAVELO_TEST_DATA "/") + name).toStdString();
            // Each found file is run as current, as its own saved curve, as a report and as a
            // small plot.
            for (const std::vector<std::string>& args :
                 {std::vector<std::string>{"response", file},
                  std::vector<std::string>{"response", file, "--saved", file},
                  std::vector<std::string>{"report", file},
                  std::vector<std::string>{"plot", file, "-o", path("fuzz.png"), "--size",
                                           "200x150"}}) {
                const CliRun o = runCli(args);
                // Success, or code 1 with exactly one line on standard error. Any other code or a
                // multi-line error fails, and the file name is printed.
                QVERIFY2(o.code == 0 || (o.code == 1 && lines(o.err).size() == 1),
                         qPrintable(name));
            }
        }
    }

    void reportOnScreenAndToAFile() {
        const CliRun o = runCli({"report", bandpass1_});
        QCOMPARE(o.code, 0);
        // The last empty string means the report ends with a blank line.
        const std::vector<std::string> expected = {
            "Högtalarlåda konstruerad med Kavelo 2.0",
            "2024-03-07",
            "",
            "Bandpasslåda typ 1",
            "1 st Bas 200-element.",
            "Bakre kammare:  30liter",
            "Främre kammare: 20liter",
            "Avstämning:     80 Hz.",
            "Serieresistans: 0 ohm",
            "Främre kammare, Volym: 20 liter.   Port: 1 st  ø10 x 11,2cm (80 Hz)",
            "Bakre kammare, Volym: 30 liter.   System-Q: 0,613",
            "",
            "Elememtegenskaper:",
            "Namn: Bas 200",
            "Fs:   28,5 Hz",
            "Vas:  62 liter",
            "Qts:  0,35",
            "Qms:  2,9",
            "Qes:  0,4",
            "Re:   5,6 ohm",
            "",
        };
        QCOMPARE(lines(o.out), expected);

        const std::string file = path("rapport.txt");
        const CliRun toFile = runCli({"report", bandpass1_, "-o", file});
        QCOMPARE(toFile.code, 0);
        QCOMPARE(toFile.out, std::string());
        QFile f(QString::fromStdString(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file gets the same lines joined with CR LF and encoded as CP1252, so å, ä, ö and ø
        // are single bytes. Nothing is printed on standard output.
        QCOMPARE(bytes.toStdString(), *utf8ToCp1252(joinCrLf(expected)));
    }

    void elementValues() {
        const CliRun o = runCli({"element", element_});
        QCOMPARE(o.code, 0);
        // η = 4π²·28.5³·62/(344³·0.4)/10 = 0.348 → 0,35 %; 112 + 10·log10(0.0035) = 87.4 dB
        const std::vector<std::string> expected = {
            "Modell:  Bas 200",
            "Fs:      28,5 Hz",
            "Vas:     62 liter",
            "Qts:     0,35",
            "Qms:     2,9",
            "Qes:     0,4",
            "Re:      5,6 ohm",
            "Sd:      220 cm²",
            "Storlek: 8 tum",
            "Använd Qms & Qes: ja",
            "Verkningsgrad: 0,35 %",
            "Känslighet:    87,4 dB/1w/1m",
            // 2.9 × 0.4 / 3.3 = 0.3515 → 0,35
            "Qts med R1 0 ohm: 0,35",
        };
        QCOMPARE(lines(o.out), expected);

        ElementRecord e = readElementFile(element_).value;
        e.useQmsQes = kFalse;
        const std::string file = path("utan.elm");
        QVERIFY(writeElementFile(file, e).ok());
        const auto without = lines(runCli({"element", file}).out);
        QCOMPARE(without[10], std::string("Verkningsgrad: --- %"));
        QCOMPARE(without[11], std::string("Känslighet:    --- dB/1w/1m"));
        // From the file's Qts: 0.35 × (5.6 + 0.5) / 5.6 = 0.381
        QCOMPARE(lines(runCli({"element", file, "--series-resistance", "0,5"}).out)[12],
                 std::string("Qts med R1 0,5 ohm: 0,38"));
        // With Re 0 the corrected Qts is shown as "-".
        e.re = 0;
        QVERIFY(writeElementFile(file, e).ok());
        QCOMPARE(lines(runCli({"element", file}).out)[12], std::string("Qts med R1 0 ohm: -"));

        // With Qms and Qes in use only the electrical Q rises:
        // Qes' = 0,4 × 6,8 / 5,6 = 0,4857, Qts' = 2,9 × 0,4857 / 3,3857 = 0,42
        QCOMPARE(lines(runCli({"element", element_, "--series-resistance", "1,2"}).out)[12],
                 std::string("Qts med R1 1,2 ohm: 0,42"));
        // A negative resistance is a usage error, code 2, with no output.
        const CliRun negative = runCli({"element", element_, "--series-resistance", "-1"});
        QCOMPARE(negative.code, 2);
        QVERIFY(contains(negative.err, "Serieresistansen kan inte vara negativ"));
        QCOMPARE(negative.out, std::string());

        // A datasheet whose Qts does not match its Qms and Qes (0,3515) is
        // told under the values; the file's own values are still shown.
        ElementRecord typo = readElementFile(element_).value;
        typo.qts = 0.4f;
        const std::string typoFile = path("fel.elm");
        QVERIFY(writeElementFile(typoFile, typo).ok());
        const auto typoLines = lines(runCli({"element", typoFile}).out);
        QCOMPARE(typoLines.size(), expected.size() + 1);
        QCOMPARE(typoLines.back(), std::string("Qts stämmer inte med Qms och Qes: 0,40 mot 0,35."));
        QCOMPARE(jsonOf(runCli({"element", typoFile, "--json"}))
                     .value(QStringLiteral("qtsMismatch"))
                     .toString(),
                 QStringLiteral("Qts stämmer inte med Qms och Qes: 0,40 mot 0,35."));
    }

    void plotWritesPngAndSvg() {
        const std::string png = path("diagram.png");
        const CliRun o =
            runCli({"plot", bassReflex_, "--saved", closed_, "-o", png, "--size", "800x600"});
        // Exit code 0 with an empty error stream, and an image of exactly the requested size.
        QCOMPARE(o.code, 0);
        QCOMPARE(o.err, std::string());
        QImage image(QString::fromStdString(png));
        QCOMPARE(image.size(), QSize(800, 600));
        bool red = false;
        bool blue = false;
        // Scans every pixel for a strong red (the current curve) and a strong blue (the saved
        // curve). The thresholds leave out mixed, anti-aliased shades.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red = red || (c.red() > 200 && c.green() < 60 && c.blue() < 60);
                blue = blue || (c.blue() > 200 && c.red() < 60 && c.green() < 60);
            }
        }
        QVERIFY(red);   // the current curve
        QVERIFY(blue);  // the saved curve

        // The uppercase .SVG extension is still taken as SVG. Without --size the width is 1600,
        // and the file contains the box-type text "Bandpass 2".
        const std::string svg = path("diagram.SVG");
        QCOMPARE(runCli({"plot", bandpass2_, "-o", svg}).code, 0);
        QFile f(QString::fromStdString(svg));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("Bandpass 2"));
        QVERIFY(text.contains("width=\"1600\""));
    }

    // The tolerance band: lowest and highest level beside the curve in every
    // form, and the designs left out.
    void responseWithToleranceBand() {
        // Five spreads give 243 variants, which is 3^5. The two-spread case below gives 9, which
        // is 3².
        const std::string spreads = "fs=10,vas=15,qts=10,volume=5,tuning=3";
        const CliRun text = runCli({"response", bassReflex_, "--tolerance", spreads});
        QCOMPARE(text.code, 0);
        QCOMPARE(lines(text.out)[0],
                 std::string("Frekvens (Hz)\tAktuell (dB)\tLägst (dB)\tHögst (dB)"));
        const auto current = column(text.out, 1, '\t');
        const auto lowest = column(text.out, 2, '\t');
        const auto highest = column(text.out, 3, '\t');
        QCOMPARE(lowest.size(), std::size_t(124));
        bool wider = false;
        // At every frequency lowest ≤ current ≤ highest. At least one point must have a band wider
        // than 1 dB, so a flat band at the curve's own level does not pass.
        for (std::size_t i = 0; i < 124; ++i) {
            const double level = *parseNumberWith(current[i], ',');
            QVERIFY(*parseNumberWith(lowest[i], ',') <= level);
            QVERIFY(*parseNumberWith(highest[i], ',') >= level);
            wider =
                wider || *parseNumberWith(highest[i], ',') - *parseNumberWith(lowest[i], ',') > 1;
        }
        QVERIFY(wider);
        QVERIFY(contains(text.out, "\nVarianter i toleransbandet: 243\nUtelämnade varianter: 0\n"));

        const CliRun csv = runCli(
            {"response", bassReflex_, "--csv", "--saved", closed_, "--tolerance=" + spreads});
        QCOMPARE(csv.code, 0);
        QCOMPARE(lines(csv.out).size(), std::size_t(125));
        QCOMPARE(lines(csv.out)[0],
                 std::string("frekvens_hz,aktuell_db,sparad_db,lagst_db,hogst_db"));
        // CSV column 3 is lagst_db, after current and saved. It matches the text form's lowest
        // level with the comma replaced by a point.
        QCOMPARE(column(csv.out, 3, ',')[0],
                 std::string(lowest[0]).replace(lowest[0].find(','), 1, "."));

        // JSON: the engine's band in full precision.
        const QJsonObject json =
            jsonOf(runCli({"response", bassReflex_, "--json", "--tolerance", spreads}));
        const Computed reflex = engine(bassReflex_);
        // The spreads are in the same order as the option string: fs, vas, qts, volume, tuning.
        // The JSON min/max values must equal the engine's band exactly.
        const auto band = computeToleranceBand(reflex.design, {10, 15, 10, 5, 3});
        QVERIFY(band.has_value());
        const QJsonArray min = json.value(QStringLiteral("min")).toArray();
        const QJsonArray max = json.value(QStringLiteral("max")).toArray();
        QCOMPARE(min.size(), qsizetype(124));
        QCOMPARE(max.size(), qsizetype(124));
        for (qsizetype i = 0; i < 124; ++i) {
            QCOMPARE(min[i].toDouble(), band->lowestDb[static_cast<std::size_t>(i)]);
            QCOMPARE(max[i].toDouble(), band->highestDb[static_cast<std::size_t>(i)]);
        }
        QCOMPARE(json.value(QStringLiteral("toleranceDesigns")).toInt(), 243);
        QCOMPARE(json.value(QStringLiteral("toleranceLeftOut")).toInt(), 0);
        // Without the option the output is as it was.
        QVERIFY(
            !jsonOf(runCli({"response", bassReflex_, "--json"})).contains(QStringLiteral("min")));

        // A bandpass 2 at 38 and 40 Hz: with the tunings 3 % closer they
        // cross, and that third of the grid is left out.
        Design d = bandpass2Design();
        d.rearTuning = 38;
        d.frontTuning = 40;
        const std::string close = path("nära.box");
        QVERIFY(writeBoxFile(d, close).ok());
        const QJsonObject crossing =
            jsonOf(runCli({"response", close, "--json", "--tolerance", "tuning=3,fs=10"}));
        // Of the nine variants, three are left out, and the count is also given as text.
        QCOMPARE(crossing.value(QStringLiteral("toleranceDesigns")).toInt(), 9);
        QCOMPARE(crossing.value(QStringLiteral("toleranceLeftOut")).toInt(), 3);
        QCOMPARE(crossing.value(QStringLiteral("toleranceLeftOutText")).toString(),
                 QStringLiteral("3"));
    }

    void plotDrawsTheToleranceBand() {
        // Counts pixels of exactly (255, 192, 192), the band's colour. With the band there must be
        // more than 2000 of them, and without it fewer than 50.
        const auto lightRed = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.red() == 255 && c.green() == 192 && c.blue() == 192;
                }
            }
            return count;
        };
        const std::string with = path("band.png");
        const std::string without = path("utan band.png");
        QCOMPARE(runCli({"plot", bassReflex_, "-o", with, "--size", "800x600", "--tolerance",
                         "fs=10,vas=15,qts=10"})
                     .code,
                 0);
        QCOMPARE(runCli({"plot", bassReflex_, "-o", without, "--size", "800x600"}).code, 0);
        // (The red curve's smoothed edge has a few such pixels of its own.)
        QVERIFY(lightRed(QImage(QString::fromStdString(with))) > 2000);
        QVERIFY(lightRed(QImage(QString::fromStdString(without))) < 50);
    }

    void exitCodes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        const QString box = QString::fromStdString(bassReflex_);
        const QString elm = QString::fromStdString(element_);
        const QString missing = QString::fromStdString(path("saknas.box"));
        const QString png = QString::fromStdString(path("ut.png"));
        // Rows with code 0 are help requests. For them exitCodes checks only the usage text on
        // standard output and an empty error stream.
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QString();
        QTest::newRow("help of a command")
            << QStringList{QStringLiteral("plot"), QStringLiteral("-h")} << 0 << QString();
        // Every command of the table, in order: "a, b eller c".
        QString all;
        const auto table = cli::commands();
        for (std::size_t i = 0; i < table.size(); ++i) {
            all += QString::fromStdString(table[i]->name);
            // ", " goes after every name except the last two, " eller " after the second-last, and
            // nothing after the last. For names a, b, c: i=0 adds ", ", i=1 adds " eller " and i=2
            // adds nothing.
            all += i + 2 < table.size()   ? QStringLiteral(", ")
                   : i + 1 < table.size() ? QStringLiteral(" eller ")
                                          : QString();
        }
        QTest::newRow("nothing") << QStringList{} << 2
                                 << QStringLiteral("kavelo-cli: Ange ett kommando: ") + all +
                                        QStringLiteral(". Skriv kavelo-cli --help för hjälp.");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("rita"), box} << 2
                                         << QStringLiteral(
                                                "kavelo-cli: Okänt kommando rita. Skriv kavelo-cli "
                                                "--help för hjälp.");
        // An empty expected error means exitCodes checks only the shape: one line, and for code 2
        // the help hint.
        QTest::newRow("no file") << QStringList{QStringLiteral("response")} << 2 << QString();
        QTest::newRow("two files")
            << QStringList{QStringLiteral("report"), box, box} << 2 << QString();
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("response"), box, QStringLiteral("--svg")} << 2
            << QString();
        QTest::newRow("option without value")
            << QStringList{QStringLiteral("response"), box, QStringLiteral("--saved")} << 2
            << QString();
        QTest::newRow("plot without -o")
            << QStringList{QStringLiteral("plot"), box} << 2 << QString();
        QTest::newRow("plot to jpg") << QStringList{QStringLiteral("plot"), box,
                                                    QStringLiteral("-o"), QStringLiteral("a.jpg")}
                                     << 2 << QString();
        QTest::newRow("bad size") << QStringList{QStringLiteral("plot"),   box,
                                                 QStringLiteral("-o"),     png,
                                                 QStringLiteral("--size"), QStringLiteral("0x600")}
                                  << 2 << QString();
        QTest::newRow("huge size")
            << QStringList{QStringLiteral("plot"),   box,
                           QStringLiteral("-o"),     png,
                           QStringLiteral("--size"), QStringLiteral("100000x10")}
            << 2 << QString();
        // %1 is filled per row with what was wrong. For the rows with an empty string the usage
        // text is not compared.
        const QString usage = QStringLiteral(
            "kavelo-cli: Toleranserna ska skrivas som fs=10,vas=15,qts=10,volume=5,tuning=3 "
            "(procent, 0 till 50)%1. Skriv kavelo-cli --help för hjälp.");
        const auto tolerance = [&](const char* value) {
            return QStringList{QStringLiteral("response"), box, QStringLiteral("--tolerance"),
                               QString::fromUtf8(value)};
        };
        QTest::newRow("tolerance of an unknown parameter")
            << tolerance("fs=10,qms=5") << 2 << usage.arg(QStringLiteral(", inte qms=5"));
        QTest::newRow("tolerance above 50 %")
            << tolerance("vas=60") << 2 << usage.arg(QStringLiteral(", inte vas=60"));
        QTest::newRow("tolerance below 0") << tolerance("qts=-1") << 2 << QString();
        // The comma splits the entries, so "fs=7,5" leaves "5" as an entry without a name, and
        // that is what the message reports.
        QTest::newRow("tolerance with a decimal comma")
            << tolerance("fs=7,5") << 2 << usage.arg(QStringLiteral(", inte 5"));
        QTest::newRow("tolerance twice")
            << tolerance("fs=5,fs=6") << 2 << usage.arg(QStringLiteral(": fs står två gånger"));
        QTest::newRow("tolerance empty")
            << tolerance("") << 2 << usage.arg(QStringLiteral(", inte tomt"));
        QTest::newRow("tolerance without a number") << tolerance("tuning=") << 2 << QString();
        QTest::newRow("plot with a bad tolerance")
            << QStringList{QStringLiteral("plot"),        box,
                           QStringLiteral("-o"),          png,
                           QStringLiteral("--tolerance"), QStringLiteral("volume=x")}
            << 2 << QString();
        // File problems exit with 1 and usage problems with 2. The read message names the path.
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("response"), missing} << 1
            << QStringLiteral("kavelo-cli: Ett fel uppstod då %1 lästes. [53] Filen hittades inte")
                   .arg(missing);
        QTest::newRow("missing saved file")
            << QStringList{QStringLiteral("response"), box, QStringLiteral("--saved"), missing} << 1
            << QString();
        QTest::newRow("element file as box")
            << QStringList{QStringLiteral("report"), elm} << 1
            << QStringLiteral("kavelo-cli: Kan inte läsa denna fil! %1 är ingen lådfil.").arg(elm);
        QTest::newRow("box file as element")
            << QStringList{QStringLiteral("element"), box} << 1
            << QStringLiteral("kavelo-cli: Kan inte läsa denna fil! %1 är ingen elementfil.")
                   .arg(box);
        QTest::newRow("unwritable report")
            << QStringList{QStringLiteral("report"), box, QStringLiteral("-o"),
                           QString::fromStdString(path("nej/r.txt"))}
            << 1
            << QStringLiteral(
                   "kavelo-cli: Ett fel uppstod då %1 skrevs. [76] Sökvägen hittades inte")
                   .arg(QString::fromStdString(path("nej/r.txt")));
        QTest::newRow("unwritable plot")
            << QStringList{QStringLiteral("plot"), box, QStringLiteral("-o"),
                           QString::fromStdString(path("nej/p.png"))}
            << 1 << QString();
    }

    void exitCodes() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, error);
        // No command is put in front, because the row's arguments already hold it.
        std::vector<std::string> list = argsOf({}, args);
        const CliRun o = runCli(list);
        QCOMPARE(o.code, code);
        if (code == 0) {
            QVERIFY(contains(o.out, "Användning:"));
            QCOMPARE(o.err, std::string());
            return;
        }
        // One line on standard error, nothing else.
        QCOMPARE(lines(o.err).size(), std::size_t(1));
        QVERIFY(o.err.back() == '\n');
        if (!error.isEmpty()) {
            QCOMPARE(QString::fromStdString(o.err), error + QLatin1Char('\n'));
        }
        // Every usage failure (code 2) ends with the help hint, including the rows with no exact
        // text.
        if (code == 2) {
            QVERIFY(contains(o.err, "Skriv kavelo-cli --help för hjälp."));
        }
    }

    // The box tools' commands: the suggestion window's and the port windows'
    // results for a box file, as text and as JSON keyed by the labels' names.
    void suggestionAndPorts() {
        // Bass reflex, Fs 28,5 Hz, Vas 62 l, Qts 0,35: 62 × 0,35^3,153 / 0,0569
        // = 39,8 l, 0,42 × 28,5 / 0,35^0,953 = 32,6 Hz.
        CliRun o = runCli({"suggest", bassReflex_});
        QCOMPARE(o.code, 0);
        QCOMPARE(o.out, std::string("Volym 39,8 Liter\nAvstämning 32,6 Hz\n"));
        // Bandpass 1 at 0 dB gain: q = 1 / (2 × 0,7) = 0,714, and with fl
        // 30 Hz: q = 0,633.
        QJsonObject json = jsonOf(runCli({"suggest", bandpass1_, "--json"}));
        // JSON members are named after the window's labels, and each holds a "text" with the comma
        // and a "value" number.
        QCOMPARE(json.value(QStringLiteral("lblvolymbak")).toObject().value(QStringLiteral("text")),
                 QStringLiteral("19,6"));
        QCOMPARE(
            json.value(QStringLiteral("lblavstämhög")).toObject().value(QStringLiteral("text")),
            QStringLiteral("58,2"));
        const double front = json.value(QStringLiteral("lblvolymfram"))
                                 .toObject()
                                 .value(QStringLiteral("value"))
                                 .toDouble();
        // The front volume is compared as a number against 62 × 0.2401, where 62 is the element's
        // Vas.
        QVERIFY(std::abs(front - 62 * 0.2401) < 1e-3);
        // --deviation is given with a point ("0.00 dB"). With fl 30 Hz the upper tuning drops from
        // 58,2 to 51,6.
        json = jsonOf(
            runCli({"suggest", bandpass1_, "--fl", "30", "--deviation", "0.00 dB", "--json"}));
        QCOMPARE(
            json.value(QStringLiteral("lblavstämhög")).toObject().value(QStringLiteral("text")),
            QStringLiteral("51,6"));
        // Qts 0,35 has no bandpass 2 row; 0,35 is also outside 0,18-0,31.
        o = runCli({"suggest", bandpass2_});
        QCOMPARE(o.code, 1);
        QCOMPARE(o.err, std::string("kavelo-cli: För att få lådförslag för bandpasslåda av typ 2 "
                                    "måste elementets Q-värde vara inom 0.18-0.31.\n"));
        // Both of these combinations are usage errors with code 2.
        QCOMPARE(runCli({"suggest", bassReflex_, "--fl", "30", "--gain", "2"}).code, 2);
        QCOMPARE(runCli({"suggest", bassReflex_, "--deviation", "2 dB"}).code, 2);

        // 23716 × 10² / (40² × 50) − 7,32 = 22,3 cm.
        o = runCli({"ports", bassReflex_, "--power", "100"});
        QCOMPARE(o.code, 0);
        QVERIFY(contains(o.out, "Längd: 22,3 cm\n"));
        QVERIFY(contains(o.out, " m/s  vid 40 Hz med 100 watt inmatad effekt."));
        // The rear port of 64,8 cm carries a warning in its object. The front object still gives
        // 7,3.
        json = jsonOf(runCli({"ports", bandpass2_, "--json"}));
        const QJsonObject rear = json.value(QStringLiteral("rear")).toObject();
        QCOMPARE(rear.value(QStringLiteral("lbllängd")).toObject().value(QStringLiteral("text")),
                 QStringLiteral("64,8"));
        QVERIFY(rear.value(QStringLiteral("warning"))
                    .toString()
                    .startsWith(QStringLiteral("Röret blir för långt")));
        QCOMPARE(json.value(QStringLiteral("front"))
                     .toObject()
                     .value(QStringLiteral("lbllängd"))
                     .toObject()
                     .value(QStringLiteral("text")),
                 QStringLiteral("7,3"));
        // A closed box has no port, so ports fails with 1.
        QCOMPARE(runCli({"ports", closed_}).code, 1);
    }

    void responseAsJson() {
        const CliRun o = runCli({"response", bassReflex_, "--saved", closed_, "--json"});
        QCOMPARE(o.code, 0);
        const QJsonObject json = jsonOf(o);
        QCOMPARE(json.value(QStringLiteral("command")).toString(), QStringLiteral("response"));

        // Every point in full precision, exactly the engine's.
        const Computed reflex = engine(bassReflex_);
        const Computed closed = engine(closed_);
        // Each pair maps a JSON key to the engine's points. Frequency and level must match
        // exactly, not within rounding.
        for (const auto& [key, points] :
             {std::pair{QStringLiteral("current"), reflex.result.currentPoints},
              std::pair{QStringLiteral("saved"), closed.result.currentPoints}}) {
            const QJsonArray array = json.value(key).toArray();
            QCOMPARE(array.size(), qsizetype(124));
            for (qsizetype i = 0; i < array.size(); ++i) {
                const QJsonObject point = array[i].toObject();
                const auto& expected = points[static_cast<std::size_t>(i)];
                QCOMPARE(point.value(QStringLiteral("frequencyHz")).toInt(), expected.frequencyHz);
                QCOMPARE(point.value(QStringLiteral("levelDb")).toDouble(), expected.levelDb);
            }
        }
        // The texts the window shows, beside the numbers.
        QCOMPARE(json.value(QStringLiteral("lbl3db")).toString(),
                 QStringLiteral("Frekvens: 35 Hz"));
        // The summary is the engine's summary text unchanged.
        QCOMPARE(json.value(QStringLiteral("summary")).toString(),
                 QString::fromStdString(reflex.result.summary->text));
        QVERIFY(json.value(QStringLiteral("summary"))
                    .toString()
                    .contains(QStringLiteral("Port: 1 st  ø10 x 22,3cm (40 Hz)")));
        // Each port length is given as a number and as text with the comma.
        QCOMPARE(json.value(QStringLiteral("portLengthCm")).toDouble(), 22.3);
        QCOMPARE(json.value(QStringLiteral("portLengthCmText")).toString(), QStringLiteral("22,3"));

        // Bandpass 2: both port lengths, and the summary's CR LF kept.
        const QJsonObject bp2 = jsonOf(runCli({"response", "--json", bandpass2_}));
        QCOMPARE(bp2.value(QStringLiteral("current")).toArray().size(), qsizetype(124));
        QVERIFY(!bp2.contains(QStringLiteral("saved")));
        QCOMPARE(bp2.value(QStringLiteral("lbl3db")).toString(), QStringLiteral("---"));
        QVERIFY(bp2.value(QStringLiteral("summary")).toString().contains(QStringLiteral("\r\n")));
        QCOMPARE(bp2.value(QStringLiteral("frontPortLengthCm")).toDouble(), 7.3);
        QCOMPARE(bp2.value(QStringLiteral("rearPortLengthCm")).toDouble(), 64.8);
        QCOMPARE(bp2.value(QStringLiteral("rearPortLengthCmText")).toString(),
                 QStringLiteral("64,8"));

        // An incomplete design: no points, still one object.
        Design d = bassReflexDesign();
        d.boxVolume = 0;
        const std::string file = path("tom.json.box");
        QVERIFY(writeBoxFile(d, file).ok());
        // A bass reflex box of 0 litres still prints one single-line JSON object, with an empty
        // current array.
        const QJsonObject empty = jsonOf(runCli({"response", file, "--json"}));
        QCOMPARE(empty.value(QStringLiteral("current")).toArray().size(), qsizetype(0));
    }

    void elementAsJson() {
        const QJsonObject json = jsonOf(runCli({"element", element_, "--json"}));
        QCOMPARE(json.value(QStringLiteral("model")).toString(), QStringLiteral("Bas 200"));
        // Singles by their decimal form, not 0.3499999940395355.
        QCOMPARE(json.value(QStringLiteral("qts")).toDouble(), 0.35);
        // qtsMismatch is present as null when Qts agrees with Qms and Qes, rather than being left
        // out.
        QVERIFY(json.contains(QStringLiteral("qtsMismatch")));
        QVERIFY(json.value(QStringLiteral("qtsMismatch")).isNull());
        QCOMPARE(json.value(QStringLiteral("qtsText")).toString(), QStringLiteral("0,35"));
        QCOMPARE(json.value(QStringLiteral("fsHz")).toDouble(), 28.5);
        QCOMPARE(json.value(QStringLiteral("useQmsQes")).toBool(), true);
        QCOMPARE(json.value(QStringLiteral("efficiencyPercentText")).toString(),
                 QStringLiteral("0,35"));
        QCOMPARE(json.value(QStringLiteral("sensitivityDbText")).toString(),
                 QStringLiteral("87,4"));
        const double sensitivity = json.value(QStringLiteral("sensitivityDb")).toDouble();
        // Sensitivity is checked within a range, while its text must read 87,4.
        QVERIFY(sensitivity > 87.35 && sensitivity < 87.45);
        const QJsonObject r1 =
            jsonOf(runCli({"element", element_, "--series-resistance", "1.2", "--json"}));
        // Qes' = 0.4 × 6.8 / 5.6 = 0.4857, Qts' = 2.9 × 0.4857 / 3.3857 = 0.4160
        QCOMPARE(r1.value(QStringLiteral("correctedQts")).toDouble(), 0.42);
        QCOMPARE(r1.value(QStringLiteral("correctedQtsText")).toString(), QStringLiteral("0,42"));
    }

    void reportAndPlotAsJson() {
        const QJsonObject report = jsonOf(runCli({"report", bandpass1_, "--json"}));
        const QJsonArray reportLines = report.value(QStringLiteral("lines")).toArray();
        QCOMPARE(reportLines.size(), qsizetype(21));
        QCOMPARE(reportLines[3].toString(), QStringLiteral("Bandpasslåda typ 1"));

        const std::string png = path("json.png");
        const QJsonObject plot =
            jsonOf(runCli({"plot", closed_, "-o", png, "--size", "320x200", "--json"}));
        // The plot's JSON echoes the output path and size, and the image written has that size.
        QCOMPARE(plot.value(QStringLiteral("file")).toString(), QString::fromStdString(png));
        QCOMPARE(plot.value(QStringLiteral("widthPx")).toInt(), 320);
        QCOMPARE(QImage(QString::fromStdString(png)).size(), QSize(320, 200));
    }

    void jsonText_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("actual");
        using cli::Json;
        // dump renders the Json value as text, which each row compares with a literal.
        const auto dump = [](const Json& j) { return QString::fromStdString(j.dump()); };
        // A double is printed with the shortest digits that read back to the same value, which for
        // 0.1 + 0.2 takes 17 digits.
        QTest::newRow("shortest round trip")
            << QStringLiteral("0.30000000000000004") << dump(Json(0.1 + 0.2));
        // Whole values are printed without a fraction, and minus zero is printed as 0.
        QTest::newRow("whole number") << QStringLiteral("-124") << dump(Json(-124.0));
        QTest::newRow("minus zero") << QStringLiteral("0") << dump(Json(-0.0));
        // NaN and infinity have no JSON form and become null, as an empty optional does.
        QTest::newRow("not finite") << QStringLiteral("[null,null]")
                                    << dump(Json(Json::Array{Json(std::nan("")), Json(HUGE_VAL)}));
        QTest::newRow("absent number")
            << QStringLiteral("null") << dump(Json(std::optional<double>()));
        QTest::newRow("escapes") << QStringLiteral("\"a\\\"b\\\\c\\r\\n\\t\\u0001ø\"")
                                 << dump(Json(std::string("a\"b\\c\r\n\t\x01ø")));
        Json object;
        object["b"] = 1;
        object["a"] = true;
        // Assigning to an existing key replaces its value but keeps its first position, so "b"
        // stays before "a".
        object["b"] = "två";
        QTest::newRow("members keep their order")
            << QStringLiteral("{\"b\":\"två\",\"a\":true}") << dump(object);
    }

    void jsonText() {
        QFETCH(QString, expected);
        QFETCH(QString, actual);
        QCOMPARE(actual, expected);
    }

    void optionsAreReadByTheCommandsTable_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("text");
        // A point is accepted in the input, and the output uses the comma.
        QTest::newRow("point") << QStringList{QStringLiteral("x"), QStringLiteral("--length"),
                                              QStringLiteral("12.5")}
                               << QStringLiteral("Namn: x\nLängd: 12,5 cm\nBred: nej\n");
        // The --length=VALUE form takes the user's comma, options may come before the operand, an
        // operand may contain a space, and "-3" is read as --width's value rather than as an
        // option.
        QTest::newRow("the user's comma")
            << QStringList{QStringLiteral("--length=12,25"), QStringLiteral("x y"),
                           QStringLiteral("--wide"), QStringLiteral("--width"),
                           QStringLiteral("-3")}
            << QStringLiteral("Namn: x y\nLängd: 12,25 cm\nBredd: -3 cm\nBred: ja\n");
    }

    void optionsAreReadByTheCommandsTable() {
        QFETCH(QStringList, args);
        QFETCH(QString, text);
        std::vector<std::string> list = argsOf(QStringLiteral("testeko"), args);
        const CliRun o = runCli(list);
        QCOMPARE(o.code, 0);
        QCOMPARE(QString::fromStdString(o.out), text);

        // The same values in the JSON form, numbers in full precision.
        list.push_back("--json");
        const QJsonObject json = jsonOf(runCli(list));
        QCOMPARE(json.value(QStringLiteral("command")).toString(), QStringLiteral("testeko"));
        const double length = json.value(QStringLiteral("lengthCm")).toDouble();
        QVERIFY(length == 12.5 || length == 12.25);
        QCOMPARE(json.value(QStringLiteral("lengthCmText")).toString(),
                 QString::fromStdString(plainText15(length)));
    }

    void usageOfTheCommandsTable_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("required option missing")
            << QStringList{QStringLiteral("x")}
            << QStringLiteral("Kommandot testeko behöver --length CM");
        QTest::newRow("not a number")
            << QStringList{QStringLiteral("x"), QStringLiteral("--length"), QStringLiteral("12a")}
            << QStringLiteral("Värdet 12a för --length är inget tal");
        QTest::newRow("empty number")
            << QStringList{QStringLiteral("x"), QStringLiteral("--length=")}
            << QStringLiteral("Värdet  för --length är inget tal");
        QTest::newRow("twice") << QStringList{QStringLiteral("x"), QStringLiteral("--length"),
                                              QStringLiteral("1"), QStringLiteral("--length"),
                                              QStringLiteral("2")}
                               << QStringLiteral("Flaggan --length får bara anges en gång");
        QTest::newRow("operand missing")
            << QStringList{QStringLiteral("--length"), QStringLiteral("1")}
            << QStringLiteral("Kommandot testeko behöver ett namn");
        QTest::newRow("operand too many")
            << QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("--length"),
                           QStringLiteral("1")}
            << QStringLiteral("Kommandot testeko tar inte emot y");
        QTest::newRow("flag with a value")
            << QStringList{QStringLiteral("x"), QStringLiteral("--length"), QStringLiteral("1"),
                           QStringLiteral("--wide=ja")}
            << QStringLiteral("Okänd flagga --wide=ja för kommandot testeko");
    }

    void usageOfTheCommandsTable() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        std::vector<std::string> list = argsOf(QStringLiteral("testeko"), args);
        // The second pass appends --json. Errors must still be plain text on standard error with
        // code 2 and nothing on standard output.
        for (const bool json : {false, true}) {
            if (json) {
                list.push_back("--json");
            }
            const CliRun o = runCli(list);
            QCOMPARE(o.code, 2);
            QCOMPARE(o.out, std::string());
            QCOMPARE(
                QString::fromStdString(o.err),
                QStringLiteral("kavelo-cli: %1. Skriv kavelo-cli --help för hjälp.\n").arg(error));
        }
    }

    void helpFollowsTheTable() {
        const CliRun all = runCli({"--help"});
        // The usage lines are built from the command table, so the registered testeko appears with
        // its required and optional options.
        QVERIFY(contains(all.out,
                         "  kavelo-cli response LÅDA.box [--saved ANNAN.box] [--tolerance "
                         "fs=10,vas=15,qts=10,volume=0,tuning=0] [--csv]\n"));
        QVERIFY(contains(all.out,
                         "  kavelo-cli plot LÅDA.box [--saved ANNAN.box] [--tolerance "
                         "fs=10,vas=15,qts=10,volume=0,tuning=0] -o UT.png|UT.svg "
                         "[--size 1600x1200] [--force]\n"));
        QVERIFY(contains(all.out, "  kavelo-cli testeko NAMN --length CM [--width CM] [--wide]\n"));
        QVERIFY(contains(all.out, "  testeko   Skriver det som lästes.\n"));
        QVERIFY(contains(all.out, "  element   Elementets värden"));

        // Help for one command shows only that command's usage.
        const CliRun one = runCli({"element", "--help"});
        QCOMPARE(one.code, 0);
        QVERIFY(contains(
            one.out,
            "Användning:\n  kavelo-cli element ELEMENT.elm [--series-resistance OHM] [--json]\n"));
        QVERIFY(!contains(one.out, "response"));
    }

    void versionNamesTheProgram() {
        const CliRun o = runCli({"--version"});
        QCOMPARE(o.code, 0);
        QCOMPARE(o.out, std::string("kavelo-cli ") + kVersionText + "\n");
        QVERIFY(contains(runCli({"--help"}).out, "\n  kavelo-cli --version\n"));
        QCOMPARE(runCli({"room", "--version"}).code, 2);  // not an option of a command
    }

    void failuresPrintNoJson() {
        // A failure with --json prints nothing on standard output, and --json with --csv is a
        // usage error.
        const CliRun o = runCli({"response", path("saknas.box"), "--json"});
        QCOMPARE(o.code, 1);
        QCOMPARE(o.out, std::string());
        const CliRun both = runCli({"response", closed_, "--json", "--csv"});
        QCOMPARE(both.code, 2);
        QCOMPARE(both.out, std::string());
    }

    void theProgramRunsWithoutADisplay() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The display variables and any platform override are removed, so a plot must be drawn
        // with no display. Without --size the image is 1600×1200, with nothing on standard error.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The Swedish locale is set so that the real program, which does not run initTestCase,
        // shows the decimal comma in "22,3".
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("sv_SE.UTF-8"));
        p.setProcessEnvironment(env);
        const QString png = QString::fromStdString(path("utan skärm.png"));
        p.start(QStringLiteral(KAVELO_CLI),
                {QStringLiteral("plot"), QString::fromStdString(bassReflex_), QStringLiteral("-o"),
                 png});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QCOMPARE(QImage(png).size(), QSize(1600, 1200));

        // The program itself: the locale's decimal comma and the exit codes.
        p.start(QStringLiteral(KAVELO_CLI),
                {QStringLiteral("response"), QString::fromStdString(bassReflex_)});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("Portlängd: 22,3 cm"));
        // In the real process an unknown command exits with 2, and a missing element file exits
        // with 1.
        p.start(QStringLiteral(KAVELO_CLI), {QStringLiteral("rita")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
        p.start(QStringLiteral(KAVELO_CLI),
                {QStringLiteral("element"), QString::fromStdString(path("nej.elm"))});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
    }
};

}  // namespace kavelo

// QTEST_MAIN supplies main for this test object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(kavelo::CliTest)
#include "cli_test.moc"
