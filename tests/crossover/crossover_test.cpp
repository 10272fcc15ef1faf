/*
 * Checks the passive network calculations. crossoverComponents turns a family, order, direction,
 * impedance and frequency into labelled coils and capacitors in ladder order, and conjugateLink,
 * resonanceCompensation and attenuatorResistors give the other networks. Each returns a Result
 * holding either the component lines or an error number, and the texts helper turns either one
 * into strings. The tests check components against a coefficient table and each high pass against
 * its low pass through a ladder polynomial, and they pin the list texts, error numbers and decimal
 * separator.
 */
#include "crossover/crossover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "core/numbertext.h"

namespace kavelo {
namespace {

using Lines = std::vector<std::string>;
constexpr auto Lp = PassDirection::LowPass;
constexpr auto Hp = PassDirection::HighPass;

// The default pattern is the crossover list's two-decimal one; the compensation tests pass
// kCompensationPattern, which shows one decimal.
Lines texts(const Result<std::vector<ComponentLine>>& result,
            std::string_view pattern = kSectionPattern) {
    Lines out;
    if (!result) {
        out.push_back("error " + std::to_string(result.error().number));
        return out;
    }
    for (const ComponentLine& line : result.value()) {
        out.push_back(formatComponentLine(line, pattern));
    }
    return out;
}

class CrossoverTest : public ::testing::Test {
protected:
    // Every test starts with the comma because the separator is shared state and one test switches
    // it to a point.
    void SetUp() override { setDecimalSeparator(','); }
};

// The published table, written out again: label and coefficient of each
// component in ladder order. Coils: (k × Z) / f mH; capacitors: k / (f × Z) µF.
struct Published {
    const char* name;
    FilterFamily family;
    int order;
    PassDirection pass;
    // Label and coefficient k of each part; the kind is read from the label's first letter.
    std::vector<std::pair<std::string, double>> components;
};

const std::vector<Published>& publishedTable() {
    using F = FilterFamily;
    // Built once on first use. Worked at 8 ohm and 2500 Hz: Butterworth 2 low gives L1 = 225 × 8 /
    // 2500 = 0,72 mH and C1 = 112000 / (2500 × 8) = 5,6 µF.
    static const std::vector<Published> table = {
        {"Butterworth 1 high", F::Butterworth, 1, Hp, {{"C1", 157000}}},
        {"Butterworth 2 low", F::Butterworth, 2, Lp, {{"L1", 225}, {"C1", 112000}}},
        {"Butterworth 2 high", F::Butterworth, 2, Hp, {{"C1", 112000}, {"L1", 225}}},
        {"Butterworth 3 low", F::Butterworth, 3, Lp, {{"L1", 239}, {"C1", 212246}, {"L2", 80}}},
        {"Butterworth 3 high",
         F::Butterworth,
         3,
         Hp,
         {{"C1", 106123}, {"L1", 119.4}, {"C2", 318370}}},
        {"Butterworth 4 low",
         F::Butterworth,
         4,
         Lp,
         {{"L1", 244}, {"C1", 250900}, {"L2", 172}, {"C2", 60900}}},
        {"Butterworth 4 high",
         F::Butterworth,
         4,
         Hp,
         {{"C1", 104000}, {"L1", 101}, {"C2", 147000}, {"L2", 416}}},
        {"Linkwitz-Riley 2 low", F::LinkwitzRiley, 2, Lp, {{"L1", 318.3}, {"C1", 79600}}},
        {"Linkwitz-Riley 2 high", F::LinkwitzRiley, 2, Hp, {{"C1", 79600}, {"L1", 318.3}}},
        {"Linkwitz-Riley 4 low",
         F::LinkwitzRiley,
         4,
         Lp,
         {{"L1", 300}, {"C1", 253300}, {"L2", 150}, {"C2", 56300}}},
        {"Linkwitz-Riley 4 high",
         F::LinkwitzRiley,
         4,
         Hp,
         {{"C1", 84400}, {"L1", 100}, {"C2", 168800}, {"L2", 450.1}}},
        {"Bessel 2 low", F::Bessel, 2, Lp, {{"L1", 275.6}, {"C1", 91200}}},
        {"Bessel 2 high", F::Bessel, 2, Hp, {{"C1", 91200}, {"L1", 275.6}}},
        {"Bessel 3 low", F::Bessel, 3, Lp, {{"L1", 329.4}, {"C1", 189700}, {"L2", 65.92}}},
        {"Bessel 3 high", F::Bessel, 3, Hp, {{"C1", 79110}, {"L1", 131.7}, {"C2", 395300}}},
        {"Bessel 4 low",
         F::Bessel,
         4,
         Lp,
         {{"L1", 358.3}, {"C1", 233600}, {"L2", 146.3}, {"C2", 50400}}},
        // L1 and C2 from the mirror of the Bessel low-pass prototype.
        {"Bessel 4 high",
         F::Bessel,
         4,
         Hp,
         {{"C1", 70200}, {"L1", 107.5}, {"C2", 171500}, {"L2", 498.3}}},
        {"Chebychev 2 low", F::Chebychev, 2, Lp, {{"L1", 159.2}, {"C1", 159200}}},
        {"Chebychev 2 high", F::Chebychev, 2, Hp, {{"C1", 159200}, {"L1", 159.2}}},
        // C1 223500, not the transposed 235500.
        {"Gaussian 4 low",
         F::Gaussian,
         4,
         Lp,
         {{"L1", 325.3}, {"C1", 223500}, {"L2", 167.4}, {"C2", 76800}}},
        {"Gaussian 4 high",
         F::Gaussian,
         4,
         Hp,
         {{"C1", 76700}, {"L1", 111.6}, {"C2", 149100}, {"L2", 325.1}}},
        {"Legendre 4 low",
         F::Legendre,
         4,
         Lp,
         {{"L1", 229.4}, {"C1", 236500}, {"L2", 203.4}, {"C2", 91000}}},
        {"Legendre 4 high",
         F::Legendre,
         4,
         Hp,
         {{"C1", 110400}, {"L1", 107.3}, {"C2", 124600}, {"L2", 278.3}}},
        {"Linear-Phase 4 low",
         F::LinearPhase,
         4,
         Lp,
         {{"L1", 328.5}, {"C1", 225500}, {"L2", 157.8}, {"C2", 63200}}},
        {"Linear-Phase 4 high",
         F::LinearPhase,
         4,
         Hp,
         {{"C1", 74100}, {"L1", 107.9}, {"C2", 152400}, {"L2", 385.3}}},
    };
    return table;
}

TEST_F(CrossoverTest, EveryRowOfTheTableFollowsItsFormula) {
    constexpr double z = 8;
    constexpr double f = 2500;
    for (const Published& row : publishedTable()) {
        SCOPED_TRACE(row.name);
        const auto result = crossoverComponents(row.family, row.order, row.pass, z, f);
        ASSERT_TRUE(result);
        ASSERT_EQ(result.value().size(), row.components.size());
        for (std::size_t i = 0; i < row.components.size(); ++i) {
            const auto& [label, k] = row.components[i];
            const ComponentLine& line = result.value()[i];
            EXPECT_EQ(line.label, label);
            const bool coil = label[0] == 'L';
            EXPECT_EQ(line.kind, coil ? ComponentKind::Coil : ComponentKind::Capacitor);
            // Compared to within a few ulps, so each coefficient in the code must equal the
            // table's to full precision.
            EXPECT_DOUBLE_EQ(line.value, coil ? k * z / f : k / (f * z)) << label;
        }
    }
    // The first-order Butterworth low pass has a form of its own.
    const auto first = crossoverComponents(FilterFamily::Butterworth, 1, Lp, z, f);
    ASSERT_TRUE(first);
    // The first-order low pass uses 6,28 in place of 2π and is compared exactly: 8000 / 15700 ≈
    // 0,5096 mH.
    EXPECT_EQ(first.value().at(0).value, (z * 1000) / (6.28 * f));
    // And nothing else is in the table.
    EXPECT_EQ(filterCoefficients().size(), publishedTable().size() + 1);
}

// A low pass and its high pass of the same family should be mirror images
// (s → 1/s): the high pass's transfer polynomial in 1/s has the low pass's
// shape in s. This is what exposes a wrong coefficient in either direction.
std::vector<double> normalisedShape(const std::vector<ComponentLine>& ladder, bool highPass,
                                    double z, double f) {
    // Vin / Vout of the ladder loaded by z, as a polynomial in x (s / ωc for
    // the low pass, ωc / s for the high pass), built from the element back.
    const double w = 2 * std::numbers::pi * f;
    // v and i start as the output voltage and the load current, both 1 because the load is
    // normalised to z.
    std::vector<double> v{1};
    std::vector<double> i{1};
    // Adds c × x × from into to: each term moves one degree up, and to grows as needed.
    auto addShifted = [](std::vector<double>& to, const std::vector<double>& from, double c) {
        to.resize(std::max(to.size(), from.size() + 1), 0);
        for (std::size_t n = 0; n < from.size(); ++n) {
            to[n + 1] += c * from[n];
        }
    };
    // Walks from the last element to the first. Even indices are series parts, which add the
    // voltage across them, and odd ones are shunt parts, which add the current through them, so
    // index 0 is the series part nearest the source.
    for (std::size_t n = ladder.size(); n-- > 0;) {
        const ComponentLine& c = ladder[n];
        // Normalised impedance of a series part, admittance of a shunt part.
        const double value =
            c.kind == ComponentKind::Coil ? w * c.value / 1000 / z : w * c.value * 1e-6 * z;
        // For a high pass, a series capacitor's normalised impedance 1 / (sCz) equals (ωc / s) /
        // (ωc·C·z), so the reciprocal becomes the coefficient of ωc / s; the same holds for a
        // shunt coil.
        const double coefficient = highPass ? 1 / value : value;
        if (n % 2 == 0) {
            addShifted(v, i, coefficient);
        } else {
            addShifted(i, v, coefficient);
        }
    }
    // Remove the frequency scale: a_n / a_1^n.
    std::vector<double> shape;
    for (std::size_t n = 0; n < v.size(); ++n) {
        // v[0] is always 1 and shape[1] comes out as 1, so only indices from 2 on carry shape.
        // Scaling x by k scales a_n by k^n, which dividing by a_1^n cancels.
        shape.push_back(v[n] / std::pow(v[1], static_cast<double>(n)));
    }
    return shape;
}

TEST_F(CrossoverTest, EveryHighPassMirrorsItsLowPass) {
    // Order 1 is left out: one element gives the shape {1, 1}, with nothing from index 2 on.
    for (int order = 2; order <= 4; ++order) {
        for (FilterFamily family : familiesForOrder(order)) {
            SCOPED_TRACE(std::string(familyName(family)) + " " + std::to_string(order));
            const auto low = crossoverComponents(family, order, Lp, 8, 2500);
            const auto high = crossoverComponents(family, order, Hp, 8, 2500);
            ASSERT_TRUE(low && high);
            const auto a = normalisedShape(low.value(), false, 8, 2500);
            const auto b = normalisedShape(high.value(), true, 8, 2500);
            ASSERT_EQ(a.size(), b.size());
            // The published third-order Bessel pair differs by 4 %; the
            // others agree within 1 % (the transposed Gaussian C1 was 5 %
            // off, the old Bessel fourth-order high pass 53 %).
            const double tolerance = family == FilterFamily::Bessel && order == 3 ? 0.05 : 0.01;
            for (std::size_t n = 2; n < a.size(); ++n) {
                // Ratios rather than differences, so coefficients of every size are held to the
                // same relative tolerance.
                EXPECT_NEAR(b[n] / a[n], 1, tolerance) << "coefficient " << n;
            }
        }
    }
}

TEST_F(CrossoverTest, FamiliesOfEachOrderInListOrder) {
    // Orders 0 and 5 have no families; for the others the families must come in the order listed
    // here.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {}},
        {1, {"Butterworth"}},
        {2, {"Butterworth", "Linkwitz-Riley", "Bessel", "Chebychev"}},
        {3, {"Butterworth", "Bessel"}},
        {4, {"Butterworth", "Linkwitz-Riley", "Bessel", "Gaussian", "Legendre", "Linear-Phase"}},
        {5, {}},
    };
    for (const auto& [order, expected] : cases) {
        std::vector<std::string> names;
        for (FilterFamily family : familiesForOrder(order)) {
            names.emplace_back(familyName(family));
            // Each family's name maps back to that family.
            EXPECT_EQ(familyFromName(familyName(family)), family);
        }
        EXPECT_EQ(names, expected) << "order " << order;
    }
    // Names are matched with their exact case.
    EXPECT_EQ(familyFromName("bessel"), std::nullopt);
    EXPECT_EQ(orderText(1), "1:a ordningen");
    EXPECT_EQ(orderText(3), "3:e ordningen");
}

TEST_F(CrossoverTest, WorkedExamplesAsTheListShowsThem) {
    struct Case {
        const char* name;
        FilterFamily family;
        int order;
        PassDirection pass;
        double z, f;
        Lines expected;
    };
    const Case cases[] = {
        {"Butterworth 1 low", FilterFamily::Butterworth, 1, Lp, 8, 2500, {"L1 = 0,51 mH"}},
        {"Butterworth 1 high", FilterFamily::Butterworth, 1, Hp, 8, 2500, {"C1 = 7,85 uF"}},
        {"Butterworth 2 low",
         FilterFamily::Butterworth,
         2,
         Lp,
         8,
         2500,
         {"L1 = 0,72 mH", "C1 = 5,60 uF"}},
        {"Butterworth 2 high",
         FilterFamily::Butterworth,
         2,
         Hp,
         8,
         2500,
         {"C1 = 5,60 uF", "L1 = 0,72 mH"}},
        {"Linkwitz-Riley 4 high",
         FilterFamily::LinkwitzRiley,
         4,
         Hp,
         8,
         2500,
         {"C1 = 4,22 uF", "L1 = 0,32 mH", "C2 = 8,44 uF", "L2 = 1,44 mH"}},
        {"negative impedance",
         FilterFamily::Butterworth,
         2,
         Lp,
         -8,
         2500,
         {"L1 = -0,72 mH", "C1 = -5,60 uF"}},
        {"impedance 0", FilterFamily::Butterworth, 1, Lp, 0, 2500, {"error 11"}},
        {"frequency 0", FilterFamily::Butterworth, 2, Hp, 8, 0, {"error 11"}},
        {"not a number", FilterFamily::Butterworth, 2, Lp, std::nan(""), 2500, {"error 13"}},
        {"overflow", FilterFamily::Bessel, 3, Lp, 1e306, 1e-10, {"error 6"}},
        {"not in the table", FilterFamily::Chebychev, 3, Lp, 8, 2500, {"error 5"}},
    };
    // Negative impedance is not refused and gives negative parts. Overflow: Bessel 3 low at 1e306
    // ohm and 1e-10 Hz would need L1 ≈ 329,4 × 1e306 / 1e-10 ≈ 3,3e318 mH, beyond the largest
    // double, hence error 6.
    for (const Case& c : cases) {
        EXPECT_EQ(texts(crossoverComponents(c.family, c.order, c.pass, c.z, c.f)), c.expected)
            << c.name;
    }
    // The point separator changes only the text; SetUp restores the comma for the next test.
    setDecimalSeparator('.');
    EXPECT_EQ(texts(crossoverComponents(FilterFamily::Butterworth, 1, Lp, 8, 2500)),
              Lines{"L1 = 0.51 mH"});
}

TEST_F(CrossoverTest, ConjugateLink) {
    const auto link = conjugateLink(6.8, 0.8);
    EXPECT_EQ(texts(link, kCompensationPattern), (Lines{"C1 = 11,1 uF", "R1 = 8,5 ohm"}));
    // 800 / 72,25 ≈ 11,07 µF, shown as 11,1; 72,25 is 8,5², the square of the R1 shown.
    EXPECT_DOUBLE_EQ(link.value()[0].value, 800 / 72.25);
    EXPECT_EQ(texts(conjugateLink(0, 0.8), kCompensationPattern), Lines{"error 11"});
    EXPECT_EQ(texts(conjugateLink(6.8, std::nan("")), kCompensationPattern), Lines{"error 13"});
}

TEST_F(CrossoverTest, ResonanceCompensation) {
    // Float arguments, because the notch is computed in singles.
    const auto notch = resonanceCompensation(1010, 6.8f, 1.35f, 4.79f);
    EXPECT_EQ(texts(notch, kCompensationPattern),
              (Lines{"C1 = 17,2 uF", "L1 = 1,4 mH", "R1 = 8,7 ohm"}));
    EXPECT_NEAR(notch.value()[0].value, 17.17, 0.005);
    EXPECT_NEAR(notch.value()[1].value, 1.447, 0.0005);
    EXPECT_NEAR(notch.value()[2].value, 8.7165, 0.0005);
    for (const auto& [name, fs, re, qes, qms] : {std::tuple{"Qms 0", 1010.f, 6.8f, 1.35f, 0.f},
                                                 std::tuple{"Fs 0", 0.f, 6.8f, 1.35f, 4.79f},
                                                 std::tuple{"Re 0", 1010.f, 0.f, 1.35f, 4.79f},
                                                 std::tuple{"Qes 0", 1010.f, 6.8f, 0.f, 4.79f}}) {
        // Any zero input gives error 11; the pattern does not matter for error lines.
        EXPECT_EQ(texts(resonanceCompensation(fs, re, qes, qms)), Lines{"error 11"}) << name;
    }
    // R1 is a single: beyond the single's range it is an overflow.
    const float huge = std::numeric_limits<float>::max();
    // max² / 1e-30 is about 1e107, which a double holds but a single cannot, so the overflow is
    // R1's as a single.
    EXPECT_EQ(texts(resonanceCompensation(1010, huge, huge, 1e-30f)), Lines{"error 6"});
}

TEST_F(CrossoverTest, AttenuatorResistors) {
    struct Case {
        double z, a;
        Lines expected;
    };
    const Case cases[] = {
        {8, 3, {"R1 = 2,3 ohm", "R2 = 19,4 ohm"}},
        {8, 6, {"R1 = 4,0 ohm", "R2 = 8,0 ohm"}},
        {8, -3, {"R1 = -3,3 ohm", "R2 = -27,4 ohm"}},
        {8, 0, {"error 11"}},
        {8, 1e6, {"error 6"}},
        {std::nan(""), 3, {"error 13"}},
    };
    // The expected values agree with R1 = Z(1 − a) and R2 = Z·a / (1 − a) for a = 10^(−dB/20). At
    // 3 dB, a ≈ 0,708 gives 2,336 and 19,39 ohm, and at −3 dB a exceeds 1, so both resistors turn
    // negative.
    for (const Case& c : cases) {
        EXPECT_EQ(texts(attenuatorResistors(c.z, c.a), kCompensationPattern), c.expected)
            << c.z << " ohm " << c.a << " dB";
    }
    const auto pad = attenuatorResistors(8, 3);
    // Tolerances of half the next digit pin the values behind the one-decimal texts.
    EXPECT_NEAR(pad.value()[0].value, 2.336, 0.0005);
    EXPECT_NEAR(pad.value()[1].value, 19.39, 0.005);
}

}  // namespace
}  // namespace kavelo
