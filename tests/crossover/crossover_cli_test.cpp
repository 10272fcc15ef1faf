// kavelo-cli's crossover, conjugate, notch and lpad commands: the window's
// list lines as text, the components with full-precision values as JSON, and
// the exit codes of a usage fault (2) and of a calculation failure (1).

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/numbertext.h"
#include "support/clirun.h"

using namespace Qt::StringLiterals;

namespace kavelo {
namespace {

using testing::CliRun;
using testing::runCli;

}  // namespace

// QtTest class whose slots run the command-line program and check its text, JSON and exit codes;
// each _data slot feeds rows to the test slot of the same name.
class CrossoverCliTest : public QObject {
    Q_OBJECT

private slots:
    // Sets the comma as decimal separator, which the expected outputs below are written with.
    void initTestCase() { setDecimalSeparator(','); }

    void textIsTheWindowsList_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("expected");
        // 0,51 mH is 8 × 1000 / (6,28 × 2500) ≈ 0,5096 mH rounded to two decimals.
        QTest::newRow("crossover Butterworth 1 low")
            << u"crossover --family Butterworth --order 1 --lowpass --impedance 8 --frequency 2500"_s
            << "L1 = 0,51 mH\n";
        // C1 = 4,22 uF is 84400 / (2500 × 8); the impedance is given with a comma here, while
        // other rows use a point.
        QTest::newRow("crossover Linkwitz-Riley 4 high, numbers with a comma")
            << u"crossover --family Linkwitz-Riley --order 4 --highpass --impedance 8,0 --frequency 2500"_s
            << "C1 = 4,22 uF\nL1 = 0,32 mH\nC2 = 8,44 uF\nL2 = 1,44 mH\n";
        // C1 is 800 / 72,25 ≈ 11,07 uF, shown with one decimal.
        QTest::newRow("conjugate")
            << u"conjugate --re 6.8 --le 0.8"_s << "C1 = 11,1 uF\nR1 = 8,5 ohm\n";
        // R1 is 1,35 × 6,8 / 4,79 + 6,8 ≈ 8,7165 ohm, shown as 8,7.
        QTest::newRow("notch") << u"notch --fs 1010 --re 6.8 --qes 1.35 --qms 4.79"_s
                               << "C1 = 17,2 uF\nL1 = 1,4 mH\nR1 = 8,7 ohm\n";
        QTest::newRow("lpad 3 dB")
            << u"lpad --impedance 8 --attenuation 3"_s << "R1 = 2,3 ohm\nR2 = 19,4 ohm\n";
        // At 6 dB the two resistors come out at 4 and 8 ohm to one decimal.
        QTest::newRow("lpad 6 dB")
            << u"lpad --impedance 8 --attenuation 6"_s << "R1 = 4,0 ohm\nR2 = 8,0 ohm\n";
    }
    void textIsTheWindowsList() {
        QFETCH(QString, args);
        QFETCH(QString, expected);
        testing::expectOutput(runCli(args), expected);
    }

    void jsonHoldsEveryComponentInFullPrecision() {
        const CliRun r =
            runCli({"crossover", "--family", "Butterworth", "--order", "2", "--highpass",
                    "--impedance", "8", "--frequency", "2500", "--json"});
        // Values are checked against the formula's own double, not against the two-decimal text.
        QCOMPARE(r.code, 0);
        const QJsonArray components = r.json().value(QStringLiteral("components")).toArray();
        QCOMPARE(components.size(), 2);
        const QJsonObject c1 = components[0].toObject();
        QCOMPARE(c1.value(QStringLiteral("label")).toString(), QStringLiteral("C1"));
        // 112000 / (2500 × 8) = 5,6 uF, while the text keeps the list's two decimals.
        QCOMPARE(c1.value(QStringLiteral("value")).toDouble(), 112000.0 / (2500.0 * 8.0));
        QCOMPARE(c1.value(QStringLiteral("unit")).toString(), QStringLiteral("uF"));
        QCOMPARE(c1.value(QStringLiteral("text")).toString(), QStringLiteral("C1 = 5,60 uF"));
        const QJsonObject l1 = components[1].toObject();
        QCOMPARE(l1.value(QStringLiteral("value")).toDouble(), 225.0 * 8.0 / 2500.0);
        QCOMPARE(l1.value(QStringLiteral("unit")).toString(), QStringLiteral("mH"));

        // The notch's R1 is a single: its value is the single's own decimals.
        const CliRun notch = runCli(
            {"notch", "--fs", "1010", "--re", "6.8", "--qes", "1.35", "--qms", "4.79", "--json"});
        const QJsonArray parts = notch.json().value(QStringLiteral("components")).toArray();
        QCOMPARE(parts.size(), 3);
        const QJsonObject r1 = parts[2].toObject();
        QCOMPARE(r1.value(QStringLiteral("unit")).toString(), QStringLiteral("ohm"));
        // The expected value is computed in float arithmetic, since R1 is a single, and converted
        // with decimalValue.
        QCOMPARE(r1.value(QStringLiteral("value")).toDouble(),
                 decimalValue(static_cast<float>(1.35f * 6.8f / 4.79f + 6.8f)));
    }

    void faultsAndFailures_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Chebychev exists only for order 2, so order 3 is a usage fault whose message lists the
        // order-3 families.
        QTest::newRow("Chebychev of order 3")
            << u"crossover --family Chebychev --order 3 --lowpass --impedance 8 --frequency 2500"_s
            << 2
            << "Filtertypen Chebychev finns inte för branthet 3, välj bland: Butterworth, Bessel";
        QTest::newRow("order 5")
            << u"crossover --family Bessel --order 5 --lowpass --impedance 8 --frequency 2500"_s
            << 2 << "Branthet (--order) är 1, 2, 3 eller 4";
        QTest::newRow("no direction")
            << u"crossover --family Bessel --order 2 --impedance 8 --frequency 2500"_s << 2
            << "Ange antingen --lowpass eller --highpass";
        // Impedance 0 passes the argument checks, but the calculation refuses it, hence code 1 and
        // the design-values message.
        QTest::newRow("impedance 0")
            << u"crossover --family Butterworth --order 1 --lowpass --impedance 0 --frequency 2500"_s
            << 1 << "Ett eller flera värden för konstruktionen saknas eller är fel.";
        QTest::newRow("conjugate Re 0") << u"conjugate --re 0 --le 0.8"_s << 1 << "Fel";
        // Qms 0 reaches the calculation and fails with 1, while Qms 0,4 below is refused before it
        // with 2.
        QTest::newRow("notch Qms 0")
            << u"notch --fs 1010 --re 6.8 --qes 1.35 --qms 0"_s << 1 << "Fel";
        QTest::newRow("lpad 0 dB") << u"lpad --impedance 8 --attenuation 0"_s << 1 << "Fel";
        // What the window's fields refuse, the commands refuse.
        QTest::newRow("notch Re beyond the field")
            << u"notch --fs 1010 --re 1e300 --qes 1.35 --qms 4.79"_s << 2
            << "Värdet 1e300 för --re är orimligt";
        QTest::newRow("notch Qms 0,4") << u"notch --fs 1010 --re 6.8 --qes 1.35 --qms 0,4"_s << 2
                                       << "Värdet 0,4 för --qms är orimligt";
        QTest::newRow("lpad 30 dB") << u"lpad --impedance 8 --attenuation 30"_s << 2
                                    << "Värdet 30 för --attenuation är orimligt";
        QTest::newRow("crossover at 5 Hz")
            << u"crossover --family Butterworth --order 2 --lowpass --impedance 8 --frequency 5"_s
            << 2 << "Värdet 5 för --frequency är orimligt";
        QTest::newRow("conjugate Le 50 mH")
            << u"conjugate --re 6 --le 50"_s << 2 << "Värdet 50 för --le är orimligt";
    }
    void faultsAndFailures() {
        QFETCH(QString, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        testing::expectFailure(runCli(args), code, message);
    }

    // The commands need no display.
    void runsWithoutADisplay() {
        // With the display variables removed, the child has no display server to find, so the run
        // succeeds only if the command never needs one.
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        cli.setProcessEnvironment(env);
        // KAVELO_CLI is a macro holding the program's path.
        cli.start(QStringLiteral(KAVELO_CLI),
                  {QStringLiteral("lpad"), QStringLiteral("--impedance"), QStringLiteral("8"),
                   QStringLiteral("--attenuation"), QStringLiteral("3")});
        // Waits up to 30 seconds; a hang fails here and a crash fails at the exit code.
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        // Only the start is checked, so the child's decimal separator does not matter: both 2,3
        // and 2.3 pass.
        QVERIFY(cli.readAllStandardOutput().startsWith("R1 = 2"));
    }
};

}  // namespace kavelo

// Generates main for the QtTest class; the .moc include after it supplies the Q_OBJECT code for a
// class defined in this .cpp.
QTEST_MAIN(kavelo::CrossoverCliTest)
#include "crossover_cli_test.moc"
