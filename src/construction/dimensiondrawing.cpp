#include "construction/dimensiondrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr Pen kBoardPen{2, kBlack};
constexpr Pen kHatchPen{1, {176, 138, 90}};
constexpr Pen kMeasurePen{1, {0, 0, 160}};
constexpr Pen kTitlePen{1, kBlack};
constexpr Pen kElementPen{1, {90, 90, 90}};
constexpr Pen kLidPen{1, kGrey};

constexpr double kTitleY = 60;
constexpr double kHatchSpacing = 70;
constexpr double kArrow = 80;            // arrowhead length
constexpr double kExtensionGap = 30;     // between an edge and its extension line
constexpr double kExtensionBeyond = 60;  // extension lines run past the dimension line
constexpr double kTextGap = 25;          // between a dimension line and its text
constexpr double kOutsideOffset = 330;   // from an edge to its outside dimension line

struct Point {
    double x, y;
};

/// A vertical opening in a board (for an element or a port), in canvas units.
struct Gap {
    double from, to;
};

/// The drawing primitives of the sketches, on top of the canvas.
class Sketch {
public:
    explicit Sketch(Canvas& canvas) : c_(canvas) {}

    void line(double x1, double y1, double x2, double y2, Pen pen) {
        c_.setPen(pen);
        c_.line(x1, y1, x2, y2);
    }

    void polygon(const std::vector<Point>& points, Pen pen) {
        c_.setPen(pen);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            c_.line(a.x, a.y, b.x, b.y);
        }
    }

    void rect(double x, double y, double w, double h, Pen pen) {
        polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, pen);
    }

    /// A board in section: hatched and outlined.
    void board(double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) {
            return;
        }
        c_.setPen(kHatchPen);
        // Lines x + y = k ("/"), clipped to the rectangle.
        const double first = std::ceil((x + y) / kHatchSpacing) * kHatchSpacing;
        for (double k = first; k < x + w + y + h; k += kHatchSpacing) {
            const double lo = std::max(x, k - (y + h));
            const double hi = std::min(x + w, k - y);
            if (lo < hi) {
                c_.line(lo, k - lo, hi, k - hi);
            }
        }
        rect(x, y, w, h, kBoardPen);
    }

    /// A standing board (x, y, w, h) broken by openings along its height.
    void boardWithGaps(double x, double y, double w, double h, std::vector<Gap> gaps) {
        std::sort(gaps.begin(), gaps.end(), [](Gap a, Gap b) { return a.from < b.from; });
        double top = y;
        for (const Gap& g : gaps) {
            const double from = std::clamp(g.from, y, y + h);
            if (from > top) {
                board(x, top, w, from - top);
            }
            top = std::max(top, std::clamp(g.to, y, y + h));
        }
        board(x, top, w, y + h - top);
    }

    void text(double x, double y, const std::string& s, TextAnchor anchor, Pen pen = kMeasurePen) {
        c_.setPen(pen);
        c_.text(x, y, s, anchor);
    }

    /// A horizontal dimension line from x1 to x2 at y with its measure above
    /// (or below) it; extension lines from an edge at `edgeY` when it lies
    /// elsewhere.
    void horizontalMeasure(double x1, double x2, double y, double edgeY, const std::string& measure,
                           bool textAbove = true) {
        c_.setPen(kMeasurePen);
        if (std::abs(edgeY - y) > kExtensionGap) {
            const double dir = y > edgeY ? 1 : -1;
            for (const double x : {x1, x2}) {
                c_.line(x, edgeY + dir * kExtensionGap, x, y + dir * kExtensionBeyond);
            }
        }
        c_.line(x1, y, x2, y);
        const double a = std::min(kArrow, std::abs(x2 - x1) / 3);
        c_.line(x1, y, x1 + a, y - a / 3);
        c_.line(x1, y, x1 + a, y + a / 3);
        c_.line(x2, y, x2 - a, y - a / 3);
        c_.line(x2, y, x2 - a, y + a / 3);
        const double mid = (x1 + x2) / 2;
        if (textAbove) {
            text(mid, y - kTextGap, measure, {TextAnchor::Centre, TextAnchor::Bottom});
        } else {
            text(mid, y + kTextGap, measure, {TextAnchor::Centre, TextAnchor::Top});
        }
    }

    /// A vertical dimension line from y1 to y2 at x with its measure to the
    /// left (or right) of it; extension lines from an edge at `edgeX` when it
    /// lies elsewhere.
    void verticalMeasure(double y1, double y2, double x, double edgeX, const std::string& measure,
                         bool textLeft = true) {
        c_.setPen(kMeasurePen);
        if (std::abs(edgeX - x) > kExtensionGap) {
            const double dir = x > edgeX ? 1 : -1;
            for (const double y : {y1, y2}) {
                c_.line(edgeX + dir * kExtensionGap, y, x + dir * kExtensionBeyond, y);
            }
        }
        c_.line(x, y1, x, y2);
        const double a = std::min(kArrow, std::abs(y2 - y1) / 3);
        c_.line(x, y1, x - a / 3, y1 + a);
        c_.line(x, y1, x + a / 3, y1 + a);
        c_.line(x, y2, x - a / 3, y2 - a);
        c_.line(x, y2, x + a / 3, y2 - a);
        const double mid = (y1 + y2) / 2;
        if (textLeft) {
            text(x - kTextGap * 2, mid, measure, {TextAnchor::Right, TextAnchor::Middle});
        } else {
            text(x + kTextGap * 2, mid, measure, {TextAnchor::Left, TextAnchor::Middle});
        }
    }

    /// An element seen from the side, mounted on a board whose inner face is
    /// at x, firing out through it: `dir` +1 when the box's inside lies to
    /// the right of x, -1 when to the left. Returns the opening it needs.
    Gap element(double x, double centreY, double diameter, double dir) {
        const double r = diameter / 2;
        const double depth = diameter * 0.42;
        const std::vector<Point> cone = {{x, centreY - r},
                                         {x + dir * depth * 0.75, centreY - r * 0.35},
                                         {x + dir * depth * 0.75, centreY + r * 0.35},
                                         {x, centreY + r}};
        polygon(cone, kElementPen);
        rect(dir > 0 ? x + depth * 0.75 : x - depth, centreY - r * 0.3, depth * 0.25, r * 0.6,
             kElementPen);
        return {centreY - r, centreY + r};
    }

private:
    Canvas& c_;
};

std::string whole(double mm) {
    return dimension_text::whole(mm);
}

std::string plain(double mm) {
    return plainText(static_cast<float>(mm));
}

/// The place of the inside measure lines: a little below the inner top.
double insideLineOffset(double insideHeight) {
    return std::max(0.15 * insideHeight, std::min(230.0, 0.5 * insideHeight));
}

/// Where a kind's two rectangular sections go and how large they are drawn.
struct RectLayout {
    double scale;  // canvas units per mm
    double frontX, sideX, top;
    double wall;  // the thickness in canvas units
};

RectLayout layoutRectangular(const DimensionResult& r) {
    constexpr double kLeft = 950, kGap = 800, kRight = 300, kTop = 750, kBottom = 700;
    const double availableWidth = kCanvasWidth - kLeft - kGap - kRight;
    const double availableHeight = kCanvasHeight - kTop - kBottom;
    const double scale = std::min(availableWidth / (r.outsideWidth + r.outsideDepth),
                                  availableHeight / r.outsideHeight);
    const double drawnWidth = (r.outsideWidth + r.outsideDepth) * scale;
    RectLayout l;
    l.scale = scale;
    l.frontX = kLeft + (availableWidth - drawnWidth) / 2;
    l.sideX = l.frontX + r.outsideWidth * scale + kGap;
    l.top = kTop + (availableHeight - r.outsideHeight * scale) / 2;
    l.wall = r.thickness * scale;
    return l;
}

/// One section drawn at its place: the corner, the wall, the outside and
/// inside extents in canvas units.
struct Section {
    double x, y, wall;
    double outsideWidth, outsideHeight;  // across the section, and its height
    double insideWidth, insideHeight;
    double innerTop() const { return y + wall; }
    double bottom() const { return y + outsideHeight; }
};

/// The section at x of a box whose measures across it are `outside` and
/// `inside` mm.
Section sectionAt(double x, const RectLayout& l, const DimensionResult& r, double outside,
                  double inside) {
    return {x,
            l.top,
            l.wall,
            outside * l.scale,
            r.outsideHeight * l.scale,
            inside * l.scale,
            r.height * l.scale};
}

/// A section's title above it and its outside measure below it.
void titleAndOutsideMeasure(Sketch& s, const Section& f, const char* title, double outsideMm) {
    s.text(f.x + f.outsideWidth / 2, kTitleY, title, {TextAnchor::Centre, TextAnchor::Top},
           kTitlePen);
    s.horizontalMeasure(f.x, f.x + f.outsideWidth, f.bottom() + kOutsideOffset, f.bottom(),
                        plain(outsideMm));
}

/// The port tube of the front chamber (or the bass reflex box) seen from the
/// side, through the front board at x: the opening it needs.
std::vector<Gap> sideSectionPort(Sketch& s, const Ports& ports, double x, double centreY,
                                 double scale, double insideDepth, double maxDiameter) {
    if (!(ports.count > 0 && ports.diameterCm > 0 && ports.lengthCm > 0)) {
        return {};
    }
    const double diameter = std::min(ports.diameterCm * 10 * scale, maxDiameter);
    const double length = std::min(ports.lengthCm * 10, insideDepth) * scale;
    for (const double y : {centreY - diameter / 2, centreY + diameter / 2}) {
        s.line(x, y, x + length, y, kBoardPen);
    }
    return {{centreY - diameter / 2, centreY + diameter / 2}};
}

/// The section from the side: front board on the left (with the element of
/// a closed or bass reflex box and the port), the back board on the right,
/// top and bottom between them.
void drawSideSection(Sketch& s, const DimensionResult& r, const RectLayout& l) {
    const Section f = sectionAt(l.sideX, l, r, r.outsideDepth, r.depth);
    const double x = f.x, t = f.wall, innerTop = f.innerTop();

    std::vector<Gap> gaps;
    if (r.kind != BoxKind::Bandpass) {
        const double diameter =
            std::min({0.45 * f.insideHeight, 0.8 * r.width * l.scale, 0.9 * f.insideWidth / 0.42});
        gaps.push_back(s.element(x + t, innerTop + 0.45 * f.insideHeight, diameter, 1));
    }
    const Ports& port = r.kind == BoxKind::Bandpass ? r.frontPorts : r.ports;
    if (r.kind != BoxKind::Closed) {
        const double centre =
            innerTop + (r.kind == BoxKind::Bandpass ? 0.5 : 0.82) * f.insideHeight;
        const auto portGaps =
            sideSectionPort(s, port, x, centre, l.scale, r.depth, 0.25 * f.insideHeight);
        gaps.insert(gaps.end(), portGaps.begin(), portGaps.end());
    }
    s.boardWithGaps(x, f.y, t, f.outsideHeight, gaps);
    s.board(x + f.outsideWidth - t, f.y, t, f.outsideHeight);
    s.board(x + t, f.y, f.insideWidth, t);
    s.board(x + t, f.bottom() - t, f.insideWidth, t);

    titleAndOutsideMeasure(s, f, "Snitt från sidan", r.outsideDepth);
    s.text(x, f.y - 60, "Fram", {TextAnchor::Left, TextAnchor::Bottom}, kTitlePen);
    const double lineY = innerTop + insideLineOffset(f.insideHeight);
    s.horizontalMeasure(x + t, x + t + f.insideWidth, lineY, lineY, whole(r.depth), false);
}

/// The section from the front of a closed or bass reflex box: the sides run
/// the full height, top and bottom sit between them.
void drawFrontSection(Sketch& s, const DimensionResult& r, const RectLayout& l) {
    const Section f = sectionAt(l.frontX, l, r, r.outsideWidth, r.width);
    const double x = f.x, t = f.wall, innerTop = f.innerTop();

    s.board(x, f.y, t, f.outsideHeight);
    s.board(x + f.outsideWidth - t, f.y, t, f.outsideHeight);
    s.board(x + t, f.y, f.insideWidth, t);
    s.board(x + t, f.bottom() - t, f.insideWidth, t);

    titleAndOutsideMeasure(s, f, "Snitt framifrån", r.outsideWidth);
    s.verticalMeasure(f.y, f.bottom(), x - kOutsideOffset, x, plain(r.outsideHeight));
    const double lineY = innerTop + insideLineOffset(f.insideHeight);
    s.horizontalMeasure(x + t, x + t + f.insideWidth, lineY, lineY, whole(r.width), false);
    const double lineX = x + t + 0.25 * f.insideWidth;
    s.verticalMeasure(innerTop, innerTop + f.insideHeight, lineX, lineX, whole(r.height), false);
}

/// The section from the front of a bandpass box: top and bottom over the
/// full width, the sides and the middle panel (with the element) between
/// them, the rear chamber on the left.
void drawBandpassFrontSection(Sketch& s, const DimensionResult& r, const RectLayout& l) {
    const Section f = sectionAt(l.frontX, l, r, r.outsideWidth, r.width);
    const double x = f.x, y = f.y, t = f.wall, innerTop = f.innerTop();
    const double rearWidth = std::clamp(r.rearChamberWidth, 0.0, r.width);
    const double frontWidth = r.width - rearWidth;
    const double middleX = x + t + rearWidth * l.scale;

    s.board(x, y, f.outsideWidth, t);
    s.board(x, f.bottom() - t, f.outsideWidth, t);
    s.board(x, innerTop, t, f.insideHeight);
    s.board(x + f.outsideWidth - t, innerTop, t, f.insideHeight);
    // The element hangs from the middle panel into the rear chamber and
    // fires into the front chamber.
    const double diameter = std::min(0.4 * f.insideHeight, 2.0 * rearWidth * l.scale);
    const Gap hole = s.element(middleX, innerTop + 0.3 * f.insideHeight, diameter, -1);
    s.boardWithGaps(middleX, innerTop, t, f.insideHeight, {hole});

    titleAndOutsideMeasure(s, f, "Snitt framifrån", r.outsideWidth);
    // The names at two heights, so that narrow chambers do not run them
    // together.
    s.text(x + t + rearWidth * l.scale / 2, innerTop + 0.64 * f.insideHeight, "Bakre",
           {TextAnchor::Centre, TextAnchor::Middle}, kTitlePen);
    s.text(middleX + t + frontWidth * l.scale / 2, innerTop + 0.82 * f.insideHeight, "Främre",
           {TextAnchor::Centre, TextAnchor::Middle}, kTitlePen);

    const double chambersY = y - 250;
    s.horizontalMeasure(x + t, middleX, chambersY, y, whole(rearWidth));
    s.horizontalMeasure(middleX + t, middleX + t + frontWidth * l.scale, chambersY, y,
                        whole(frontWidth));
    s.verticalMeasure(y, f.bottom(), x - kOutsideOffset, x, plain(r.outsideHeight));
    // The inside height beside the box: the chambers hold the element and
    // their names.
    const double right = x + f.outsideWidth;
    s.verticalMeasure(innerTop, innerTop + f.insideHeight, right + 250, right, whole(r.height),
                      false);
}

/// The corners of a regular octagon with its flats along the axes.
std::vector<Point> octagon(double cx, double cy, double acrossFlats) {
    const double radius = acrossFlats / 2 / std::cos(std::numbers::pi / 8);
    std::vector<Point> corners;
    for (int k = 0; k < 8; ++k) {
        const double angle = std::numbers::pi / 8 + k * std::numbers::pi / 4;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return corners;
}

void drawOctagon(Sketch& s, const DimensionResult& r) {
    // The view from above, left.
    constexpr double kSide = 2300, kCentreX = 1900, kCentreY = 750 + kSide / 2;
    const double scale = kSide / r.lidSide;
    const double half = kSide / 2;
    s.text(kCentreX, kTitleY, "Ovanifrån", {TextAnchor::Centre, TextAnchor::Top}, kTitlePen);
    // The lid's square blank; its four corners are cut away.
    s.rect(kCentreX - half, kCentreY - half, kSide, kSide, kLidPen);
    const auto outer = octagon(kCentreX, kCentreY, kSide);
    const auto inner = octagon(kCentreX, kCentreY, r.width * scale);
    s.polygon(outer, kBoardPen);
    s.polygon(inner, kBoardPen);
    for (std::size_t k = 0; k < outer.size(); ++k) {
        s.line(inner[k].x, inner[k].y, outer[k].x, outer[k].y, kBoardPen);
    }
    const double insideHalf = r.width * scale / 2;
    s.horizontalMeasure(kCentreX - insideHalf, kCentreX + insideHalf, kCentreY, kCentreY,
                        plain(r.width) + " mm");
    s.horizontalMeasure(kCentreX - half, kCentreX + half, kCentreY + half + kOutsideOffset,
                        kCentreY + half, plain(r.lidSide) + " mm");

    // One side board's cross-section, right: the outer face below, the inner
    // face above, both long edges sawn at 22.5 degrees.
    constexpr double kBoardCentreX = 4400, kBoardBottom = 1900, kBoardWidth = 1300;
    const double boardScale = std::min(kBoardWidth / r.outerFaceWidth, 700 / r.thickness);
    const double outerHalf = r.outerFaceWidth * boardScale / 2;
    const double innerHalf = r.innerFaceWidth * boardScale / 2;
    const double top = kBoardBottom - r.thickness * boardScale;
    s.text(kBoardCentreX, kTitleY, "En skiva i snitt, 8 st", {TextAnchor::Centre, TextAnchor::Top},
           kTitlePen);
    s.polygon({{kBoardCentreX - outerHalf, kBoardBottom},
               {kBoardCentreX + outerHalf, kBoardBottom},
               {kBoardCentreX + innerHalf, top},
               {kBoardCentreX - innerHalf, top}},
              kBoardPen);
    s.horizontalMeasure(kBoardCentreX - innerHalf, kBoardCentreX + innerHalf, top - 300, top,
                        whole(r.innerFaceWidth) + " mm");
    s.horizontalMeasure(kBoardCentreX - outerHalf, kBoardCentreX + outerHalf,
                        kBoardBottom + kOutsideOffset, kBoardBottom,
                        whole(r.outerFaceWidth) + " mm", false);
    const std::string angle = plainText(22.5f) + "°";
    s.text(kBoardCentreX - (outerHalf + innerHalf) / 2 - 100, (top + kBoardBottom) / 2, angle,
           {TextAnchor::Right, TextAnchor::Middle}, kTitlePen);
    s.text(kBoardCentreX + (outerHalf + innerHalf) / 2 + 100, (top + kBoardBottom) / 2, angle,
           {TextAnchor::Left, TextAnchor::Middle}, kTitlePen);
    s.text(kBoardCentreX, kBoardBottom + 900, "Tjocklek: " + plain(r.thickness) + " mm",
           {TextAnchor::Centre, TextAnchor::Top}, kTitlePen);
    s.text(kBoardCentreX, kBoardBottom + 1200, "Höjd: " + whole(r.height) + " mm",
           {TextAnchor::Centre, TextAnchor::Top}, kTitlePen);
    s.text(kBoardCentreX, kBoardBottom + 1500, "Lock: " + dimension_text::lid(r),
           {TextAnchor::Centre, TextAnchor::Top}, kTitlePen);
}

}  // namespace

void drawDimensions(Canvas& canvas, const DimensionResult& result) {
    canvas.clear();
    Sketch s(canvas);
    if (result.kind == BoxKind::Octagon) {
        drawOctagon(s, result);
        return;
    }
    const RectLayout layout = layoutRectangular(result);
    if (result.kind == BoxKind::Bandpass) {
        drawBandpassFrontSection(s, result, layout);
    } else {
        drawFrontSection(s, result, layout);
    }
    drawSideSection(s, result, layout);
    s.text(kCanvasWidth - 60, kCanvasHeight - 60, "Mått i mm",
           {TextAnchor::Right, TextAnchor::Bottom}, kTitlePen);
}

void drawOctagonSymbol(Canvas& canvas) {
    canvas.clear();
    Sketch s(canvas);
    constexpr double kCentreX = kCanvasWidth / 2.0, kCentreY = kCanvasHeight / 2.0;
    constexpr double kAcross = 3800;
    constexpr Pen kThick{6, kBlack};
    s.polygon(octagon(kCentreX, kCentreY, kAcross), kThick);
    constexpr Pen kArrowPen{6, {0, 0, 160}};
    const double half = kAcross / 2 - 60;
    s.line(kCentreX - half, kCentreY, kCentreX + half, kCentreY, kArrowPen);
    for (const double dir : {-1.0, 1.0}) {
        const double tip = kCentreX + dir * half;
        s.line(tip, kCentreY, tip - dir * 450, kCentreY - 220, kArrowPen);
        s.line(tip, kCentreY, tip - dir * 450, kCentreY + 220, kArrowPen);
    }
}

}  // namespace kavelo
