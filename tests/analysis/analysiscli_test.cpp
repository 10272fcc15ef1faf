// kavelo-cli analysis: the window's curves from the command line.

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/analysis.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "support/clirun.h"
#include "support/sampledesigns.h"

namespace kavelo {

namespace {

using testing::CliRun;
using testing::runCli;

/// Bas 200 with Sd 220 cm², Xmax 6,5 mm, Pe 80 W and Le 0,85 mH.
Design withDriverData(Design d) {
    d.elemSd = 220;
    d.elemXmax = 6.5f;
    d.elemPe = 80;
    d.elemLe = 0.85f;
    // The design is taken by value, so the sample design passed in stays unchanged and the caller
    // gets the filled-in copy.
    return d;
}

// Turns a JSON array into doubles in order; a null or other non-array value gives an empty vector,
// so it can be compared against a core curve directly.
std::vector<double> numbers(const QJsonValue& v) {
    std::vector<double> out;
    for (const auto& x : v.toArray()) {
        out.push_back(x.toDouble());
    }
    return out;
}

// Splits text at each '\n'. A trailing newline adds no empty last line, because the loop stops
// once start reaches the end: "a\nb\n" gives {"a", "b"}, as does "a\nb". An empty text gives no
// lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, so end - start is huge and substr takes the rest of the
        // text.
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace

// Runs kavelo-cli's analysis command against four box files written once in initTestCase and
// shared by every slot. Each slot checks the JSON, CSV, text or picture output, or the exit code
// and message of a refusal.
class AnalysisCliTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the box files written in initTestCase stay available to
    // every later slot.
    QTemporaryDir dir_;
    std::string closed_, reflex_, bandpass2_, bare_;
    // Kept so jsonCarriesEveryCurve can compute the expected curves from exactly the design that
    // was written to reflex_.
    Design reflexDesign_;

    std::string path(const char* name) const {
        return dir_.filePath(QString::fromUtf8(name)).toStdString();
    }

private slots:
    void initTestCase() {
        // The expected texts and some options below use a comma as the decimal separator, for
        // example "(gräns 6,5 mm)" and "--xmax 6,5".
        setDecimalSeparator(',');
        QVERIFY(dir_.isValid());
        closed_ = path("sluten.box");
        reflex_ = path("basreflex.box");
        bandpass2_ = path("bandpass2.box");
        bare_ = path("utan.box");
        reflexDesign_ = withDriverData(testing::bas200BassReflex());
        Design bp2 = withDriverData(testing::bas200Bandpass2());
        // The front port is given as numbers and the rear ports as text, "2" and "7,5", so both
        // forms of NumberOrText must reach the port-speed curves.
        bp2.frontPortCount = NumberOrText::number(1);
        bp2.frontPortDiameter = NumberOrText::number(8);
        bp2.rearPortCount = NumberOrText::text("2");
        bp2.rearPortDiameter = NumberOrText::text("7,5");
        QVERIFY(writeBoxFile(withDriverData(testing::bas200Closed()), closed_).ok());
        QVERIFY(writeBoxFile(reflexDesign_, reflex_).ok());
        QVERIFY(writeBoxFile(bp2, bandpass2_).ok());
        // Written without withDriverData, so optionsOverrideTheFile can check that Sd and Xmax
        // come only from options or an element file.
        QVERIFY(writeBoxFile(testing::bas200BassReflex(), bare_).ok());
    }

    // --json: every key the issue names, the arrays the core computes, the
    // inputs used, null for what is not computed.
    void jsonCarriesEveryCurve() {
        const CliRun r = runCli({"analysis", reflex_, "--json", "--power", "25"});
        QCOMPARE(QString::fromStdString(r.err), QString());
        QCOMPARE(r.code, 0);
        const QJsonObject j = r.json();
        QCOMPARE(j[QStringLiteral("schema")].toInt(), 1);
        QCOMPARE(j[QStringLiteral("command")].toString(), QStringLiteral("analysis"));
        Design d = reflexDesign_;
        // The expected curves use a box loss Q of 7. QCOMPARE on the vectors demands exact
        // equality, so every input must match the one the command uses.
        d.boxLossQ = 7;
        const AnalysisCurves c = computeAnalysis(d, 25);
        QCOMPARE(numbers(j[QStringLiteral("frequency_hz")]), c.frequencyHz);
        QCOMPARE(numbers(j[QStringLiteral("spl_rel_db")]), c.splRelDb);
        QCOMPARE(numbers(j[QStringLiteral("excursion_mm")]), c.excursionMm);
        const QJsonArray ports = j[QStringLiteral("port_speed_ms")].toArray();
        // A bass-reflex box gives exactly one port array.
        QCOMPARE(ports.size(), 1);
        QCOMPARE(numbers(ports[0]), c.portSpeed[0].speedMs);
        QCOMPARE(numbers(j[QStringLiteral("impedance_ohm")]), c.impedanceOhm);
        QCOMPARE(numbers(j[QStringLiteral("impedance_phase_deg")]), c.impedancePhaseDeg);
        QCOMPARE(numbers(j[QStringLiteral("phase_deg")]), c.phaseDeg);
        QCOMPARE(numbers(j[QStringLiteral("group_delay_ms")]), c.groupDelayMs);
        QCOMPARE(numbers(j[QStringLiteral("max_spl_db")]), c.maxSplDb);
        // The inputs the command used are echoed back, including --power 25 and the driver data
        // from the file.
        QCOMPARE(j[QStringLiteral("power_w")].toDouble(), 25.0);
        QCOMPARE(j[QStringLiteral("sd_cm2")].toDouble(), 220.0);
        QCOMPARE(j[QStringLiteral("xmax_mm")].toDouble(), 6.5);
        QCOMPARE(j[QStringLiteral("pe_w")].toDouble(), 80.0);
        QCOMPARE(j[QStringLiteral("le_mh")].toDouble(), 0.85);

        // A closed box has no port; without Xmax and Pe no maximum level.
        const QJsonObject closed =
            runCli({"analysis", closed_, "--json", "--xmax", "0", "--pe", "0"}).json();
        // An Xmax and Pe of 0 mean "no value", so max_spl is null with its reason under missing.
        // The excursion is still computed, so missing.excursion is null.
        QVERIFY(closed[QStringLiteral("port_speed_ms")].isNull());
        QVERIFY(closed[QStringLiteral("max_spl_db")].isNull());
        QVERIFY(closed[QStringLiteral("xmax_mm")].isNull());
        QCOMPARE(closed[QStringLiteral("missing")].toObject()[QStringLiteral("max_spl")].toString(),
                 QStringLiteral("Kan inte beräknas: Xmax eller Pe saknas."));
        QVERIFY(closed[QStringLiteral("missing")].toObject()[QStringLiteral("excursion")].isNull());

        // Bandpass 2: the front and the rear ports, in that order.
        const QJsonObject bp2 = runCli({"analysis", bandpass2_, "--json"}).json();
        // Bandpass 2 has a front and a rear port, so there are two port-speed arrays.
        QCOMPARE(bp2[QStringLiteral("port_speed_ms")].toArray().size(), 2);
    }

    // Options override the file's values: a box file without Sd and Xmax
    // gets them from the options or from an element file.
    void optionsOverrideTheFile() {
        // Without options the bare file has no Sd, so there is no excursion curve.
        const QJsonObject bare = runCli({"analysis", bare_, "--json"}).json();
        QVERIFY(bare[QStringLiteral("excursion_mm")].isNull());
        QVERIFY(bare[QStringLiteral("sd_cm2")].isNull());

        // Xmax is given with a comma and Le with a point; with the same defaults otherwise, both
        // runs must give identical excursion and maximum-level curves.
        const QJsonObject given = runCli({"analysis", bare_, "--json", "--sd", "220", "--xmax",
                                          "6,5", "--pe", "80", "--le", "0.85"})
                                      .json();
        const QJsonObject full = runCli({"analysis", reflex_, "--json"}).json();
        QCOMPARE(numbers(given[QStringLiteral("excursion_mm")]),
                 numbers(full[QStringLiteral("excursion_mm")]));
        QCOMPARE(numbers(given[QStringLiteral("max_spl_db")]),
                 numbers(full[QStringLiteral("max_spl_db")]));

        // KAVELO_TEST_DATA is a path to the test data directory supplied at build time. The
        // element file must bring Xmax 6,5 and the Sd behind the excursion.
        const std::string element = std::string(KAVELO_TEST_DATA) + "/element-bas200-xmax.elm";
        const QJsonObject fromElement =
            runCli({"analysis", bare_, "--json", "--element", element}).json();
        QCOMPARE(fromElement[QStringLiteral("xmax_mm")].toDouble(), 6.5);
        QCOMPARE(numbers(fromElement[QStringLiteral("excursion_mm")]),
                 numbers(full[QStringLiteral("excursion_mm")]));

        // An option of 0 also removes a value the file has: Sd is cleared, so the excursion
        // becomes null.
        const QJsonObject noSd = runCli({"analysis", reflex_, "--json", "--sd", "0"}).json();
        QVERIFY(noSd[QStringLiteral("excursion_mm")].isNull());
    }

    void csvHasAColumnPerQuantity() {
        const CliRun r = runCli({"analysis", bandpass2_, "--csv"});
        QCOMPARE(r.code, 0);
        const auto rows = lines(r.out);
        // One header row plus 161 data rows, whose first fields run from 10 to 1000 Hz.
        QCOMPARE(rows.size(), std::size_t{162});
        QCOMPARE(rows[0], std::string("frequency_hz,spl_rel_db,excursion_mm,front_port_speed_ms,"
                                      "rear_port_speed_ms,impedance_ohm,impedance_phase_deg,"
                                      "phase_deg,group_delay_ms,max_spl_db"));
        // rfind(prefix, 0) == 0 is a starts-with test.
        QVERIFY(rows[1].rfind("10,", 0) == 0);
        QVERIFY(rows[161].rfind("1000,", 0) == 0);
        // A closed box: its port column is there, empty.
        const auto closed = lines(runCli({"analysis", closed_, "--csv"}).out);
        // The first "port_speed_ms" begins exactly after the third column (position 37). A closed
        // box therefore has a single port column, not front and rear columns.
        QCOMPARE(closed[0].find("port_speed_ms"),
                 std::string("frequency_hz,spl_rel_db,excursion_mm,").size());
        // The closed box's empty port value shows as two adjacent commas in the first data row.
        QVERIFY(closed[1].find(",,") != std::string::npos);
    }

    void textShowsEachQuantity() {
        const CliRun r = runCli({"analysis", closed_});
        QCOMPARE(r.code, 0);
        const auto rows = lines(r.out);
        QCOMPARE(rows[0], std::string("1 st Bas 200, Sluten"));
        // Without --power the command uses 50 W per element.
        QCOMPARE(rows[1], std::string("Effekt: 50 W per element"));
        QVERIFY(rows[2].rfind("Slaglängd: störst ", 0) == 0);
        QVERIFY(rows[2].find("(gräns 6,5 mm)") != std::string::npos);
        // Where a curve is not computed, the text output gives the reason in its place.
        QCOMPARE(rows[3], std::string("Lufthastighet i port: En sluten låda har ingen port."));
    }

    void picturesOfAQuantity() {
        const std::string png = path("slag.png");
        const CliRun r = runCli({"analysis", reflex_, "--quantity", "excursion", "-o", png});
        QCOMPARE(QString::fromStdString(r.err), QString());
        QCOMPARE(r.code, 0);
        const QImage image(QString::fromStdString(png));
        QCOMPARE(image.size(), QSize(1600, 1200));
        // Samples every second pixel in both directions and stops at the first strongly red one
        // (red above 200, green and blue below 60), which marks the drawn curve.
        bool red = false;
        for (int y = 0; y < image.height() && !red; y += 2) {
            for (int x = 0; x < image.width() && !red; x += 2) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        QVERIFY(red);
        // The reflex file has Xmax and Pe, so max_spl can be drawn; for the SVG only the exit code
        // is checked.
        QCOMPARE(runCli({"analysis", reflex_, "--quantity", "max_spl", "-o", path("max.svg")}).code,
                 0);
    }

    // A value out of range gives code 1 with the exact message. A usage error gives code 2, and an
    // empty message column means only a non-empty error text is checked.
    void refusals_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("Xmax above 100 mm")
            << QStringLiteral("analysis BOX --xmax 200") << 1
            << QStringLiteral(
                   "kavelo-cli: Värdet 200 för --xmax är orimligt (0,1 till 100, eller 0 för inget "
                   "värde)\n");
        QTest::newRow("no power") << QStringLiteral("analysis BOX --power 0") << 1
                                  << QStringLiteral(
                                         "kavelo-cli: Värdet 0 för --power är orimligt (0,01 till "
                                         "10000)\n");
        QTest::newRow("negative Pe") << QStringLiteral("analysis BOX --pe -5") << 1
                                     << QStringLiteral(
                                            "kavelo-cli: Värdet -5 för --pe är orimligt (1 till "
                                            "10000, eller 0 för inget värde)\n");
        QTest::newRow("unknown quantity")
            << QStringLiteral("analysis BOX --quantity fart -o x.png") << 2 << QString();
        QTest::newRow("quantity without picture")
            << QStringLiteral("analysis BOX --quantity phase") << 2 << QString();
        QTest::newRow("csv and json")
            << QStringLiteral("analysis BOX --csv --json") << 2 << QString();
    }
    void refusals() {
        QFETCH(QString, commandLine);
        QFETCH(int, code);
        QFETCH(QString, message);
        // QString::replace edits commandLine in place, putting the reflex file's path where BOX
        // stands.
        const CliRun r =
            runCli(commandLine.replace(QStringLiteral("BOX"), QString::fromStdString(reflex_)));
        QCOMPARE(r.code, code);
        // A refused command writes nothing to standard output.
        QCOMPARE(r.out, std::string());
        if (!message.isEmpty()) {
            QCOMPARE(QString::fromStdString(r.err), message);
        } else {
            QVERIFY(!r.err.empty());
        }
    }

    void anIncompleteDesignFails() {
        Design d = testing::bas200BassReflex();
        // A box volume of 0 leaves the design incomplete.
        d.boxVolume = 0;
        const std::string file = path("tom.box");
        // The file can still be written; the refusal comes only when the analysis is run.
        QVERIFY(writeBoxFile(d, file).ok());
        const CliRun r = runCli({"analysis", file});
        QCOMPARE(r.code, 1);
        QCOMPARE(QString::fromStdString(r.err),
                 QStringLiteral(
                     "kavelo-cli: Konstruktionen är inte fullständig: Fs, Vas, Qts och lådans "
                     "volymer och avstämningar behövs.\n"));
    }
};

}  // namespace kavelo

// QTEST_MAIN provides main and runs the private slots in order. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(kavelo::AnalysisCliTest)
#include "analysiscli_test.moc"
