#include "crossover/schematics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace kavelo {

namespace {

// The two lines from the amplifier to the element, in canvas units.
constexpr double kTop = 420;
constexpr double kBottom = 1800;
constexpr double kMiddle = (kTop + kBottom) / 2;
constexpr double kLeftEnd = 300;
constexpr double kRightEnd = kCanvasWidth - 300;
constexpr double kTerminalRadius = 40;  // the terminals' open circles
// Text of the canvas is about this many units wide per character.
constexpr double kCharWidth = 95;
constexpr double kTextHeight = 165;

// The size of the symbols.
constexpr double kHumpRadius = 60;  // a coil is a row of half circles
constexpr double kPlateGap = 90;    // between a capacitor's plates
constexpr double kPlateLength = 330;
constexpr double kResistorLength = 400;
constexpr double kResistorWidth = 140;
constexpr double kFilterBoxHeight = kBottom - kTop + 360;

constexpr Pen kWirePen{2, kBlack};
constexpr Pen kTextPen{1, kBlack};
constexpr Pen kElementPen{1, kDarkRed};
constexpr Pen kJunctionPen{7, kBlack};

/// A two-terminal symbol drawn along an axis: horizontally in the upper line
/// (u = x, v = y) or vertically across the lines (u = y, v = x). Every symbol
/// is centred on the axis at u = 0 and joins its wires at ±length / 2.
struct Axis {
    Canvas& canvas;
    bool vertical;
    double u0;  // the symbol's centre along the axis
    double v0;  // the axis itself

    void line(double u1, double v1, double u2, double v2) const {
        if (vertical) {
            canvas.line(v0 + v1, u0 + u1, v0 + v2, u0 + u2);
        } else {
            canvas.line(u0 + u1, v0 + v1, u0 + u2, v0 + v2);
        }
    }
};

double symbolLength(ComponentKind kind) {
    switch (kind) {
        case ComponentKind::Coil:
            return 8 * kHumpRadius;
        case ComponentKind::Capacitor:
            return kPlateGap;
        case ComponentKind::Resistor:
            return kResistorLength;
    }
    return 0;
}

/// Draws the symbol itself (without its wires) centred on the axis.
void drawSymbol(const Axis& axis, ComponentKind kind) {
    const double half = symbolLength(kind) / 2;
    switch (kind) {
        case ComponentKind::Coil: {
            // Four half circles bulging away from the axis (up, or to the right).
            constexpr int kSegments = 10;
            const double side = axis.vertical ? 1 : -1;
            for (int hump = 0; hump < 4; ++hump) {
                const double centre = -half + kHumpRadius * (2 * hump + 1);
                for (int i = 0; i < kSegments; ++i) {
                    const double a1 = std::numbers::pi * i / kSegments;
                    const double a2 = std::numbers::pi * (i + 1) / kSegments;
                    axis.line(
                        centre - kHumpRadius * std::cos(a1), side * kHumpRadius * std::sin(a1),
                        centre - kHumpRadius * std::cos(a2), side * kHumpRadius * std::sin(a2));
                }
            }
            break;
        }
        case ComponentKind::Capacitor:
            axis.line(-half, -kPlateLength / 2, -half, kPlateLength / 2);
            axis.line(half, -kPlateLength / 2, half, kPlateLength / 2);
            break;
        case ComponentKind::Resistor: {
            const double w = kResistorWidth / 2;
            axis.line(-half, -w, half, -w);
            axis.line(half, -w, half, w);
            axis.line(half, w, -half, w);
            axis.line(-half, w, -half, -w);
            break;
        }
    }
}

void text(Canvas& canvas, double x, double y, std::string_view t, Pen pen = kTextPen) {
    canvas.setPen(pen);
    canvas.text(x, y, t);
}

/// Text centred on x, its top at y.
void centredText(Canvas& canvas, double x, double y, std::string_view t, Pen pen = kTextPen) {
    text(canvas, x - kCharWidth * static_cast<double>(t.size()) / 2, y, t, pen);
}

/// A small open circle: a terminal.
void terminal(Canvas& canvas, double x, double y) {
    constexpr double r = kTerminalRadius;
    constexpr int kSegments = 16;
    canvas.setPen(kWirePen);
    for (int i = 0; i < kSegments; ++i) {
        const double a1 = 2 * std::numbers::pi * i / kSegments;
        const double a2 = 2 * std::numbers::pi * (i + 1) / kSegments;
        canvas.line(x + r * std::cos(a1), y + r * std::sin(a1), x + r * std::cos(a2),
                    y + r * std::sin(a2));
    }
}

void junction(Canvas& canvas, double x, double y) {
    canvas.setPen(kJunctionPen);
    canvas.dot(x, y);
}

/// The amplifier's terminals on the left ("+" over "-") and the element's on
/// the right ("+", "element", "-" in dark red).
void drawEnds(Canvas& canvas) {
    constexpr double kTextAbove = kTextHeight * 1.9;
    constexpr double kTextBelow = kTextHeight * 0.5;
    for (const double x : {kLeftEnd, kRightEnd}) {
        terminal(canvas, x, kTop);
        terminal(canvas, x, kBottom);
    }
    centredText(canvas, kLeftEnd, kTop - kTextAbove, "+");
    centredText(canvas, kLeftEnd, kBottom + kTextBelow, "-");
    centredText(canvas, kRightEnd, kTop - kTextAbove, "+", kElementPen);
    centredText(canvas, kRightEnd, kBottom + kTextBelow, "-", kElementPen);
    const std::string_view element = "element";
    text(canvas, kRightEnd + 60 - kCharWidth * static_cast<double>(element.size()),
         kMiddle - kTextHeight * 0.8, element, kElementPen);
}

/// A line between two points of a wire, leaving out the terminals' circles.
void wire(Canvas& canvas, double x1, double x2, double y) {
    canvas.setPen(kWirePen);
    canvas.line(x1, y, x2, y);
}

/// A symbol in the upper line at x, with its label above it; the upper line
/// runs up to the symbol from `from` and on from it to `to`.
void seriesSymbol(Canvas& canvas, double from, double x, double to, ComponentKind kind,
                  std::string_view label) {
    const double half = symbolLength(kind) / 2;
    wire(canvas, from, x - half, kTop);
    wire(canvas, x + half, to, kTop);
    canvas.setPen(kWirePen);
    drawSymbol(Axis{canvas, false, x, kTop}, kind);
    centredText(canvas, x, kTop - kTextHeight * 1.5 - kPlateLength / 2, label);
}

/// A branch across the lines at x holding the symbols in series, spread
/// evenly, each labelled on its right.
void shuntBranch(Canvas& canvas, double x,
                 std::initializer_list<std::pair<ComponentKind, std::string_view>> symbols) {
    double total = 0;
    for (const auto& [kind, label] : symbols) {
        total += symbolLength(kind);
    }
    const double gap = (kBottom - kTop - total) / static_cast<double>(symbols.size() + 1);
    double y = kTop;
    canvas.setPen(kWirePen);
    for (const auto& [kind, label] : symbols) {
        const double length = symbolLength(kind);
        canvas.setPen(kWirePen);
        canvas.line(x, y, x, y + gap);
        y += gap;
        drawSymbol(Axis{canvas, true, y + length / 2, x}, kind);
        text(canvas, x + kPlateLength / 2 + 70, y + length / 2 - kTextHeight * 0.8, label);
        y += length;
    }
    canvas.setPen(kWirePen);
    canvas.line(x, y, x, kBottom);
    junction(canvas, x, kTop);
    junction(canvas, x, kBottom);
}

/// A box across both lines from x1 to x2 with its name in the middle.
void block(Canvas& canvas, double x1, double x2, std::string_view name) {
    const double top = kMiddle - kFilterBoxHeight / 2;
    const double bottom = kMiddle + kFilterBoxHeight / 2;
    canvas.setPen(kWirePen);
    canvas.line(x1, top, x2, top);
    canvas.line(x2, top, x2, bottom);
    canvas.line(x2, bottom, x1, bottom);
    canvas.line(x1, bottom, x1, top);
    centredText(canvas, (x1 + x2) / 2, kMiddle - kTextHeight * 0.8, name);
}

// The x of the ladder's four positions, and of the blocks on the
// compensation pictures.
constexpr std::array<double, 4> kLadderX = {1150, 2100, 3050, 4000};
constexpr double kFilterLeft = 800;
constexpr double kFilterRight = 1600;

/// Both lines from x1 to x2.
void wires(Canvas& canvas, double x1, double x2) {
    wire(canvas, x1, x2, kTop);
    wire(canvas, x1, x2, kBottom);
}

/// The amplifier's terminals and lines into the "Filter" box, and the
/// element's terminals.
void drawFilterStart(Canvas& canvas) {
    canvas.clear();
    drawEnds(canvas);
    wires(canvas, kLeftEnd + kTerminalRadius, kFilterLeft);
    block(canvas, kFilterLeft, kFilterRight, "Filter");
}

}  // namespace

LadderSchematic ladderSchematic(int order, PassDirection pass) {
    static constexpr LadderSymbol kLowPass[] = {{"spole1", ComponentKind::Coil, 0},
                                                {"konding1", ComponentKind::Capacitor, 1},
                                                {"spole2", ComponentKind::Coil, 2},
                                                {"konding2", ComponentKind::Capacitor, 3}};
    static constexpr LadderSymbol kHighPass[] = {{"konding3", ComponentKind::Capacitor, 0},
                                                 {"spole3", ComponentKind::Coil, 1},
                                                 {"konding4", ComponentKind::Capacitor, 2},
                                                 {"spole4", ComponentKind::Coil, 3}};
    const bool low = pass == PassDirection::LowPass;
    LadderSchematic schematic;
    schematic.labels = low ? std::array<std::string_view, 4>{"L1", "C1", "L2", "C2"}
                           : std::array<std::string_view, 4>{"C1", "L1", "C2", "L2"};
    const int shown = std::clamp(order, 0, 4);
    for (int i = 0; i < shown; ++i) {
        schematic.visible.push_back(low ? kLowPass[i] : kHighPass[i]);
    }
    return schematic;
}

void drawLadder(Canvas& canvas, int order, PassDirection pass) {
    const LadderSchematic schematic = ladderSchematic(order, pass);
    canvas.clear();
    drawEnds(canvas);
    wire(canvas, kLeftEnd + kTerminalRadius, kRightEnd - kTerminalRadius, kBottom);
    // The upper line runs from one series symbol to the next.
    double from = kLeftEnd + kTerminalRadius;
    for (const LadderSymbol& symbol : schematic.visible) {
        const auto label = schematic.labels[static_cast<std::size_t>(symbol.position)];
        const double x = kLadderX[static_cast<std::size_t>(symbol.position)];
        if (symbol.position % 2 == 0) {
            seriesSymbol(canvas, from, x, x, symbol.kind, label);
            from = x + symbolLength(symbol.kind) / 2;
        } else {
            shuntBranch(canvas, x, {{symbol.kind, label}});
        }
    }
    wire(canvas, from, kRightEnd - kTerminalRadius, kTop);
}

void drawConjugateLinkSchematic(Canvas& canvas) {
    drawFilterStart(canvas);
    wires(canvas, kFilterRight, kRightEnd - kTerminalRadius);
    shuntBranch(canvas, 3300, {{ComponentKind::Capacitor, "C1"}, {ComponentKind::Resistor, "R1"}});
}

void drawNotchSchematic(Canvas& canvas) {
    drawFilterStart(canvas);
    wires(canvas, kFilterRight, kRightEnd - kTerminalRadius);
    shuntBranch(canvas, 3300,
                {{ComponentKind::Capacitor, "C1"},
                 {ComponentKind::Coil, "L1"},
                 {ComponentKind::Resistor, "R1"}});
}

void drawAttenuatorSchematic(Canvas& canvas) {
    constexpr double kLinkLeft = 1950;
    constexpr double kLinkRight = 2750;
    drawFilterStart(canvas);
    wires(canvas, kFilterRight, kLinkLeft);
    wire(canvas, kLinkRight, kRightEnd - kTerminalRadius, kBottom);
    block(canvas, kLinkLeft, kLinkRight, "Länk");
    seriesSymbol(canvas, kLinkRight, 3350, kRightEnd - kTerminalRadius, ComponentKind::Resistor,
                 "R1");
    shuntBranch(canvas, 4050, {{ComponentKind::Resistor, "R2"}});
}

}  // namespace kavelo
