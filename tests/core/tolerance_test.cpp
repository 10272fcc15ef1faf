/*
 * Checks the tolerance band: the lowest and highest level at each of the 124 curve frequencies
 * over a grid of designs. In that grid, each spread that applies to the box type moves its
 * parameter down, not at all, and up, so two spreads give 9 designs and five give 243.
 * computeToleranceBand returns the band alone, while computeResponse with its first option on also
 * stores the band in its result and draws it into the DisplayList. Grid designs whose curve fails
 * are counted as left out, and there is no band at all when the nominal curve itself cannot be
 * computed.
 */
#include "core/tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/graph.h"
#include "core/numbertext.h"
#include "core/response.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

// Spreads in percent; the tests below show the first three move Fs, Vas and Qts and the fifth
// moves the tuning. The closed box ignores the tuning spread, so it gets 3^4 = 81 designs and the
// other types 3^5 = 243.
constexpr ToleranceSpreads kAllSpreads{10, 15, 10, 5, 3};
// With every spread zero the grid holds only the nominal design.
constexpr ToleranceSpreads kNoSpreads{0, 0, 0, 0, 0};

// Runs the full response with only the first option on, which turns the band on, drawing into
// canvas with the design's default field texts.
ResponseResult runWithBand(const Design& d, const ToleranceSpreads& spreads, DisplayList& canvas) {
    return computeResponse(d, {true, false, false}, canvas, defaultFieldTexts(d), spreads);
}

struct BoxCase {
    const char* name;
    std::int16_t boxType;
    std::int16_t count;
    Flag isobaric;
};

// Starts from the shared worked design and overrides the element count and isobaric flag, so the
// band is also checked with several elements.
Design designOf(const BoxCase& c) {
    Design d = testing::workedDesign(c.boxType);
    d.elemCount = c.count;
    d.isobaric = c.isobaric;
    return d;
}

// Every box type once, plus a bass reflex with two isobaric pairs and a bandpass 2 with three
// elements.
constexpr BoxCase kBoxCases[] = {
    {"closed", kClosedBox, 1, kFalse},
    {"bass reflex", kBassReflexBox, 1, kFalse},
    {"bass reflex, two isobaric pairs", kBassReflexBox, 2, kTrue},
    {"bandpass 1", kBandpass1Box, 1, kFalse},
    {"bandpass 2", kBandpass2Box, 1, kFalse},
    {"bandpass 2, three elements", kBandpass2Box, 3, kFalse},
};

TEST(ToleranceBandTest, HoldsTheNominalCurveAtEveryFrequency) {
    setDecimalSeparator(',');
    for (const BoxCase& c : kBoxCases) {
        const Design d = designOf(c);
        DisplayList canvas;
        const auto r = runWithBand(d, kAllSpreads, canvas);
        ASSERT_FALSE(r.error.has_value()) << c.name;
        ASSERT_TRUE(r.band.has_value()) << c.name;
        const ToleranceBand& band = *r.band;
        EXPECT_EQ(band.designs, c.boxType == kClosedBox ? 81 : 243) << c.name;
        EXPECT_EQ(band.leftOut, 0) << c.name;
        ASSERT_EQ(r.currentPoints.size(), 124u) << c.name;
        ASSERT_EQ(band.lowestDb.size(), 124u) << c.name;
        ASSERT_EQ(band.highestDb.size(), 124u) << c.name;
        double widest = 0;
        for (std::size_t i = 0; i < 124; ++i) {
            const double level = r.currentPoints[i].levelDb;
            // The nominal design is one point of the grid, so its curve must lie on or inside the
            // band at every frequency.
            EXPECT_LE(band.lowestDb[i], level) << c.name << " at " << curveFrequencies()[i];
            EXPECT_GE(band.highestDb[i], level) << c.name << " at " << curveFrequencies()[i];
            // For these designs the band stays within −30 to +10 dB.
            EXPECT_GE(band.lowestDb[i], -30) << c.name;
            EXPECT_LE(band.highestDb[i], 10) << c.name;
            widest = std::max(widest, band.highestDb[i] - band.lowestDb[i]);
        }
        // A widest point over 1 dB shows that the spreads really move the curve rather than
        // leaving the band flat.
        EXPECT_GT(widest, 1.0) << c.name;
    }
}

TEST(ToleranceBandTest, WithEverySpreadZeroItIsTheNominalCurve) {
    setDecimalSeparator(',');
    for (const BoxCase& c : kBoxCases) {
        const Design d = designOf(c);
        DisplayList canvas;
        const auto r = runWithBand(d, kNoSpreads, canvas);
        ASSERT_TRUE(r.band.has_value()) << c.name;
        EXPECT_EQ(r.band->designs, 1) << c.name;
        for (std::size_t i = 0; i < 124; ++i) {
            // EXPECT_EQ rather than a near comparison: with a single design the band is the
            // nominal curve bit for bit.
            EXPECT_EQ(r.band->lowestDb[i], r.currentPoints[i].levelDb) << c.name;
            EXPECT_EQ(r.band->highestDb[i], r.currentPoints[i].levelDb) << c.name;
        }
    }
}

TEST(ToleranceBandTest, IsTheEnvelopeOfEveryCombination) {
    // Fs 20 Hz and Vas 257 l moved by 25 % and 50 % are exact in the design's
    // floats, so each of the nine designs can be run as a design of its own.
    setDecimalSeparator(',');
    for (std::int16_t type : {kClosedBox, kBassReflexBox, kBandpass1Box, kBandpass2Box}) {
        Design d = testing::workedDesign(type);
        // Fs moved to 20 so that 15, 20 and 25 Hz are the −25 %, nominal and +25 % points.
        d.elemFs = 20;
        DisplayList canvas;
        const ToleranceSpreads spreads{25, 50, 0, 0, 0};
        const auto band = computeToleranceBand(d, spreads);
        ASSERT_TRUE(band.has_value());
        EXPECT_EQ(band->designs, 9);
        // −100 and +100 dB start the minimum and maximum so that the first curve replaces them.
        std::vector<double> lowest(124, 100), highest(124, -100);
        for (float fs : {15.0f, 20.0f, 25.0f}) {
            // 128,5 and 385,5 l are 257 l less and plus 50 %.
            for (float vas : {128.5f, 257.0f, 385.5f}) {
                Design one = d;
                one.elemFs = fs;
                one.elemVas = vas;
                // Each corner design gets its own curve, with default options and no spreads.
                const auto r = computeResponse(one, {}, canvas, defaultFieldTexts(one));
                ASSERT_EQ(r.currentPoints.size(), 124u);
                for (std::size_t i = 0; i < 124; ++i) {
                    lowest[i] = std::min(lowest[i], r.currentPoints[i].levelDb);
                    highest[i] = std::max(highest[i], r.currentPoints[i].levelDb);
                }
            }
        }
        for (std::size_t i = 0; i < 124; ++i) {
            // The band must equal this hand-built envelope to within a few ulps, so it uses these
            // nine designs and no others.
            EXPECT_DOUBLE_EQ(band->lowestDb[i], lowest[i]) << "type " << type << " at " << i;
            EXPECT_DOUBLE_EQ(band->highestDb[i], highest[i]) << "type " << type << " at " << i;
        }
    }
}

TEST(ToleranceBandTest, LargerQtsSpreadWidensAClosedBoxAboveFs) {
    const Design d = testing::workedDesign(kClosedBox);
    const auto narrow = computeToleranceBand(d, {0, 0, 5, 0, 0});
    const auto wide = computeToleranceBand(d, {0, 0, 20, 0, 0});
    ASSERT_TRUE(narrow && wide);
    const auto& f = curveFrequencies();
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Only frequencies above Fs are compared; at and below Fs the wider Qts spread is not
        // required to widen the band.
        if (f[i] <= d.elemFs) {
            continue;
        }
        const double narrowWidth = narrow->highestDb[i] - narrow->lowestDb[i];
        const double wideWidth = wide->highestDb[i] - wide->lowestDb[i];
        // Strict: at each such frequency the 20 % Qts band must be wider than the 5 % one.
        EXPECT_GT(wideWidth, narrowWidth) << f[i] << " Hz";
    }
}

TEST(ToleranceBandTest, CountsTheDesignsLeftOut) {
    struct Case {
        const char* name;
        std::int16_t boxType;
        float rearTuning, frontTuning;
        ToleranceSpreads spreads;
        int designs, leftOut;
    } cases[] = {
        // +3 % brings 38 Hz up to 39,14 and 40 Hz down to 38,8: the tunings
        // cross in every design of that third of the grid.
        {"bandpass 2, tunings crossing", kBandpass2Box, 38, 40, {10, 15, 10, 0, 3}, 81, 27},
        {"bandpass 2, tunings apart", kBandpass2Box, 30, 60, {10, 15, 10, 5, 3}, 243, 0},
        {"bass reflex", kBassReflexBox, 35, 80, {50, 50, 50, 50, 50}, 243, 0},
        {"closed box has no tuning", kClosedBox, 35, 80, {0, 0, 0, 0, 10}, 1, 0},
    };
    // Crossing tunings leave out 27 of 81 designs, one third of the grid. Tunings far apart, a
    // bass reflex at 50 % on every spread, and a closed box whose only spread is the tuning leave
    // out none, and the closed box keeps a single design.
    for (const auto& c : cases) {
        Design d = testing::workedDesign(c.boxType);
        // Only the bandpass tunings are overridden; every other field keeps the worked design's
        // value.
        d.rearTuning = c.rearTuning;
        d.frontTuning = c.frontTuning;
        const auto band = computeToleranceBand(d, c.spreads);
        ASSERT_TRUE(band.has_value()) << c.name;
        EXPECT_EQ(band->designs, c.designs) << c.name;
        EXPECT_EQ(band->leftOut, c.leftOut) << c.name;
    }
    // As the tolerance window says it.
    EXPECT_EQ(toleranceBandCountText(ToleranceBand{{}, {}, 81, 27}),
              "Bandet omfattar 54 av 81 varianter; 27 kunde inte beräknas och utelämnades.");
    // Without left-out designs the text gives only the total, and one design takes the singular;
    // the first text's 54 is 81 less 27.
    EXPECT_EQ(toleranceBandCountText(ToleranceBand{{}, {}, 243, 0}),
              "Bandet omfattar 243 varianter.");
    EXPECT_EQ(toleranceBandCountText(ToleranceBand{{}, {}, 1, 0}), "Bandet omfattar 1 variant.");
    // With no band at all, the text is the one for a current curve that cannot be computed.
    EXPECT_EQ(toleranceBandCountText(std::nullopt),
              "Bandet kan inte beräknas förrän den aktuella kurvan kan det.");
}

TEST(ToleranceBandTest, NoBandWithoutTheCurrentCurve) {
    Design incomplete = testing::workedDesign(kBassReflexBox);
    // A box volume of 0 makes the nominal curve impossible, so no band is returned rather than one
    // with every design left out.
    incomplete.boxVolume = 0;
    EXPECT_FALSE(computeToleranceBand(incomplete, kAllSpreads).has_value());
    Design failing = testing::workedDesign(kBandpass2Box);
    failing.rearTuning = failing.frontTuning;  // the curve itself fails
    EXPECT_FALSE(computeToleranceBand(failing, kAllSpreads).has_value());

    DisplayList canvas;
    // With the band option off, the result carries no band even though spreads are passed, and no
    // filled area is drawn.
    const Design d = testing::workedDesign(kBassReflexBox);
    const auto r =
        computeResponse(d, {false, false, false}, canvas, defaultFieldTexts(d), kAllSpreads);
    EXPECT_FALSE(r.band.has_value());
    EXPECT_TRUE(canvas.opsOf<AreaOp>().empty());
}

TEST(ToleranceBandTest, IsDrawnFirstAsOneLightRedArea) {
    const Design d = testing::workedDesign(kBassReflexBox);
    DisplayList canvas;
    const auto r = runWithBand(d, kAllSpreads, canvas);
    ASSERT_TRUE(r.band.has_value());
    ASSERT_FALSE(canvas.ops().empty());
    // The area must be the first drawing op so that every later op is drawn over it.
    const auto* area = std::get_if<AreaOp>(&canvas.ops().front());
    ASSERT_NE(area, nullptr) << "the band lies under the grid and the curves";
    EXPECT_EQ(canvas.opsOf<AreaOp>().size(), 1u);
    EXPECT_EQ(area->fill, (Rgb{255, 192, 192}));
    // 248 corners: one on the upper edge and one on the lower edge for each of the 124
    // frequencies.
    ASSERT_EQ(area->outline.size(), 248u);
    // Upper edge from 10 Hz up, lower edge back down.
    EXPECT_EQ(area->outline.front(), mapPoint(10, r.band->highestDb.front()));
    EXPECT_EQ(area->outline[123], mapPoint(199, r.band->highestDb.back()));
    EXPECT_EQ(area->outline[124], mapPoint(199, r.band->lowestDb.back()));
    EXPECT_EQ(area->outline.back(), mapPoint(10, r.band->lowestDb.front()));

    // Without the option nothing changes in the drawing.
    DisplayList plain;
    computeResponse(d, {}, plain, defaultFieldTexts(d));
    EXPECT_TRUE(plain.opsOf<AreaOp>().empty());
    // The band adds exactly one op; the rest of the drawing has as many ops as the run without it.
    EXPECT_EQ(plain.ops().size() + 1, canvas.ops().size());
}

TEST(ToleranceBandTest, SpreadsFromZeroToFifty) {
    struct Case {
        double percent;
        bool valid;
    } cases[] = {{0, true},        {12.5, true},
                 {50, true},       {-0.01, false},
                 {50.01, false},   {std::numeric_limits<double>::quiet_NaN(), false},
                 {INFINITY, false}};
    for (const auto& c : cases) {
        // validSpread accepts 0 to 50 inclusive and refuses NaN and infinity.
        EXPECT_EQ(validSpread(c.percent), c.valid) << c.percent;
    }
    // Beyond the limits the band takes the nearest one.
    const Design d = testing::workedDesign(kClosedBox);
    // 80 % is clamped to 50 %, so both bands match exactly.
    const auto capped = computeToleranceBand(d, {80, 0, 0, 0, 0});
    const auto fifty = computeToleranceBand(d, {50, 0, 0, 0, 0});
    ASSERT_TRUE(capped && fifty);
    EXPECT_EQ(capped->lowestDb, fifty->lowestDb);
    EXPECT_EQ(capped->highestDb, fifty->highestDb);
    // −5 % is clamped to 0, which leaves only the nominal design.
    EXPECT_EQ(computeToleranceBand(d, {-5, 0, 0, 0, 0})->designs, 1);
}

}  // namespace
}  // namespace kavelo
