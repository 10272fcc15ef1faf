// kavelo-cli measure and tuning-check: the measurement window's figures from
// the command line.

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <numbers>

#include "analysis/boxmodel.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "measurement/driverparameters.h"
#include "support/clirun.h"
#include "support/sampledesigns.h"

namespace kavelo {

namespace {

using testing::runCli;

/// The model's curve of the design from 10 Hz to 1 kHz as a tab-separated
/// file with a header line.
void writeCurve(const Design& d, const std::string& path) {
    // This gives 201 points at 10·10^(i/100), from 10 Hz to 1 kHz.
    std::vector<double> f;
    for (int i = 0; i <= 200; ++i) {
        f.push_back(10 * std::pow(10.0, i / 100.0));
    }
    const auto z = elementImpedance(d, f);
    // QVERIFY returns from this void helper on failure, so no file is written.
    QVERIFY(z.ok());
    std::ofstream out(path);
    // The header line, like the "Hz Ohm" header in the parser's tests, carries no numbers and is
    // skipped when the file is read.
    out << "* Freq(Hz)\tOhm\tDeg\n";
    for (std::size_t i = 0; i < f.size(); ++i) {
        out << f[i] << '\t' << std::abs(z.value()[i]) << '\t'
            << std::arg(z.value()[i]) * 180 / std::numbers::pi << '\n';
    }
}

/// The Bas 200 with Le 0,8 mH in 50 l drawn for 30 Hz.
Design reflex() {
    Design d = testing::inBox(testing::bas200(), kBassReflexBox, 50, 30);
    d.elemLe = 0.8f;
    d.boxLossQ = kDefaultBoxLossQ;
    return d;
}

}  // namespace

class MeasureCliTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // These are the paths of the files that initTestCase writes once; the later slots only read
    // them.
    std::string free_, loaded_, box_, built_;

    std::string path(const char* name) const {
        return dir_.filePath(QString::fromUtf8(name)).toStdString();
    }

private slots:
    // initTestCase runs before the other slots, so every file exists when they run the CLI.
    void initTestCase() {
        setDecimalSeparator(',');
        QVERIFY(dir_.isValid());
        free_ = path("fritt.txt");
        loaded_ = path("massa.txt");
        box_ = path("basreflex.box");
        built_ = path("byggd.txt");
        // Qts is the parallel value 2.9·0.4 / 3.3 ≈ 0.352, and Vas is 62 l.
        const DriverParameters element{28.5, 2.9, 0.4, 2.9 * 0.4 / 3.3, 5.6, 0.8, 62, 0};
        writeCurve(freeAirDesign(element), free_);
        // 15 g on a cone of Sd 220 cm²: Mms from Fs, Vas and Sd.
        const double cms = 0.062 / (kAirDensity * kSoundSpeed * kSoundSpeed * 220 * 220 / 1e8);
        const double mms = 1 / (std::pow(2 * std::numbers::pi * 28.5, 2) * cms);
        // The 15 g is in kg. Fs falls by k while Qms and Qes rise by k, since Cms stays.
        const double k = std::sqrt((mms + 0.015) / mms);
        DriverParameters withMass = element;
        withMass.fsHz /= k;
        withMass.qms *= k;
        withMass.qes *= k;
        writeCurve(freeAirDesign(withMass), loaded_);
        QVERIFY(writeBoxFile(reflex(), box_).ok());
        Design built = reflex();
        // Built at 31.4 Hz against the drawn 30, the port advice should ask for a longer port.
        built.boxTuning = 31.4f;
        writeCurve(built, built_);
    }

    void measureGivesTheParametersAsJson() {
        // "5,6" uses the comma mark, and the JSON still gives 5.6.
        const auto r = runCli({"measure", free_, "--re", "5,6", "--json"});
        QCOMPARE(QString::fromStdString(r.err), QString());
        QCOMPARE(r.code, 0);
        const QJsonObject j = r.json();
        QCOMPARE(j[QStringLiteral("schema")].toInt(), 1);
        QCOMPARE(j[QStringLiteral("command")].toString(), QStringLiteral("measure"));
        QVERIFY(std::abs(j[QStringLiteral("fs_hz")].toDouble() / 28.5 - 1) < 0.01);
        QVERIFY(std::abs(j[QStringLiteral("qts")].toDouble() / (2.9 * 0.4 / 3.3) - 1) < 0.03);
        QVERIFY(std::abs(j[QStringLiteral("le_mh")].toDouble() / 0.8 - 1) < 0.15);
        QCOMPARE(j[QStringLiteral("re_ohm")].toDouble(), 5.6);
        // Without an added mass or a test box there is no Vas, and the JSON holds null.
        QVERIFY(j[QStringLiteral("vas_l")].isNull());
        QVERIFY(j[QStringLiteral("qms")].isDouble() && j[QStringLiteral("qes")].isDouble());
        QVERIFY(j[QStringLiteral("rms_error_ohm")].isDouble());

        // A dot decimal is also accepted here, and --fit makes the fitted flag true.
        const QJsonObject mass =
            runCli({"measure", free_, "--re", "5.6", "--sd", "220", "--added-mass", "15",
                    "--loaded", loaded_, "--fit", "--json"})
                .json();
        QVERIFY(std::abs(mass[QStringLiteral("vas_l")].toDouble() / 62 - 1) < 0.08);
        QVERIFY(mass[QStringLiteral("fitted")].toBool());
        QVERIFY(mass[QStringLiteral("rms_error_ohm")].toDouble() < 0.05);
    }

    void measureRefusesWhatItCannotUse() {
        // An added mass without a loaded curve exits with 2, as does giving both the mass and the
        // test box methods.
        const auto pairless = runCli({"measure", free_, "--added-mass", "15", "--sd", "220"});
        QCOMPARE(pairless.code, 2);
        const auto both = runCli(
            {"measure", free_, "--added-mass", "15", "--loaded", loaded_, "--test-box", "20"});
        QCOMPARE(both.code, 2);
        const std::string bad = path("fel.txt");
        std::ofstream(bad) << "10 5\n20 6\n15 7\n";
        const auto refused = runCli({"measure", bad});
        QCOMPARE(refused.code, 1);
        QCOMPARE(QString::fromStdString(refused.err),
                 QStringLiteral(
                     "kavelo-cli: Mätfilen %1 kan inte läsas: Rad 3: frekvensen 15 Hz är inte "
                     "större än förra punktens 20 Hz. Frekvenserna måste stiga.\n")
                     .arg(QString::fromStdString(bad)));
    }

    void tuningCheckGivesThePortAdvice() {
        const auto text = runCli({"tuning-check", box_, built_, "--port-diameter", "7"});
        QCOMPARE(QString::fromStdString(text.err), QString());
        QCOMPARE(text.code, 0);
        const QJsonObject j =
            runCli({"tuning-check", box_, built_, "--port-diameter", "7", "--json"}).json();
        QCOMPARE(j[QStringLiteral("schema")].toInt(), 1);
        const double fb = j[QStringLiteral("fb_measured_hz")].toDouble();
        QVERIFY(std::abs(fb / 31.4 - 1) < 0.01);
        QCOMPARE(j[QStringLiteral("fb_design_hz")].toDouble(), 30.0);
        const double drawn = j[QStringLiteral("port_length_cm")].toDouble();
        const double needed = j[QStringLiteral("port_length_needed_cm")].toDouble();
        // 23716·D² / (F²·V) − k·D with one port of 7 cm.
        QVERIFY(std::abs(drawn - (23716.0 * 49 / (900 * 50) - kDefaultEndCorrection * 7)) < 1e-3);
        QVERIFY(needed > drawn);
        // A reflex design gives no Fc or Qtc, and the JSON holds null for both.
        QVERIFY(j[QStringLiteral("fc_measured_hz")].isNull());
        QVERIFY(j[QStringLiteral("qtc_measured")].isNull());
        // Without --json the advice is printed alone, formatted as the JSON's numbers are.
        QCOMPARE(QString::fromStdString(text.out),
                 QStringLiteral("Uppmätt avstämning %1 Hz (ritad för 30 Hz). Förläng röret från "
                                "%2 cm till %3 cm.\n")
                     .arg(QString::fromStdString(formatPattern(fb, "0.0")),
                          QString::fromStdString(formatPattern(drawn, "0.0")),
                          QString::fromStdString(formatPattern(needed, "0.0"))));
    }
};

}  // namespace kavelo

QTEST_MAIN(kavelo::MeasureCliTest)
#include "measurecli_test.moc"
