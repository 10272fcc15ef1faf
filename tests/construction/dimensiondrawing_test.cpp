/*
 * Checks the dimension drawing by computing real box measures with computeDimensions and
 * inspecting the DisplayList that drawDimensions fills. The tests look at which texts it holds,
 * where a measure sits against the lines drawn with the same pen, and whether every line end and
 * text point lies on the canvas. The compute helper builds an input with no ports in either
 * chamber, so the net volumes alone size the box.
 */
#include "construction/dimensiondrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"

namespace kavelo {
namespace {

class DimensionDrawingTest : public ::testing::Test {
protected:
    // Texts such as 22,5° are compared with a decimal comma.
    void SetUp() override { setDecimalSeparator(','); }
};

// front is the second chamber's net volume, used only by bandpass cases; EXPECT_TRUE reports a
// failed calculation before value() is read.
DimensionResult compute(BoxKind kind, double net, double width, double depth, double height,
                        Measure solve, double front = 20) {
    DimensionInput in;
    in.kind = kind;
    in.netVolume = net;
    in.frontNetVolume = front;
    in.width = width;
    in.depth = depth;
    in.height = height;
    in.solve = solve;
    in.ports.count = 0;
    in.frontPorts.count = 0;
    const auto r = computeDimensions(in);
    EXPECT_TRUE(r);
    return r.value();
}

std::vector<std::string> textsOf(const DisplayList& list) {
    std::vector<std::string> out;
    for (const TextOp& t : list.opsOf<TextOp>()) {
        out.push_back(t.text);
    }
    return out;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(DimensionDrawingTest, MeasuresStandOnTheirDimensionLines) {
    const DimensionResult r = compute(BoxKind::Closed, 53, 300, 300, 0, Measure::Height);
    DisplayList list;
    drawDimensions(list, r);
    const auto texts = textsOf(list);
    // 338 and 627 are the outside width and height, and 300 and 589 the inside ones, for 53 l over
    // 300 × 300.
    for (const char* measure : {"338", "627", "300", "589"}) {
        EXPECT_TRUE(has(texts, measure)) << measure;
    }
    // Each measure is centred on (or beside the middle of) a line of the
    // measure pen that it names.
    for (const TextOp& t : list.opsOf<TextOp>()) {
        if (t.text != "627") {
            continue;
        }
        EXPECT_EQ(t.anchor, (TextAnchor{TextAnchor::Right, TextAnchor::Middle}));
        const auto lines = list.opsOf<LineOp>();
        // A match is a vertical line of the same pen whose midpoint is within 1 unit of the text's
        // y, with the text less than 100 units to its left, where a right-middle anchor puts it.
        const bool onLine = std::any_of(lines.begin(), lines.end(), [&](const LineOp& l) {
            return l.x1 == l.x2 && l.pen == t.pen && std::abs((l.y1 + l.y2) / 2 - t.y) < 1 &&
                   t.x < l.x1 && l.x1 - t.x < 100;
        });
        EXPECT_TRUE(onLine);
    }
}

TEST_F(DimensionDrawingTest, BandpassShowsBothChambers) {
    const DimensionResult r = compute(BoxKind::Bandpass, 30, 0, 300, 600, Measure::Width);
    DisplayList list;
    drawDimensions(list, r);
    const auto texts = textsOf(list);
    // 167 and 111 split the inner width of 278 between the two chambers, and each chamber is drawn
    // with its name.
    for (const char* text : {"167", "111", "335", "638", "338", "Bakre", "Främre"}) {
        EXPECT_TRUE(has(texts, text)) << text;
    }
}

TEST_F(DimensionDrawingTest, OctagonShowsWidthAcrossTheFlatsAndTheBoardFaces) {
    const DimensionResult r = compute(BoxKind::Octagon, 50, 300, 0, 0, Measure::Height);
    DisplayList list;
    drawDimensions(list, r);
    const auto texts = textsOf(list);
    // 22,5° is the angle drawn on the octagon, and the height comes with its own label.
    for (const char* text : {"300 mm", "124 mm", "140 mm", "338 mm", "22,5°", "Höjd: 671 mm"}) {
        EXPECT_TRUE(has(texts, text)) << text;
    }
}

TEST_F(DimensionDrawingTest, EveryShapeStaysOnTheCanvas) {
    struct Case {
        const char* name;
        BoxKind kind;
        double net, width, depth, height;
        Measure solve;
    } cases[] = {
        {"closed cube", BoxKind::Closed, 27, 300, 300, 0, Measure::Height},
        {"tall reflex column", BoxKind::BassReflex, 40, 150, 150, 0, Measure::Height},
        {"flat wide closed box", BoxKind::Closed, 20, 2000, 0, 100, Measure::Depth},
        {"deep bandpass", BoxKind::Bandpass, 30, 0, 1500, 200, Measure::Width},
        {"tiny closed box", BoxKind::Closed, 0.5, 80, 80, 0, Measure::Height},
        {"large octagon", BoxKind::Octagon, 400, 900, 0, 0, Measure::Height},
        {"small octagon", BoxKind::Octagon, 2, 100, 0, 0, Measure::Height},
    };
    // The cases range from a tiny box to extreme proportions; the list must not be empty, or the
    // checks below would pass over nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayList list;
        drawDimensions(list, compute(c.kind, c.net, c.width, c.depth, c.height, c.solve));
        ASSERT_FALSE(list.ops().empty());
        const auto inside = [](double x, double y) {
            return x >= 0 && x <= kCanvasWidth && y >= 0 && y <= kCanvasHeight;
        };
        for (const LineOp& l : list.opsOf<LineOp>()) {
            EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2))
                << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        }
        for (const TextOp& t : list.opsOf<TextOp>()) {
            EXPECT_TRUE(inside(t.x, t.y)) << t.text << " at " << t.x << "," << t.y;
        }
    }
}

}  // namespace
}  // namespace kavelo
