/*
 * Turns the window's inputs into a box's measures and boards, and formats them for the result
 * panel. computeDimensions first checks every given size, then sums the volumes through one
 * CheckedMath, so any overflow in the chain ends as its error. It rounds the totals to what the
 * window shows, solves the missing measure in computeRectangular or computeOctagon, and fills the
 * board list. The dimension_text functions and resultPanelLines turn a DimensionResult into the
 * panel's lines. takeOverDesign maps a design's box fields to input texts, leaving unset any field
 * it does not take.
 */
#include "construction/dimensions.h"

#include <cmath>

#include "core/numbertext.h"

namespace kavelo {

namespace {

// A litre is 1 000 000 mm³, so 10 litres over an inside face of 200 × 250 mm gives 10 000 000 / 50
// 000 = 200 mm.
constexpr double kCubicMmPerLitre = 1'000'000;
// Beyond this no result is shown: the texts hold 7 significant digits, and a
// box of a thousand kilometres is a typing error.
constexpr double kLargestResult = 1e9;

/// Whole millimetres as the pattern "#" rounds them.
double wholeMm(double mm) {
    return roundToPattern(mm, "#");
}

/// A total as the window shows it, read back: the measures are computed from
/// the shown value.
double shownTotal(BoxKind kind, double litres) {
    // The closed total goes through float text and is parsed back; if the text does not parse, the
    // unrounded litres are kept. The other kinds are rounded to one decimal, so 12.34 litres is
    // taken as 12.3.
    if (kind == BoxKind::Closed) {
        return parseNumber(plainText(static_cast<float>(litres))).value_or(litres);
    }
    return roundToPattern(litres, "#.#");
}

/// Checks that every input is a size: finite, not negative, the element count
/// from the list.
std::optional<Error> checkInputs(const DimensionInput& in) {
    const bool bandpass = in.kind == BoxKind::Bandpass;
    const bool ported = in.kind != BoxKind::Closed;
    // The solved measure is left out because its field holds the last result, not an input. The
    // octagon always checks its width and never depth or height.
    std::vector<double> sizes = {in.netVolume, in.elementVolume, in.thickness};
    // The measures given; the solved one is what the calculation writes.
    if (in.kind == BoxKind::Octagon || in.solve != Measure::Width) {
        sizes.push_back(in.width);
    }
    if (in.kind != BoxKind::Octagon) {
        if (in.solve != Measure::Depth) {
            sizes.push_back(in.depth);
        }
        if (in.solve != Measure::Height) {
            sizes.push_back(in.height);
        }
    }
    if (ported) {
        sizes.insert(sizes.end(), {in.ports.count, in.ports.diameterCm, in.ports.lengthCm});
    }
    if (bandpass) {
        sizes.insert(sizes.end(), {in.frontNetVolume, in.frontPorts.count, in.frontPorts.diameterCm,
                                   in.frontPorts.lengthCm});
    }
    // The first bad value in the order collected decides the error: a non-finite value (NaN too)
    // gives Overflow, a negative one InvalidArgument.
    for (const double v : sizes) {
        if (!std::isfinite(v)) {
            return makeError(ErrorCode::Overflow);
        }
        if (v < 0) {
            return makeError(ErrorCode::InvalidArgument);
        }
    }
    // The count must be one of the list's entries, 1 to 9.
    if (in.elementCount < 1 || in.elementCount > 9) {
        return makeError(ErrorCode::InvalidArgument);
    }
    return std::nullopt;
}

bool tooLarge(const DimensionResult& r) {
    for (const double v : {r.total, r.frontTotal, r.width, r.depth, r.height, r.outsideHeight,
                           r.outsideWidth, r.outsideDepth, r.lidSide}) {
        // Written as a negation so that NaN also counts as too large.
        if (!(std::abs(v) <= kLargestResult)) {
            return true;
        }
    }
    return false;
}

/// The rectangular kinds' boards for the inside measures w, d, h and the
/// thickness t.
std::vector<BoardLine> rectangularBoards(BoxKind kind, double w, double d, double h, double t) {
    // The bandpass has three walls across its width (two sides and the middle panel). For w 400, d
    // 300, h 500, t 19: front/back 538 x 457, sides 500 x 300, top/bottom 457 x 300, middle panel
    // 500 x 300.
    if (kind == BoxKind::Bandpass) {
        // Top and bottom over the full width; sides and the middle panel
        // stand between them; front and back cover everything.
        return {{"2 st bak/framsida:", wholeMm(h + 2 * t), wholeMm(w + 3 * t)},
                {"2 st sidor:", wholeMm(h), wholeMm(d)},
                {"2 st topp/bott:", wholeMm(w + 3 * t), wholeMm(d)},
                {"1 st mellanskiva:", wholeMm(h), wholeMm(d)}};
    }
    // Front and back cover everything, the sides are full height between
    // them, top and bottom sit inside.
    return {{"2 st bak/framsida:", wholeMm(h + 2 * t), wholeMm(w + 2 * t)},
            {"2 st sidor:", wholeMm(h + 2 * t), wholeMm(d)},
            {"2 st topp/bott:", wholeMm(w), wholeMm(d)}};
}

Result<DimensionResult> computeRectangular(const DimensionInput& in, DimensionResult r,
                                           CheckedMath& m) {
    double w = in.width;
    double d = in.depth;
    double h = in.height;
    // A bandpass box is solved for both chambers together, since they share one outside shell.
    const double volume = r.kind == BoxKind::Bandpass ? r.total + r.frontTotal : r.total;
    const double mm3 = m.finite(volume * kCubicMmPerLitre);
    switch (in.solve) {
        case Measure::Width:
            // 50 litres with d 300 and h 400 gives 50 000 000 / 120 000 = 416.7, rounded to 417
            // mm.
            w = wholeMm(m.div(mm3, m.finite(d * h)));
            break;
        case Measure::Depth:
            d = wholeMm(m.div(mm3, m.finite(h * w)));
            break;
        case Measure::Height:
            h = wholeMm(m.div(mm3, m.finite(w * d)));
            break;
    }
    // Any failure recorded by m so far, the division's included, returns its error before the
    // measures are used.
    if (m.failed()) {
        return *m.error();
    }
    // A box must be built from something on every side.
    if (!(w > 0 && d > 0 && h > 0)) {
        return makeError(ErrorCode::InvalidArgument);
    }
    const double t = in.thickness;
    r.width = w;
    r.depth = d;
    r.height = h;
    const double widthWalls = r.kind == BoxKind::Bandpass ? 3 : 2;
    r.outsideHeight = m.finite(h + 2 * t);
    r.outsideWidth = m.finite(w + widthWalls * t);
    r.outsideDepth = m.finite(d + 2 * t);
    if (r.kind == BoxKind::Bandpass) {
        // The rear chamber's width is its own total spread over the shared depth and height; 20
        // litres over 300 × 400 mm gives 166.7, rounded to 167 mm.
        r.rearChamberWidth = wholeMm(m.div(m.finite(r.total * kCubicMmPerLitre), m.finite(d * h)));
    }
    if (m.failed()) {
        return *m.error();
    }
    r.boards = rectangularBoards(r.kind, w, d, h, t);
    return r;
}

Result<DimensionResult> computeOctagon(const DimensionInput& in, DimensionResult r,
                                       CheckedMath& m) {
    const double w = in.width;
    const double t = in.thickness;
    // The inside floor area is kOctagonAreaFactor times the square of half the across-flats width;
    // the height is the total volume over that area.
    const double area = m.finite(kOctagonAreaFactor * (w / 2) * (w / 2));
    const double h = wholeMm(m.div(m.finite(r.total * kCubicMmPerLitre), area));
    if (m.failed()) {
        return *m.error();
    }
    if (!(h > 0)) {
        return makeError(ErrorCode::InvalidArgument);
    }
    r.width = w;
    r.depth = w;
    r.height = h;
    // The inner face width scales the inside across-flats measure, the outer face width the
    // outside one, w + 2t.
    r.innerFaceWidth = wholeMm(kOctagonSideFactor * w);
    r.outerFaceWidth = wholeMm(m.finite(kOctagonSideFactor * (w + 2 * t)));
    // The lid is a square blank of the outside across-flats size, whose four corners are cut away
    // later.
    r.lidSide = m.finite(w + 2 * t);
    r.outsideHeight = m.finite(h + 2 * t);
    r.outsideWidth = r.lidSide;
    r.outsideDepth = r.lidSide;
    if (m.failed()) {
        return *m.error();
    }
    r.boards = {{"8 st skivor enligt följande:", h, r.outerFaceWidth},
                {"2 st topp/botten (lock) med måtten", wholeMm(r.lidSide), wholeMm(r.lidSide)}};
    return r;
}

}  // namespace

double portVolume(const Ports& p) {
    // count × kPortPi × radius² × length gives cm³, and /1000 gives litres. One port of 10 cm × 20
    // cm gives kPortPi × 25 × 20 / 1000 = 0.5 × kPortPi litres.
    return p.count * kPortPi * (p.diameterCm / 2) * (p.diameterCm / 2) * p.lengthCm / 1000;
}

double DimensionResult::solvedValue() const {
    switch (solved) {
        case Measure::Width:
            return width;
        case Measure::Depth:
            return depth;
        case Measure::Height:
            return height;
    }
    // Reached only for a value outside the three enumerators.
    return height;
}

Result<DimensionResult> computeDimensions(const DimensionInput& in) {
    // Input errors are reported before any arithmetic, so a negative field never reaches
    // CheckedMath.
    if (const auto bad = checkInputs(in)) {
        return *bad;
    }
    CheckedMath m;
    DimensionResult r;
    r.kind = in.kind;
    r.thickness = in.thickness;
    // The octagon has no choice: its width is given and its height is always solved.
    r.solved = in.kind == BoxKind::Octagon ? Measure::Height : in.solve;
    r.elementCount = in.elementCount;
    const double elements = m.finite(in.elementCount * in.elementVolume);
    switch (in.kind) {
        case BoxKind::Closed:
            r.total = m.finite(in.netVolume + elements);
            break;
        case BoxKind::BassReflex:
        case BoxKind::Octagon:
            r.ports = in.ports;
            r.total = m.finite(in.netVolume + elements + m.finite(portVolume(in.ports)));
            break;
        case BoxKind::Bandpass:
            r.ports = in.ports;
            r.frontPorts = in.frontPorts;
            r.total = m.finite(in.netVolume + elements + m.finite(portVolume(in.ports)));
            r.frontTotal = m.finite(in.frontNetVolume + m.finite(portVolume(in.frontPorts)));
            break;
    }
    if (m.failed()) {
        return *m.error();
    }
    // Checked before rounding, so a huge total is an Overflow rather than a rounded number; the
    // negated test also catches NaN.
    if (!(r.total <= kLargestResult && r.frontTotal <= kLargestResult)) {
        return makeError(ErrorCode::Overflow);
    }
    // The totals are rounded first, so a bass reflex total of 0.04 litres becomes 0.0 and is then
    // rejected as nothing to build around.
    r.total = shownTotal(in.kind, r.total);
    r.frontTotal = shownTotal(in.kind, r.frontTotal);
    if (!(r.total > 0)) {
        return makeError(ErrorCode::InvalidArgument);  // nothing to build a box around
    }
    Result<DimensionResult> result = in.kind == BoxKind::Octagon
                                         ? computeOctagon(in, std::move(r), m)
                                         : computeRectangular(in, std::move(r), m);
    // A valid total can still give absurd measures, as a tiny given face does; these are refused
    // too.
    if (result && tooLarge(result.value())) {
        return makeError(ErrorCode::Overflow);
    }
    return result;
}

namespace dimension_text {

std::string total(BoxKind kind, double litres) {
    // Formats as shownTotal rounds, so the shown total and the one the measures come from agree.
    return kind == BoxKind::Closed ? plainText(static_cast<float>(litres))
                                   : formatPattern(litres, "#.#");
}

std::string failure(const Error& error) {
    // The text the window keeps in a failed kind's total field.
    return "Error - " + std::to_string(error.number);
}

std::string whole(double mm) {
    return formatPattern(mm, "#");
}

std::string thickness(double mm) {
    return plainText(static_cast<float>(mm)) + " mm materialtjocklek";
}

std::string outside(const DimensionResult& r) {
    const auto n = [](double v) { return plainText(static_cast<float>(v)); };
    return "Utvändiga mått: " + n(r.outsideHeight) + " x " + n(r.outsideWidth) + " x " +
           n(r.outsideDepth) + " mm.";
}

std::string board(const BoardLine& line) {
    return whole(line.first) + " x " + whole(line.second);
}

std::string kindTitle(BoxKind kind) {
    switch (kind) {
        case BoxKind::Closed:
            return "Sluten låda";
        case BoxKind::BassReflex:
            return "Basreflexlåda";
        case BoxKind::Bandpass:
            return "Bandpasslåda";
        case BoxKind::Octagon:
            return "Åttahörning";
    }
    return {};
}

std::string lid(const DimensionResult& r) {
    const std::string side = plainText(static_cast<float>(r.lidSide));
    return side + " mm x " + side + " mm";
}

std::string millimetres(double mm) {
    return plainText(static_cast<float>(mm)) + " mm";
}

}  // namespace dimension_text

std::vector<std::string> resultPanelLines(const DimensionResult& r) {
    namespace text = dimension_text;
    // The title and thickness lead, then the totals, the finished measures and the outside
    // measures last.
    std::vector<std::string> lines = {text::kindTitle(r.kind), text::thickness(r.thickness)};
    if (r.kind == BoxKind::Bandpass) {
        lines.push_back("Lådvolym (total), bakre kammare: " + text::total(r.kind, r.total));
        lines.push_back("Lådvolym (total), främre kammare: " + text::total(r.kind, r.frontTotal));
    } else {
        lines.push_back("Lådvolym (total): " + text::total(r.kind, r.total));
    }
    lines.push_back("Färdiga lådsidor (mm):");
    if (r.kind == BoxKind::Octagon) {
        lines.push_back("Bredd/djup: " + text::millimetres(r.width));
        lines.push_back(
            "En åttahörnings närliggandebit är alltid i 45 graders vinkel. "
            "Sågvinkeln för bitarna i en åttahörning är alltid 22.5 grader.");
        lines.push_back("8 st skivor enligt följande:");
        lines.push_back("Bredd utsida: " + text::millimetres(r.outerFaceWidth));
        lines.push_back("Bredd insida: " + text::millimetres(r.innerFaceWidth));
        lines.push_back("Höjd: " + text::millimetres(r.height));
        lines.push_back("2 st topp/botten (lock) med måtten " + text::lid(r));
        lines.push_back("Du kan sedan kapa bort de fyra ändarna som blir över.");
    } else {
        // Indexed by Measure's integer value, so the names follow the enum's order of width,
        // depth, height.
        static const char* const kMeasureNames[] = {"Bredd", "Djup", "Höjd"};
        lines.push_back(std::string(kMeasureNames[static_cast<int>(r.solved)]) + ": " +
                        text::whole(r.solvedValue()));
        for (const BoardLine& line : r.boards) {
            lines.push_back(line.label + " " + text::board(line));
        }
        if (r.kind == BoxKind::Bandpass) {
            lines.push_back("Bakre kammarens bredd: " + text::millimetres(r.rearChamberWidth));
        }
    }
    lines.push_back(text::outside(r));
    return lines;
}

DesignTakeOver takeOverDesign(const Design& d) {
    DesignTakeOver t;
    const auto number = [](double v) { return plainText(static_cast<float>(v)); };
    const auto value = [](const NumberOrText& v) -> std::optional<std::string> {
        if (v.isEmpty()) {
            return std::nullopt;
        }
        return v.displayText();
    };
    // A count outside the list's range is not taken over; the window keeps its own.
    if (d.elemCount >= 1 && d.elemCount <= 9) {
        t.elementCount = d.elemCount;
    }
    switch (d.boxType) {
        case kClosedBox:
        case kBassReflexBox:
            t.kind = d.boxType == kClosedBox ? BoxKind::Closed : BoxKind::BassReflex;
            if (d.boxVolume > 0) {
                t.netVolume = number(d.boxVolume);
            }
            if (d.boxType == kBassReflexBox) {
                t.portCount = number(d.portCount);
                t.portDiameter = number(d.portDiameter);
                t.portLength = number(d.portLength);
            }
            break;
        case kBandpass1Box:
        case kBandpass2Box:
            t.kind = BoxKind::Bandpass;
            if (d.rearVolume > 0) {
                t.netVolume = number(d.rearVolume);
            }
            if (d.frontVolume > 0) {
                t.frontNetVolume = number(d.frontVolume);
            }
            if (d.boxType == kBandpass1Box) {
                // For kBandpass1Box the rear port fields are set to "0", so its rear chamber gets
                // no port volume.
                t.portCount = t.portDiameter = t.portLength = "0";
            } else {
                // An empty design value leaves the field unset rather than writing an empty text.
                t.portCount = value(d.rearPortCount);
                t.portDiameter = value(d.rearPortDiameter);
                t.portLength = value(d.rearPortLength);
            }
            t.frontPortCount = value(d.frontPortCount);
            t.frontPortDiameter = value(d.frontPortDiameter);
            t.frontPortLength = value(d.frontPortLength);
            break;
        default:
            // Any other box type clears the element count as well, so the window keeps all its
            // fields.
            t.elementCount.reset();  // another type takes nothing over
            break;
    }
    return t;
}

}  // namespace kavelo
