#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/analysisplot.h"
#include "analysis/boxmodel.h"
#include "core/numbertext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRhoC2 = kAirDensity * kSoundSpeed * kSoundSpeed;

/// Bas 200 with its motor and size: Re 5,6 ohm, Qes 0,4, Sd 220 cm².
Design driven(Design d) {
    d.elemRe = 5.6f;
    d.elemSd = 220;
    d.boxLossQ = 7;
    return d;
}

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(','); }
};

TEST_F(AnalysisTest, FrequenciesFrom10To1000HzAt24AnOctave) {
    const auto& f = analysisFrequencies();
    ASSERT_EQ(f.size(), 161u);
    EXPECT_EQ(f.front(), 10.0);
    EXPECT_EQ(f.back(), 1000.0);
    for (std::size_t i = 1; i < f.size(); ++i) {
        EXPECT_LE(std::log2(f[i] / f[i - 1]), 1.0 / 24 + 1e-12);
    }
}

// A closed box moves its cone as a second-order low-pass of Fc and Qtc from
// the static excursion: the force Bl·U/Re against the suspension and the air
// in the box (1,2 × its volume), computed here in mechanical terms.
TEST_F(AnalysisTest, ExcursionOfAClosedBox) {
    const Design d = driven(testing::bas200Closed());  // 20 l
    const AnalysisCurves c = computeAnalysis(d, 50);
    ASSERT_TRUE(c.has(AnalysisQuantity::Excursion)) << c.missingFor(AnalysisQuantity::Excursion);
    const double fs = 28.5, vas = 0.062, re = 5.6, qes = 0.4, qts = 0.35;
    const double sd = 0.022;
    const double cms = vas / (kRhoC2 * sd * sd);
    const double mms = 1 / std::pow(2 * kPi * fs, 2) / cms;
    const double bl = std::sqrt(2 * kPi * fs * mms * re / qes);
    const double stiffness = 1 / cms + kRhoC2 * sd * sd / (1.2 * 0.020);
    const double staticMm = std::sqrt(2.0) * bl * std::sqrt(50 * re) / re / stiffness * 1000;
    const double fc = fs * std::sqrt(1 + vas / (1.2 * 0.020));
    const double qtc = qts * fc / fs;
    for (std::size_t i = 0; i < c.frequencyHz.size(); i += 10) {
        const double u = c.frequencyHz[i] / fc;
        const double expected = staticMm / std::abs(std::complex<double>(1 - u * u, u / qtc));
        EXPECT_NEAR(c.excursionMm[i], expected, expected * 2e-5) << c.frequencyHz[i];
    }
    // Qtc's group delay: (ωc/Q)(ωc² + ω²) / ((ωc² − ω²)² + (ω·ωc/Q)²).
    const double wc = 2 * kPi * fc;
    for (std::size_t i = 0; i < c.frequencyHz.size(); i += 20) {
        const double w = 2 * kPi * c.frequencyHz[i];
        const double tau = (wc / qtc) * (wc * wc + w * w) /
                           (std::pow(wc * wc - w * w, 2) + std::pow(w * wc / qtc, 2));
        EXPECT_NEAR(c.groupDelayMs[i], tau * 1000, 1e-4) << c.frequencyHz[i];
    }
    // The phase of s² / (s² + s/Qtc + 1): 180° far below Fc, 0° far above.
    for (std::size_t i = 0; i < c.frequencyHz.size(); i += 20) {
        const double u = c.frequencyHz[i] / fc;
        const double phase =
            std::arg(-u * u / std::complex<double>(1 - u * u, u / qtc)) * 180 / kPi;
        EXPECT_NEAR(c.phaseDeg[i], phase, 1e-3) << c.frequencyHz[i];
    }
    EXPECT_NEAR(c.phaseDeg.front(), 164, 1);
    EXPECT_NEAR(c.phaseDeg.back(), 4.7, 0.1);
}

TEST_F(AnalysisTest, PortSpeedOfEveryPortedBox) {
    Design d = driven(testing::bas200BassReflex());  // 50 l at 32 Hz
    d.portCount = 1;
    d.portDiameter = 7;
    const AnalysisCurves one = computeAnalysis(d, 50);
    ASSERT_EQ(one.portSpeed.size(), 1u);
    EXPECT_EQ(one.portSpeed[0].name, "Port");
    // Below Fb nearly all the cone's flow goes through the port; at the
    // peak near Fb the cone stands nearly still.
    const auto& speed = one.portSpeed[0].speedMs;
    const std::size_t peak =
        static_cast<std::size_t>(std::max_element(speed.begin(), speed.end()) - speed.begin());
    EXPECT_NEAR(one.frequencyHz[peak], 32, 4);
    EXPECT_EQ(one.limit(AnalysisQuantity::PortSpeed), 17.2);
    // Twice the ports at the same tuning: half the speed.
    d.portCount = 2;
    const AnalysisCurves two = computeAnalysis(d, 50);
    EXPECT_NEAR(two.portSpeed[0].speedMs[peak], speed[peak] / 2, 1e-9);
    // Four times the power: twice the speed.
    EXPECT_NEAR(computeAnalysis(d, 200).portSpeed[0].speedMs[peak], speed[peak], 1e-9);

    Design bp2 = driven(testing::bas200Bandpass2());
    bp2.frontPortCount = NumberOrText::number(1);
    bp2.frontPortDiameter = NumberOrText::text("7,5");
    bp2.rearPortCount = NumberOrText::number(2);
    bp2.rearPortDiameter = NumberOrText::number(5);
    const AnalysisCurves c = computeAnalysis(bp2, 50);
    ASSERT_EQ(c.portSpeed.size(), 2u);
    EXPECT_EQ(c.portSpeed[0].name, "Främre port");
    EXPECT_EQ(c.portSpeed[1].name, "Bakre port");
    EXPECT_EQ(c.curves(AnalysisQuantity::PortSpeed).size(), 2u);
    // Without the rear ports' size only the front curve is drawn.
    bp2.rearPortDiameter = NumberOrText();
    EXPECT_EQ(computeAnalysis(bp2, 50).portSpeed.size(), 1u);
}

// The maximum level is the level at the largest power within Pe and Xmax:
// with Pe alone it follows the power, with Xmax alone the excursion there is
// Xmax, with both the lower of the two.
TEST_F(AnalysisTest, MaximumLevelWithinPeAndXmax) {
    Design d = driven(testing::bas200BassReflex());
    d.elemPe = 25;
    const AnalysisCurves at25 = computeAnalysis(d, 50);
    d.elemPe = 100;
    const AnalysisCurves at100 = computeAnalysis(d, 50);
    d.elemPe = 0;
    d.elemXmax = 4;
    const AnalysisCurves xmax = computeAnalysis(d, 50);
    d.elemPe = 100;
    const AnalysisCurves both = computeAnalysis(d, 50);
    ASSERT_TRUE(at25.has(AnalysisQuantity::MaxSpl));
    for (std::size_t i = 0; i < at25.frequencyHz.size(); ++i) {
        EXPECT_NEAR(at100.maxSplDb[i] - at25.maxSplDb[i], 10 * std::log10(4.0), 1e-9);
        // At 25 W the excursion is x25; Xmax allows (4 / x25)² times the power.
        const double x25 = computeAnalysis(driven(testing::bas200BassReflex()), 25).excursionMm[i];
        EXPECT_NEAR(xmax.maxSplDb[i], at25.maxSplDb[i] + 20 * std::log10(4 / x25), 1e-9);
        EXPECT_NEAR(both.maxSplDb[i], std::min(xmax.maxSplDb[i], at100.maxSplDb[i]), 1e-9);
    }
}

TEST_F(AnalysisTest, WhatIsMissingIsNamed) {
    using Q = AnalysisQuantity;
    struct Case {
        const char* name;
        Design design;
        Q quantity;
        const char* missing;
    };
    Design noReSd = testing::bas200Closed();
    noReSd.elemRe = 0;
    noReSd.elemSd = 0;
    Design closed = driven(testing::bas200Closed());
    Design noPorts = driven(testing::bas200BassReflex());
    noPorts.portDiameter = 0;
    Design xmaxNoSd = driven(testing::bas200Closed());
    xmaxNoSd.elemSd = 0;
    xmaxNoSd.elemXmax = 5;
    Design incomplete = driven(testing::bas200Closed());
    incomplete.boxVolume = 0;
    const Case cases[] = {
        {"no Re, no Sd", noReSd, Q::Excursion, "Kan inte beräknas: Re och Sd saknas."},
        {"no Re", noReSd, Q::Impedance, "Kan inte beräknas: Re saknas."},
        {"no Re: phase", noReSd, Q::Phase, ""},
        {"closed box", closed, Q::PortSpeed, "En sluten låda har ingen port."},
        {"no port size", noPorts, Q::PortSpeed,
         "Kan inte beräknas: portarnas antal och diameter saknas."},
        {"no limits", closed, Q::MaxSpl, "Kan inte beräknas: Xmax eller Pe saknas."},
        {"Xmax without Sd", xmaxNoSd, Q::MaxSpl, "Kan inte beräknas: Sd saknas."},
        {"no volume", incomplete, Q::GroupDelay,
         "Konstruktionen är inte fullständig: Fs, Vas, Qts och lådans volymer och avstämningar "
         "behövs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisCurves a = computeAnalysis(c.design, 50);
        EXPECT_EQ(a.missingFor(c.quantity), c.missing);
        EXPECT_EQ(a.curves(c.quantity).empty(), std::string(c.missing) != "");
    }
    EXPECT_EQ(computeAnalysis(closed, 0).missingFor(Q::Excursion),
              "Kan inte beräknas: effekten saknas.");
}

// The saved curve's design is the current one after "Spara kurva", for every
// box type.
TEST_F(AnalysisTest, TheSavedDesignIsTheCurrentOneSaved) {
    for (const std::int16_t type : {kClosedBox, kBassReflexBox, kBandpass1Box, kBandpass2Box}) {
        SCOPED_TRACE(type);
        Design d = driven(testing::inBox(
            testing::bas200(), type, 40, 35,
            {.rearVolume = 30, .rearTuning = 30, .frontVolume = 20, .frontTuning = 80}));
        d.elemXmax = 5;
        EXPECT_FALSE(savedAnalysisDesign(d).has_value());
        saveCurve(d);
        const auto saved = savedAnalysisDesign(d);
        ASSERT_TRUE(saved.has_value());
        const AnalysisCurves a = computeAnalysis(d, 50);
        const AnalysisCurves b = computeAnalysis(*saved, 50);
        for (std::size_t i = 0; i < a.frequencyHz.size(); ++i) {
            EXPECT_NEAR(a.splRelDb[i], b.splRelDb[i], 1e-4);
            EXPECT_NEAR(a.excursionMm[i], b.excursionMm[i], 1e-4 * a.excursionMm[i]);
        }
        // A curve saved of another element draws what needs no motor data.
        d.elemModel = "Annat element";
        const AnalysisCurves other = computeAnalysis(*savedAnalysisDesign(d), 50);
        EXPECT_FALSE(other.has(AnalysisQuantity::Excursion));
        EXPECT_TRUE(other.has(AnalysisQuantity::GroupDelay));
    }
}

TEST_F(AnalysisTest, RoundValueAxes) {
    struct Case {
        double low, high;
        ValueAxis axis;
    } cases[] = {
        {0, 7.3, {0, 8, 1}},           {-3, 112, {-20, 120, 20}}, {88, 112, {85, 115, 5}},
        {0, 0.034, {0, 0.035, 0.005}}, {5, 5, {4, 6, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.high);
        const ValueAxis a = roundAxis(c.low, c.high);
        EXPECT_NEAR(a.low, c.axis.low, 1e-12);
        EXPECT_NEAR(a.high, c.axis.high, 1e-12);
        EXPECT_NEAR(a.step, c.axis.step, 1e-12);
    }
}

TEST_F(AnalysisTest, TheDiagramAndItsReadOut) {
    Design d = driven(testing::bas200Closed());
    d.elemXmax = 6.5f;
    const AnalysisCurves c = computeAnalysis(d, 50);
    DisplayList list;
    const AnalysisPlot plot = drawAnalysis(list, AnalysisQuantity::Excursion, c, nullptr);
    EXPECT_TRUE(plot.drawn);
    EXPECT_EQ(plot.axis.low, 0);
    EXPECT_GE(plot.axis.high, 6.5);
    // The curve in red through every point, the Xmax line named.
    std::size_t red = 0;
    for (const auto& l : list.opsOf<LineOp>()) {
        red += l.pen == Pen{2, kRed};
    }
    EXPECT_EQ(red, c.frequencyHz.size() - 1);
    bool named = false;
    for (const auto& t : list.opsOf<TextOp>()) {
        named = named || t.text == "Xmax 6,5 mm";
    }
    EXPECT_TRUE(named);
    // The read-out at 100 Hz: the frequency and the curve's value there.
    const double x = analysisX(100);
    const std::string readOut = analysisReadOut(plot, c, x, 1000);
    EXPECT_EQ(readOut, "100 Hz: " + analysisValueText(c.excursionMm[80]) + " mm");
    EXPECT_EQ(analysisReadOut(plot, c, 100, 1000), "");

    // A bass reflex box's phase turns through 360°: where it wraps from
    // -180° to 180° the curve breaks instead of crossing the plot.
    const AnalysisCurves reflex = computeAnalysis(driven(testing::bas200BassReflex()), 50);
    DisplayList phase;
    drawAnalysis(phase, AnalysisQuantity::Phase, reflex, nullptr);
    int wraps = 0;
    for (std::size_t i = 1; i < reflex.phaseDeg.size(); ++i) {
        wraps += std::fabs(reflex.phaseDeg[i] - reflex.phaseDeg[i - 1]) > 180;
    }
    EXPECT_EQ(wraps, 1);
    std::size_t segments = 0;
    for (const auto& l : phase.opsOf<LineOp>()) {
        if (l.pen == Pen{2, kRed}) {
            ++segments;
            EXPECT_LT(std::fabs(l.y2 - l.y1), (kGraphBottom - kGraphTop) / 2.0);
        }
    }
    EXPECT_EQ(segments, reflex.frequencyHz.size() - 2);

    // Missing values: the reason in the plot, no curve.
    d.elemSd = 0;
    list.clear();
    const AnalysisPlot missing =
        drawAnalysis(list, AnalysisQuantity::Excursion, computeAnalysis(d, 50), nullptr);
    EXPECT_FALSE(missing.drawn);
    bool said = false;
    for (const auto& t : list.opsOf<TextOp>()) {
        said = said || t.text == "Kan inte beräknas: Sd saknas.";
    }
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace kavelo
