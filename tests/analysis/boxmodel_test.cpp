#include "analysis/boxmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "core/curvemodel.h"
#include "core/response.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

/// The response formulas' level at f, unlimited.
double formulaLevel(const Design& d, double f) {
    CheckedMath m;
    const auto model = currentCurveModel(currentCurveInputs(d), m);
    EXPECT_TRUE(model && !m.failed());
    return std::visit([&](const auto& box) { return box.level(f, m); }, *model);
}

double modelLevel(const BoxModel& model, double f) {
    return 20 * std::log10(std::abs(model.at(f).relative));
}

struct Element {
    const char* name;
    float fs, vas, qts, qms, qes, re;
    bool useQmsQes;
};

// The proof of the model: its acoustic output relative to its passband is
// the response formulas' level at every point of the curve and of the
// analysis, for every box type, one, two and nine elements, isobaric pairs,
// with Qms and Qes in use and with Qts alone.
TEST(BoxModelTest, ItsRelativeOutputIsTheResponseFormulasLevel) {
    const Element elements[] = {
        {"Dynaudio 30W54 (Qts alone)", 22, 257, 0.36f, 0, 0, 0, false},
        {"Bas 200 (Qms, Qes)", 28.5f, 62, 0.35f, 2.9f, 0.4f, 5.6f, true},
        {"high Q, Qes below Qts", 45, 20, 0.9f, 3, 0.8f, 7, true},
    };
    std::vector<double> frequencies;
    for (int f : curveFrequencies()) {
        frequencies.push_back(f);
    }
    for (int k = 0; k <= 160; ++k) {
        frequencies.push_back(10 * std::pow(100.0, k / 160.0));
    }
    for (const Element& e : elements) {
        for (const std::int16_t type : {kClosedBox, kBassReflexBox, kBandpass1Box, kBandpass2Box}) {
            for (const std::int16_t count : {1, 2, 9}) {
                for (const bool isobaric : {false, true}) {
                    SCOPED_TRACE(std::string(e.name) + ", type " + std::to_string(type) + ", " +
                                 std::to_string(count) + (isobaric ? " pairs" : " elements"));
                    Design d = testing::inBox(
                        testing::withElement(e.name, e.fs, e.vas, e.qts), type, 40, 35,
                        {.rearVolume = 30, .rearTuning = 38, .frontVolume = 25, .frontTuning = 85});
                    d.elemQms = e.qms;
                    d.elemQes = e.qes;
                    d.elemRe = e.re;
                    d.useQmsQes = toFlag(e.useQmsQes);
                    d.boxLossQ = type == kBassReflexBox ? 5.5f : 7;
                    d.elemCount = count;
                    d.isobaric = toFlag(isobaric);
                    CheckedMath m;
                    const auto model = boxModel(d, m);
                    ASSERT_TRUE(model.has_value());
                    double worst = 0;
                    for (const double f : frequencies) {
                        worst =
                            std::max(worst, std::fabs(modelLevel(*model, f) - formulaLevel(d, f)));
                    }
                    EXPECT_LT(worst, 0.01);
                }
            }
        }
    }
}

// The model rests on physics a builder can check: the impedance of a closed
// box peaks at Fc with Re·(1 + Qms / Qes), it is Re well above, and the
// passband's level at 1 W and 1 m is the reference efficiency's.
TEST(BoxModelTest, ImpedanceAndPassbandOfAClosedBox) {
    Design d = testing::inBox(testing::bas200(), kClosedBox, 20, 40);
    d.elemRe = 5.6f;
    d.useQmsQes = kTrue;
    CheckedMath m;
    const auto model = boxModel(d, m);
    ASSERT_TRUE(model.has_value());
    // Qms makes up Qts 0,35 with Qes 0,4.
    const double qms = 1 / (1 / 0.35 - 1 / 0.4);
    const double fc = 28.5 * std::sqrt(1 + 62 / (1.2 * 20));
    const auto atFc = model->at(fc).impedance;
    EXPECT_NEAR(atFc.real(), 5.6 * (1 + qms / 0.4), 1e-3);
    EXPECT_NEAR(atFc.imag(), 0, 1e-3);
    EXPECT_NEAR(std::abs(model->at(5000).impedance), 5.6, 0.01);

    // 1 W into Re: 10·log10(η0·ρc / (2π·1 m²) / p0²) in half space, with the
    // reference efficiency η0 = 4π²Fs³Vas / (c³Qes): 112,16 dB + 10·log10(η0).
    const double eta = 4 * std::numbers::pi * std::numbers::pi * std::pow(28.5, 3) * 0.062 /
                       (std::pow(344.0, 3) * 0.4);
    const auto far = model->at(2000);
    const double volts = std::sqrt(5.6);
    const double pressure = kAirDensity * 2 * std::numbers::pi * 2000 * std::abs(far.radiated) *
                            volts / (2 * std::numbers::pi);
    const double onePercentDb =
        10 * std::log10(kAirDensity * kSoundSpeed / (2 * std::numbers::pi) / (20e-6 * 20e-6));
    EXPECT_NEAR(onePercentDb, 112.16, 0.01);
    EXPECT_NEAR(20 * std::log10(pressure / 20e-6), onePercentDb + 10 * std::log10(eta), 0.01);
}

TEST(BoxModelTest, ElementImpedanceForMeasurements) {
    Design d = testing::bas200BassReflex();
    d.boxLossQ = 7;
    d.elemRe = 5.6f;
    d.elemLe = 1;
    const double f[] = {10, 32, 1000};
    const auto z = elementImpedance(d, f);
    ASSERT_TRUE(z.ok());
    ASSERT_EQ(z.value().size(), 3u);
    // Le adds jωLe: 6,28 ohm at 1 kHz.
    Design withoutLe = d;
    withoutLe.elemLe = 0;
    const auto z0 = elementImpedance(withoutLe, f);
    ASSERT_TRUE(z0.ok());
    EXPECT_NEAR((z.value()[2] - z0.value()[2]).imag(), 2 * std::numbers::pi * 1000 * 1e-3, 1e-9);
    EXPECT_DOUBLE_EQ((z.value()[2] - z0.value()[2]).real(), 0);
    // At Fb the cone stands nearly still: the coil's own resistance.
    EXPECT_LT(std::abs(z.value()[1]), 8);

    Design noRe = d;
    noRe.elemRe = 0;
    EXPECT_FALSE(elementImpedance(noRe, f).ok());
    Design noBox = d;
    noBox.boxVolume = 0;
    EXPECT_FALSE(elementImpedance(noBox, f).ok());
    const double bad[] = {0};
    EXPECT_FALSE(elementImpedance(d, bad).ok());
}

}  // namespace
}  // namespace kavelo
