// Curves made with the program's model of known parameters, with an
// inductance and a little noise, must give those parameters back.

#include "measurement/driverparameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "analysis/boxmodel.h"
#include "core/curvemodel.h"
#include "core/numbertext.h"

namespace kavelo {
namespace {

struct Driver {
    double fs = 32, qms = 4.2, qes = 0.42, re = 6.1, leMh = 0.9, vas = 60, sd = 210;
    // Qts is Qms and Qes in parallel, so the defaults give 4.2·0.42 / 4.62 ≈ 0.382.
    double qts() const { return qms * qes / (qms + qes); }
    /// The moving mass (kg) that Fs, Vas and Sd give.
    double mmsKg() const {
        // Cms = Vas / (ρ·c²·Sd²): Vas goes from litres to m³ by /1000, and Sd from cm² to m²
        // squared by /1e8.
        const double cms = vas / 1000 / (kAirDensity * kSoundSpeed * kSoundSpeed * sd * sd / 1e8);
        // Mms = 1 / ((2π·Fs)²·Cms), the mass that resonates with that compliance at Fs.
        return 1 / (std::pow(2 * std::numbers::pi * fs, 2) * cms);
    }
    // The fields go in the order Fs, Qms, Qes, Qts, Re, Le, Vas, and the last one is the RMS
    // error, as the row test's aggregates show. Here that error is 0.
    DriverParameters parameters() const { return {fs, qms, qes, qts(), re, leMh, vas, 0}; }
    /// The same element with `grams` on its cone.
    Driver loaded(double grams) const {
        Driver d = *this;
        // Cms stays while the mass grows, so Fs falls by k = √((Mms + m) / Mms). Qms and Qes each
        // grow with √Mms at a fixed Cms, so they rise by the same k.
        const double k = std::sqrt((mmsKg() + grams / 1000) / mmsKg());
        d.fs = fs / k;
        d.qms = qms * k;
        d.qes = qes * k;
        return d;
    }
};

/// The model's curve from 10 Hz to 2 kHz, 100 points a decade, with ±0,5 %
/// of deterministic noise on the magnitude.
ImpedanceCurve synthesised(const Design& d) {
    ImpedanceCurve c;
    for (int i = 0; i <= 230; ++i) {
        // This gives 231 points at 10·10^(i/100): i = 0 is 10 Hz, i = 100 is 100 Hz and i = 230 is
        // about 1995 Hz.
        c.frequencyHz.push_back(10 * std::pow(10.0, i / 100.0));
    }
    const auto z = elementImpedance(d, c.frequencyHz);
    EXPECT_TRUE(z.ok());
    // The fixed seed and the linear congruential constants give the same noise on every run, so
    // the tolerances never fail by chance.
    std::uint32_t state = 12345;
    for (const auto& v : z.value()) {
        state = state * 1664525u + 1013904223u;
        // state >> 8 keeps 24 bits, and dividing by 2^24 gives [0, 1). Minus 0.5, times 0.01, that
        // is [−0.005, 0.005). The phase is left without noise.
        const double noise = (static_cast<double>(state >> 8) / (1 << 24) - 0.5) * 0.01;
        c.magnitudeOhm.push_back(std::abs(v) * (1 + noise));
        c.phaseDeg.push_back(std::arg(v) * 180 / std::numbers::pi);
    }
    return c;
}

// The tolerance is a share of the wanted value: 0.01 on Fs 32 allows ±0.32 Hz.
void expectNear(double got, double want, double share, const char* what) {
    EXPECT_NEAR(got, want, share * want) << what;
}

// withVas is true only when an added mass or a test box was given; without them, Vas must stay
// empty.
void expectDriver(const DriverParameters& p, const Driver& d, bool withVas) {
    expectNear(p.fsHz, d.fs, 0.01, "Fs");
    expectNear(p.qts, d.qts(), 0.03, "Qts");
    expectNear(p.qes, d.qes, 0.03, "Qes");
    expectNear(p.qms, d.qms, 0.05, "Qms");
    ASSERT_TRUE(p.leMh.has_value());
    expectNear(*p.leMh, d.leMh, 0.15, "Le");
    if (withVas) {
        ASSERT_TRUE(p.vasLitres.has_value());
        expectNear(*p.vasLitres, d.vas, 0.08, "Vas");
    } else {
        EXPECT_FALSE(p.vasLitres.has_value());
    }
}

TEST(DriverParameters, FreeAirGivesTheElementBack) {
    const Driver d;
    const ImpedanceCurve free = synthesised(freeAirDesign(d.parameters()));
    // Each case runs once with the classic method and once with the fit, and best() must pass in
    // both.
    for (const bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "fitted" : "classic");
        FreeAirInputs in;
        in.reOhm = d.re;
        in.fit = fit;
        const auto r = measureDriver(free, in);
        ASSERT_TRUE(r.ok()) << r.message;
        // Re was given, so the curve is not used for it.
        EXPECT_FALSE(r.value->reFromCurve);
        expectDriver(r.value->best(), d, false);
        // A fitted result exists only when the fit was asked for.
        EXPECT_EQ(r.value->fitted.has_value(), fit);
        EXPECT_LT(r.value->best().rmsErrorOhm, 0.1);
    }
    // Without Re the curve's lowest value below Fs stands in, and the fit
    // finds Re itself.
    FreeAirInputs in;
    in.fit = true;
    const auto r = measureDriver(free, in);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.value->reFromCurve);
    // The classic result keeps the curve's minimum, which must lie above the true Re, while the
    // fit must land within 1 % of it.
    EXPECT_GT(r.value->classic.reOhm, d.re);
    expectNear(r.value->fitted->reOhm, d.re, 0.01, "Re");
    expectDriver(*r.value->fitted, d, false);
}

TEST(DriverParameters, VasByAddedMassAndByTestBox) {
    const Driver d;
    const ImpedanceCurve free = synthesised(freeAirDesign(d.parameters()));
    // This second curve is the same driver with 20 g on the cone, for the added-mass Vas.
    const ImpedanceCurve loaded = synthesised(freeAirDesign(d.loaded(20).parameters()));
    Design box = freeAirDesign(d.parameters());
    // Dividing by kClosedVolumeFactor makes the model's effective volume exactly the 20 l that
    // testBoxLitres states.
    box.boxVolume = static_cast<float>(20 / kClosedVolumeFactor);  // the model fills a closed box
    const ImpedanceCurve boxed = synthesised(box);
    for (const bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "fitted" : "classic");
        FreeAirInputs mass;
        mass.reOhm = d.re;
        mass.sdCm2 = d.sd;
        mass.addedMassG = 20;
        mass.loaded = &loaded;
        mass.fit = fit;
        const auto byMass = measureDriver(free, mass);
        ASSERT_TRUE(byMass.ok()) << byMass.message;
        expectDriver(byMass.value->best(), d, true);
        // secondFsHz is the resonance read from the loaded curve, checked against Driver::loaded's
        // lowered Fs.
        expectNear(*byMass.value->secondFsHz, d.loaded(20).fs, 0.01, "loaded Fs");

        FreeAirInputs test;
        test.reOhm = d.re;
        test.testBoxLitres = 20;
        test.boxed = &boxed;
        test.fit = fit;
        const auto byBox = measureDriver(free, test);
        ASSERT_TRUE(byBox.ok()) << byBox.message;
        expectDriver(byBox.value->best(), d, true);
    }
}

TEST(DriverParameters, RefusesCurvesWithoutAResonance) {
    ImpedanceCurve flat;
    // The magnitude rises evenly from 6.01 to 7.0 Ω over 10 to 1000 Hz, so there is no peak to
    // find.
    for (int i = 1; i <= 100; ++i) {
        flat.frequencyHz.push_back(10 * i);
        flat.magnitudeOhm.push_back(6 + 0.01 * i);
    }
    EXPECT_EQ(measureDriver(flat, {}).message,
              "Kurvan har ingen resonanstopp. Mät från en bra bit under till en bra bit över "
              "elementets resonans.");
    // A peak cut off above: f2 is not on the curve.
    const Driver d;
    ImpedanceCurve cut = synthesised(freeAirDesign(d.parameters()));
    // This is the index of the first frequency above 1.05·Fs. All three vectors are cut to it so
    // they keep equal lengths and the peak stays while its upper side is lost.
    const auto end = std::find_if(cut.frequencyHz.begin(), cut.frequencyHz.end(),
                                  [&](double f) { return f > d.fs * 1.05; }) -
                     cut.frequencyHz.begin();
    cut.frequencyHz.resize(static_cast<std::size_t>(end));
    cut.magnitudeOhm.resize(static_cast<std::size_t>(end));
    cut.phaseDeg.resize(static_cast<std::size_t>(end));
    EXPECT_FALSE(measureDriver(cut, {}).ok());
}

TEST(DriverParameters, RowsShowTheBestBesideTheDatasheet) {
    // The decimal separator is set for the whole process, so every expected text below uses
    // commas.
    setDecimalSeparator(',');
    DriverMeasurement m;
    m.classic = {32, 4.2, 0.42, 0.38, 6.1, 0.9, std::nullopt, 0.071};
    m.fitted = {31.5, 4.1, 0.41, 0.38, 6.1, 0.95, std::nullopt, 0.043};
    Design sheet;
    sheet.elemFs = 30;
    sheet.elemQts = 0.4f;
    sheet.elemRe = 6.1f;
    const auto rows = parameterRows(m, &sheet);
    ASSERT_EQ(rows.size(), 8u);
    // On a miss the lookup records a failure and returns an empty row, so the checks that follow
    // fail instead of reading past the rows.
    const auto row = [&](const char* name) {
        for (const auto& r : rows) {
            if (r.name == name) {
                return r;
            }
        }
        ADD_FAILURE() << name;
        return MeasuredParameterRow{};
    };
    EXPECT_EQ(row("Fs").classic, "32,0");
    EXPECT_EQ(row("Fs").fitted, "31,5");
    EXPECT_EQ(row("Fs").datasheet, "30,0");
    // The difference compares the best value with the datasheet: the fitted 31.5 against 30 gives
    // +5,0 %, not the classic 32. Qts gives 0.38 / 0.4 − 1 = −5,0 %.
    EXPECT_EQ(row("Fs").difference, "+5,0 %");
    EXPECT_EQ(row("Qts").difference, "-5,0 %");
    EXPECT_EQ(row("Re").difference, "0,0 %");
    // No datasheet value (0), nothing computed, and the fit's own figure.
    EXPECT_EQ(row("Qms").datasheet, "");
    EXPECT_EQ(row("Qms").difference, "");
    EXPECT_EQ(row("Vas").classic, "");
    EXPECT_EQ(row("Le").fitted, "0,95");
    EXPECT_EQ(row("RMS-avvikelse").unit, "Ω");
    EXPECT_EQ(row("RMS-avvikelse").fitted, "0,043");
}

/// The Bas 200 in 50 l with one port of 7 cm, drawn for 30 Hz.
Design bassReflexDesign() {
    const Driver e;
    Design d = freeAirDesign(e.parameters());
    d.boxType = kBassReflexBox;
    d.boxVolume = 50;
    d.boxTuning = 30;
    d.boxLossQ = kDefaultBoxLossQ;
    d.portCount = 1;
    d.portDiameter = 7;
    d.portEndCorr = kDefaultEndCorrection;
    return d;
}

TEST(TuningCheck, FindsTheBuiltTuningAndThePortLength) {
    setDecimalSeparator(',');
    const Design design = bassReflexDesign();
    struct Case {
        double builtHz;
        const char* verb;
    };
    // Built at 31.4 Hz, above the drawn 30, the needed port comes out longer; at 28.5 Hz it comes
    // out shorter. Each case expects its own verb.
    for (const Case c : {Case{31.4, "Förläng"}, Case{28.5, "Korta"}}) {
        SCOPED_TRACE(c.builtHz);
        Design built = design;
        built.boxTuning = static_cast<float>(c.builtHz);
        // The built box has loss Q 12 instead of the drawn default, so Fb must be found in a curve
        // whose losses differ from the design.
        built.boxLossQ = 12;
        const auto r = checkTuning(design, synthesised(built));
        ASSERT_TRUE(r.ok()) << r.message;
        const TuningCheck& t = *r.value;
        expectNear(*t.fbMeasuredHz, c.builtHz, 0.01, "Fb");
        // fbMinimumHz gets 5 % against the 1 % of the measured Fb.
        expectNear(*t.fbMinimumHz, c.builtHz, 0.05, "the minimum");
        EXPECT_EQ(*t.fbDesignHz, 30);
        // L_eff = L + k·D goes as 1 / Fb².
        const double kd = kDefaultEndCorrection * 7;
        // With Fb at 31.4 Hz, the needed effective length is the drawn one times (31.4/30)² ≈
        // 1.0955. The 1e-9 share demands that exact relation.
        expectNear(*t.portLengthNeededCm + kd,
                   (*t.portLengthCm + kd) * std::pow(*t.fbMeasuredHz / 30, 2), 1e-9,
                   "the needed length");
        const std::string advice = "Uppmätt avstämning " + formatPattern(*t.fbMeasuredHz, "0.0") +
                                   " Hz (ritad för 30 Hz). " + c.verb + " röret från " +
                                   formatPattern(*t.portLengthCm, "0.0") + " cm till " +
                                   formatPattern(*t.portLengthNeededCm, "0.0") + " cm.";
        EXPECT_EQ(t.advice, advice);
    }
}

TEST(TuningCheck, ReadsAClosedBoxsFcAndQtc) {
    setDecimalSeparator(',');
    const Driver e;
    Design design = freeAirDesign(e.parameters());
    design.boxVolume = 25;
    Design built = design;
    built.boxVolume = 20;  // built smaller than drawn
    const auto r = checkTuning(design, synthesised(built));
    ASSERT_TRUE(r.ok()) << r.message;
    const TuningCheck& t = *r.value;
    // Fc = Fs·√(1 + Vas / Vb) and Qtc likewise, Vb the 1,2 times filled volume.
    const double factor = std::sqrt(1 + e.vas / (kClosedVolumeFactor * 20));
    expectNear(*t.fcMeasuredHz, e.fs * factor, 0.01, "Fc");
    expectNear(*t.qtcMeasured, e.qts() * factor, 0.03, "Qtc");
    const double drawn = std::sqrt(1 + e.vas / (kClosedVolumeFactor * 25));
    expectNear(*t.fcDesignHz, e.fs * drawn, 0.005, "designed Fc");
    expectNear(*t.qtcDesign, e.qts() * drawn, 0.01, "designed Qtc");
    EXPECT_TRUE(t.advice.starts_with("Uppmätt Fc ")) << t.advice;
    // A closed box has no port tuning, so no Fb is reported.
    EXPECT_FALSE(t.fbMeasuredHz.has_value());
}

TEST(TuningCheck, RefusesWhatItCannotCheck) {
    Design d = bassReflexDesign();
    // Re 0 counts as missing, and the check refuses with that message.
    d.elemRe = 0;
    EXPECT_EQ(checkTuning(d, synthesised(bassReflexDesign())).message,
              "Elementets Re saknas. Ange Re i elementet.");
    d = bassReflexDesign();
    // A bandpass design is refused even with a valid reflex curve.
    d.boxType = kBandpass1Box;
    EXPECT_FALSE(checkTuning(d, synthesised(bassReflexDesign())).ok());
    // The free-air curve has one peak only.
    EXPECT_FALSE(
        checkTuning(bassReflexDesign(), synthesised(freeAirDesign(Driver{}.parameters()))).ok());
}

}  // namespace
}  // namespace kavelo
