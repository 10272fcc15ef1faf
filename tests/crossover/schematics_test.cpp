/*
 * Checks the schematic drawings against fixed expectations. For orders 1 to 4 in each direction,
 * it compares ladderSchematic's visible symbols, their positions and kinds, and the labels that
 * drawLadder writes. For the ladder and three other pictures, it checks that every line and text
 * stays within kCanvasWidth by kSchematicHeight and that exactly three terminal texts are drawn in
 * kDarkRed. Both tests read the drawing back from a DisplayList through opsOf and leave out the
 * terminal texts.
 */
#include "crossover/schematics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kavelo {
namespace {

using Names = std::vector<std::string>;

/// The texts of a drawing other than the terminals' "+", "-" and "element".
Names labels(const DisplayList& list) {
    // The strings are compared as std::string, with the same three terminal texts left out as in
    // the window test.
    Names out;
    for (const TextOp& t : list.opsOf<TextOp>()) {
        if (t.text != "+" && t.text != "-" && t.text != "element") {
            out.push_back(t.text);
        }
    }
    return out;
}

TEST(SchematicsTest, LadderShowsTheSymbolsOfTheOrderAndDirection) {
    struct Case {
        int order;
        PassDirection pass;
        Names symbols;
        Names labels;
    };
    const Case cases[] = {
        {1, PassDirection::LowPass, {"spole1"}, {"L1"}},
        {2, PassDirection::LowPass, {"spole1", "konding1"}, {"L1", "C1"}},
        {3, PassDirection::LowPass, {"spole1", "konding1", "spole2"}, {"L1", "C1", "L2"}},
        {4,
         PassDirection::LowPass,
         {"spole1", "konding1", "spole2", "konding2"},
         {"L1", "C1", "L2", "C2"}},
        {1, PassDirection::HighPass, {"konding3"}, {"C1"}},
        {2, PassDirection::HighPass, {"konding3", "spole3"}, {"C1", "L1"}},
        {3, PassDirection::HighPass, {"konding3", "spole3", "konding4"}, {"C1", "L1", "C2"}},
        {4,
         PassDirection::HighPass,
         {"konding3", "spole3", "konding4", "spole4"},
         {"C1", "L1", "C2", "L2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.order) +
                     (c.pass == PassDirection::LowPass ? " low" : " high"));
        const LadderSchematic schematic = ladderSchematic(c.order, c.pass);
        Names symbols;
        for (std::size_t i = 0; i < schematic.visible.size(); ++i) {
            const LadderSymbol& s = schematic.visible[i];
            symbols.emplace_back(s.name);
            EXPECT_EQ(s.position, static_cast<int>(i));
            // Coils in the series positions of a low pass, capacitors in those
            // of a high pass.
            const bool series = i % 2 == 0;
            const bool coil = (c.pass == PassDirection::LowPass) == series;
            EXPECT_EQ(s.kind, coil ? ComponentKind::Coil : ComponentKind::Capacitor) << s.name;
        }
        EXPECT_EQ(symbols, c.symbols);

        DisplayList drawing;
        drawLadder(drawing, c.order, c.pass);
        EXPECT_EQ(labels(drawing), c.labels);
    }
}

TEST(SchematicsTest, EveryPictureStaysInsideItsBandWithTheElementInDarkRed) {
    struct Picture {
        const char* name;
        std::function<void(Canvas&)> draw;
        Names labels;
    };
    const Picture pictures[] = {
        {"ladder",
         [](Canvas& c) { drawLadder(c, 4, PassDirection::HighPass); },
         {"C1", "L1", "C2", "L2"}},
        {"conjugate link", drawConjugateLinkSchematic, {"Filter", "C1", "R1"}},
        {"notch", drawNotchSchematic, {"Filter", "C1", "L1", "R1"}},
        {"attenuator", drawAttenuatorSchematic, {"Filter", "Länk", "R1", "R2"}},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        DisplayList drawing;
        // The "left over" text is absent from every expected label list, so each draw function
        // must clear what the canvas held before it drew.
        drawing.text(0, 0, "left over");
        p.draw(drawing);
        EXPECT_EQ(labels(drawing), p.labels);
        auto inside = [](double x, double y) {
            return x >= 0 && x <= kCanvasWidth && y >= 0 && y <= kSchematicHeight;
        };
        for (const LineOp& l : drawing.opsOf<LineOp>()) {
            EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2))
                << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        }
        int elementTexts = 0;
        for (const TextOp& t : drawing.opsOf<TextOp>()) {
            // Text runs about 95 units a character and 260 units down.
            EXPECT_TRUE(inside(t.x, t.y) &&
                        inside(t.x + 95 * static_cast<double>(t.text.size()), t.y + 260))
                << t.text;
            // A text counts as a terminal text if it reads "element" or starts within 800 units of
            // the right edge, and each such text must be dark red.
            if (t.text == "element" || t.x > kCanvasWidth - 800) {
                EXPECT_EQ(t.pen.colour, kDarkRed) << t.text;
                ++elementTexts;
            }
        }
        EXPECT_EQ(elementTexts, 3);  // "+", "element", "-"
    }
}

}  // namespace
}  // namespace kavelo
