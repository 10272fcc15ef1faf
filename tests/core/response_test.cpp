/*
 * Checks computeResponse. It takes a Design, CurveOptions, a DisplayList canvas and the field
 * texts. It draws the curves and returns the points, field texts, Qtc values, the -3 dB caption, a
 * summary and an optional error. Each test starts from the worked closed-box design with ',' as
 * separator. applyResponse carries results back into the Design, and saveCurve stores a snapshot
 * for the blue curve.
 */
#include "core/response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/graph.h"
#include "core/numbertext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

class ResponseTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDecimalSeparator(',');
        d = testing::workedDesign(kClosedBox);
    }
    ResponseResult run(CurveOptions options = {}) {
        return computeResponse(d, options, canvas, defaultFieldTexts(d));
    }
    // Looks up the point at an exact integer frequency and fails the test if no point has it.
    static double levelAt(const std::vector<CurvePoint>& points, int f) {
        for (const auto& p : points) {
            if (p.frequencyHz == f) {
                return p.levelDb;
            }
        }
        ADD_FAILURE() << "no point at " << f;
        return 0;
    }
    Design d;
    DisplayList canvas;
};

TEST(CurveFrequenciesTest, OneHundredTwentyFourPoints) {
    const auto& f = curveFrequencies();
    // There are 91 one-hertz points from 10 to 100, then 33 points in steps of 3 from 103 to 199.
    ASSERT_EQ(f.size(), 124u);
    EXPECT_EQ(f.front(), 10);
    EXPECT_EQ(f[90], 100);
    EXPECT_EQ(f[91], 103);
    EXPECT_EQ(f.back(), 199);
}

TEST_F(ResponseTest, ClosedBoxWorkedExample) {
    const auto r = run();
    ASSERT_FALSE(r.error.has_value());
    // Both 44 and 45 Hz fall in the -3,3 … -2,7 dB window, and the caption names the later one, 45
    // Hz.
    EXPECT_EQ(r.tuningFieldText, "0,827");
    EXPECT_FLOAT_EQ(*r.closedQtc, 0.827f);
    EXPECT_EQ(r.caption3db, "Frekvens: 45 Hz");
    EXPECT_NEAR(levelAt(r.currentPoints, 44), -3.08, 0.01);
    EXPECT_NEAR(levelAt(r.currentPoints, 45), -2.82, 0.01);
    ASSERT_TRUE(r.summary.has_value());
    // The first "(Qtc" in the summary must be the formatted "(Qtc = 0,827)".
    EXPECT_EQ(r.summary->text.find("(Qtc = 0,827)"), r.summary->text.find("(Qtc"));
    EXPECT_NE(r.summary->text.find("Den akusktiska volymen (Vab) är 60 liter."), std::string::npos);

    Design applied = d;
    // applyResponse writes the computed closedQtc back into the Design.
    applyResponse(applied, r);
    EXPECT_FLOAT_EQ(applied.closedQtc, 0.827f);
}

// Where the 1-Hz points step over the -3,3 … -2,7 dB window, the label shows
// where the curve crosses -3 dB between its two neighbouring points; where a
// point falls in the window, that point's frequency as before.
TEST_F(ResponseTest, MinusThreeDbIsNeverMissingWhereTheCurveCrosses) {
    int interpolated = 0;
    // Sweeps bass-reflex boxes from 20 to 150 l tuned to 28 Hz with box loss Q 7. For each box the
    // expected caption is rebuilt from the returned points.
    for (float volume = 20; volume <= 150; volume += 1) {
        d = testing::inBox(testing::bas200(), kBassReflexBox, volume, 28);
        d.boxLossQ = 7;
        const auto r = run();
        ASSERT_FALSE(r.error.has_value()) << r.errorMessage();
        const auto& p = r.currentPoints;
        std::optional<std::string> inWindow;
        std::optional<double> crossing;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (-3.3 < p[i].levelDb && p[i].levelDb < -2.7) {
                // Later in-window points overwrite earlier ones, matching the caption's choice of
                // the last point.
                inWindow = "Frekvens: " + std::to_string(p[i].frequencyHz) + " Hz";
            } else if (i > 0 && (p[i - 1].levelDb < -3) != (p[i].levelDb < -3)) {
                const double f0 = p[i - 1].frequencyHz;
                const double f1 = p[i].frequencyHz;
                // Linear interpolation between neighbours. For example, -3.5 dB at 40 Hz and -2.5
                // dB at 41 Hz give 40.5, which lround turns into 41.
                crossing =
                    f0 + (-3 - p[i - 1].levelDb) * (f1 - f0) / (p[i].levelDb - p[i - 1].levelDb);
            }
        }
        ASSERT_TRUE(inWindow || crossing) << volume << " l: the curve never reaches -3 dB";
        if (inWindow) {
            EXPECT_EQ(r.caption3db, *inWindow) << volume << " l";
        } else {
            ++interpolated;
            EXPECT_EQ(r.caption3db, "Frekvens: " + std::to_string(std::lround(*crossing)) + " Hz")
                << volume << " l";
        }
    }
    // The sweep holds designs whose points all miss the window.
    EXPECT_GT(interpolated, 0);
}

TEST_F(ResponseTest, CurveIsDrawnAsADotThenLinesInRedWidthTwo) {
    const auto r = run();
    const auto dots = canvas.opsOf<DotOp>();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].pen, (Pen{2, kRed}));
    // One dot marks the first point at 10 Hz, and 123 red width-2 lines join the 124 points.
    // Afterwards the pen is black again and the canvas has been cleared once.
    const CanvasPoint first = mapPoint(10, r.currentPoints[0].levelDb);
    EXPECT_DOUBLE_EQ(dots[0].x, first.x);
    EXPECT_DOUBLE_EQ(dots[0].y, first.y);
    int red = 0;
    for (const auto& l : canvas.opsOf<LineOp>()) {
        red += l.pen == Pen{2, kRed};
    }
    EXPECT_EQ(red, 123);
    EXPECT_EQ(canvas.pen(), (Pen{1, kBlack}));
    EXPECT_EQ(canvas.clearCount(), 1);
}

TEST_F(ResponseTest, LocatingMinus3dBDropsThePointsToTheBottom) {
    // With the third option on, only the points inside the window are marked, here 44 and 45 Hz. A
    // red line reaches kGraphBottom.
    const auto r = run({true, false, true});
    int marked = 0;
    for (const auto& p : r.currentPoints) {
        marked += p.marked;
        if (p.marked) {
            EXPECT_GT(p.levelDb, -3.3);
            EXPECT_LT(p.levelDb, -2.7);
        }
    }
    EXPECT_EQ(marked, 2);  // 44 and 45 Hz
    bool bottom = false;
    for (const auto& l : canvas.opsOf<LineOp>()) {
        bottom |= l.pen.colour == kRed && l.y2 == kGraphBottom;
    }
    EXPECT_TRUE(bottom);
}

TEST_F(ResponseTest, GuardFailureDrawsNoCurrentCurveButTheSummary) {
    struct Case {
        const char* name;
        void (*change)(Design&);
    } cases[] = {
        {"closed box tuned to 0", [](Design& x) { x.boxTuning = 0; }},
        {"no volume", [](Design& x) { x.boxVolume = 0; }},
        {"no Vas", [](Design& x) { x.elemVas = 0; }},
        {"bandpass 1 without rear tuning",
         [](Design& x) {
             x.boxType = kBandpass1Box;
             x.rearTuning = 0;
         }},
    };
    for (const auto& c : cases) {
        // SetUp restores the worked design, so each case applies only its own change.
        SetUp();
        c.change(d);
        const auto r = run();
        // These inputs are not errors: the summary still appears, no points or dot are drawn, and
        // the caption shows ---.
        EXPECT_FALSE(r.error.has_value()) << c.name;
        EXPECT_TRUE(r.currentPoints.empty()) << c.name;
        EXPECT_TRUE(canvas.opsOf<DotOp>().empty()) << c.name;
        EXPECT_TRUE(r.summary.has_value()) << c.name;
        EXPECT_EQ(r.caption3db, "---") << c.name;
    }
}

TEST_F(ResponseTest, ElementCountAndIsobaricVolumeRules) {
    d.boxType = kBassReflexBox;
    // The reference curve is one element in the worked volume.
    const auto single = run().currentPoints;
    struct Case {
        const char* name;
        int count;
        Flag isobaric;
        float volume;  // giving the same volume per element as 50 l, one element
    } cases[] = {
        {"two elements", 2, kFalse, 100}, {"isobaric", 1, kTrue, 25}, {"both", 2, kTrue, 50}};
    // A second element doubles the volume needed and isobaric coupling halves it. Each case
    // therefore keeps the same volume per element and must match the reference levels within 1e-9.
    for (const auto& c : cases) {
        d.elemCount = static_cast<std::int16_t>(c.count);
        d.isobaric = c.isobaric;
        d.boxVolume = c.volume;
        const auto points = run().currentPoints;
        ASSERT_EQ(points.size(), single.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].levelDb, single[i].levelDb, 1e-9) << c.name;
        }
    }
    // And two elements in the same box lower the volume per element.
    d.elemCount = 2;
    d.isobaric = kFalse;
    d.boxVolume = 50;
    // Two elements sharing 50 l have 25 l each, which lowers the level at 30 Hz.
    EXPECT_LT(levelAt(run().currentPoints, 30), levelAt(single, 30));
}

TEST_F(ResponseTest, LevelsAreLimitedToPlus10AndMinus30) {
    d.boxType = kBassReflexBox;
    d.elemQts = 2.5f;  // a strong peak
    // A Qts of 2.5 peaks past +10 dB, so levels are clamped to exactly 10 and -30. Every red line
    // then ends between kGraphTop and kGraphBottom.
    const auto r = run();
    double top = -100, bottom = 100;
    for (const auto& p : r.currentPoints) {
        top = std::max(top, p.levelDb);
        bottom = std::min(bottom, p.levelDb);
    }
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, -30);
    for (const auto& op : canvas.opsOf<LineOp>()) {
        if (op.pen.colour == kRed) {
            EXPECT_GE(op.y2, kGraphTop);
            EXPECT_LE(op.y2, kGraphBottom);
        }
    }
}

TEST_F(ResponseTest, BandpassOneWritesTheRearQtc) {
    d.boxType = kBandpass1Box;
    const auto r = run();
    ASSERT_FALSE(r.error.has_value());
    // Fc = 22 × √(1 + 257/40), Qtc = 0.36 × Fc / 22 = 0,981
    EXPECT_FLOAT_EQ(*r.rearQtc, 0.981f);
    EXPECT_EQ(r.lowTuningFieldText, "0,981");
    // Bandpass 1 writes its Qtc to the low-tuning field and shows --- as the -3 dB caption.
    EXPECT_EQ(r.caption3db, "---");
    EXPECT_EQ(r.currentPoints.size(), 124u);
    EXPECT_NE(r.summary->text.find("System-Q: 0,981"), std::string::npos);
    // A bandpass passes a band: low at both ends, highest in between.
    EXPECT_LT(levelAt(r.currentPoints, 10), levelAt(r.currentPoints, 60));
    EXPECT_LT(levelAt(r.currentPoints, 199), levelAt(r.currentPoints, 60));
}

TEST_F(ResponseTest, BandpassTwoWithEqualTuningsFailsWithTheMessage) {
    d.boxType = kBandpass2Box;
    EXPECT_FALSE(run().error.has_value());
    // Equal front and rear tunings fail with error 5, giving no summary and no points.
    d.rearTuning = d.frontTuning;
    const auto r = run();
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.errorMessage(),
              "Ett fel uppstod då frekvensgången beräknades.\n[5] Ogiltigt proceduranrop eller "
              "argument");
    EXPECT_FALSE(r.summary.has_value());
    EXPECT_TRUE(r.currentPoints.empty());
}

TEST_F(ResponseTest, SavedCurveIsBlueAndFollowsTheSnapshot) {
    d.boxType = kBassReflexBox;
    // saveCurve stores a snapshot, so raising boxVolume afterwards leaves the saved curve as it
    // was. With only the saved option on, nothing is red and the dot is blue.
    saveCurve(d);
    d.boxVolume = 200;  // the current design moves on
    const auto r = run({false, true, false});
    ASSERT_FALSE(r.error.has_value());
    EXPECT_TRUE(r.currentPoints.empty());
    ASSERT_EQ(r.savedPoints.size(), 124u);
    for (const auto& l : canvas.opsOf<LineOp>()) {
        EXPECT_NE(l.pen.colour, kRed);
    }
    EXPECT_EQ(canvas.opsOf<DotOp>()[0].pen, (Pen{2, kBlue}));

    // The saved closed box already holds its 1.2 factor: same curve as the
    // current closed box with the saved loss Q of 7.
    d.boxType = kClosedBox;
    d.boxVolume = 50;
    saveCurve(d);
    const auto both = run({true, true, false});
    for (std::size_t i = 0; i < 124; ++i) {
        // The tolerance 1e-4 allows for the stored snapshot values against the live design.
        EXPECT_NEAR(both.savedPoints[i].levelDb, both.currentPoints[i].levelDb, 1e-4);
    }
}

TEST_F(ResponseTest, SavedCurveWithZeroElementsFailsCleanly) {
    d.savedBoxType = kBassReflexBox;
    d.savedFs = 22;
    d.savedQts = 0.36f;
    d.savedVas = 257;
    d.savedVolume = 50;
    d.savedElemCount = 0;
    // The zero element count divides by zero (error 11) while the saved curve is computed. The
    // current curve drawn before that is kept.
    const auto r = run({true, true, false});
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->number, 11);
    EXPECT_EQ(r.currentPoints.size(), 124u);  // kept what was drawn
}

TEST_F(ResponseTest, NothingNonFiniteEverReachesTheCanvas) {
    // Extreme but valid-looking designs still produce finite drawings.
    d.boxType = kBassReflexBox;
    d.elemQts = 1e-30f;
    d.elemVas = 3e38f;
    // Qts near zero and Vas near the single maximum may give an error. Even so, every drawn line
    // must have finite coordinates, and any error must carry a message.
    const auto r = run({true, false, true});
    for (const auto& l : canvas.opsOf<LineOp>()) {
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                    std::isfinite(l.y2));
    }
    if (r.error) {
        EXPECT_FALSE(r.errorMessage().empty());
    }
}

}  // namespace
}  // namespace kavelo
