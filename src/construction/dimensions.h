#pragma once
// Box dimensions: from the net volume a design needs, the volume its elements
// and ports take, two inside measures and the board thickness, the total
// inside volume, the third inside measure, the outside measures and the boards
// to saw, for a closed, a bass reflex, a bandpass (two chambers side by side
// behind one middle panel) and a regular octagonal box.
//
// Volumes are in litres, inside and outside measures and thicknesses in mm,
// port measures in cm per port. The totals are used as the window shows them
// (rounded to one decimal where it shows them so), and every measure that is
// solved or sawn is rounded to a whole millimetre.

#include <optional>
#include <string>
#include <vector>

#include "core/designstate.h"
#include "core/errors.h"

namespace kavelo {

/// The four kinds of box, in the order of the window's kind options.
enum class BoxKind { Closed = 0, BassReflex = 1, Bandpass = 2, Octagon = 3 };

/// The inside measure the rectangular kinds solve.
enum class Measure { Width = 0, Depth = 1, Height = 2 };

/// The board thicknesses offered, mm, and the one chosen at start.
inline constexpr int kBoardThicknesses[] = {9, 12, 16, 18, 19, 21, 22, 38, 44};
inline constexpr int kDefaultBoardThickness = 19;

/// The constants of the arithmetic, as the program has always used them: π
/// for the port volume, the area of a regular octagon of width 2 across the
/// flats (8 tan 22.5°) and the side of one of width 1 (tan 22.5°).
inline constexpr double kPortPi = 3.1415;
inline constexpr double kOctagonAreaFactor = 3.3136;
inline constexpr double kOctagonSideFactor = 0.4142;

/// A set of equal ports.
struct Ports {
    double count = 0;
    double diameterCm = 0;
    double lengthCm = 0;
};

/// The volume a set of ports takes, litres: N × π × (d / 2)² × L / 1000.
double portVolume(const Ports& ports);

/// What the window's fields hold for one calculation, as numbers.
struct DimensionInput {
    BoxKind kind = BoxKind::Closed;
    /// The net volume, litres (the rear chamber's for the bandpass).
    double netVolume = 50;
    /// The elements (1 to 9) and the volume each takes, litres. The bandpass
    /// elements sit in the rear chamber.
    int elementCount = 1;
    double elementVolume = 0;
    /// The ports (bass reflex, octagon; the bandpass rear chamber's).
    Ports ports{1, 10, 12};
    /// The bandpass front chamber.
    double frontNetVolume = 50;
    Ports frontPorts{1, 10, 12};
    /// Inside measures, mm. For the octagon `width` is the width across the
    /// flats and the height is always solved.
    double width = 300;
    double depth = 300;
    double height = 600;
    Measure solve = Measure::Height;
    /// Board thickness, mm.
    double thickness = kDefaultBoardThickness;
};

/// One line of the board list: "2 st sidor:" 627 x 300.
struct BoardLine {
    std::string label;
    double first = 0;   // mm, whole
    double second = 0;  // mm, whole
    bool operator==(const BoardLine&) const = default;
};

/// The outcome of a calculation.
struct DimensionResult {
    BoxKind kind = BoxKind::Closed;
    /// The total inside volume as shown, litres: closed Vs, bass reflex Vr,
    /// bandpass rear Vbr, octagon V.
    double total = 0;
    /// The bandpass front chamber's total Vbf, litres.
    double frontTotal = 0;
    /// The measure solved (always the height for the octagon).
    Measure solved = Measure::Height;
    /// The inside measures with the solved one filled in (whole mm), mm.
    double width = 0;
    double depth = 0;
    double height = 0;
    double thickness = 0;
    /// Outside measures, mm, not rounded further.
    double outsideHeight = 0;
    double outsideWidth = 0;
    double outsideDepth = 0;
    /// The boards to saw.
    std::vector<BoardLine> boards;
    /// Bandpass: the rear chamber's inside width, whole mm.
    double rearChamberWidth = 0;
    /// Octagon: the width of a side board on the inside and the outside face,
    /// whole mm, and the side of each lid's square blank, mm.
    double innerFaceWidth = 0;
    double outerFaceWidth = 0;
    double lidSide = 0;
    /// What the drawings show of the ports and elements.
    int elementCount = 0;
    Ports ports;
    Ports frontPorts;

    /// The solved measure's value, mm.
    double solvedValue() const;
};

/// Calculates one kind. Fails with 11 (a measure divided by is 0), 5 (a
/// negative volume, port value, measure or thickness, an element count
/// outside 1 to 9, or a total or solved measure that leaves nothing to build)
/// or 6 (a number too large to compute with).
Result<DimensionResult> computeDimensions(const DimensionInput& input);

/// The texts the window shows, in the user's number format.
namespace dimension_text {
/// The total as the total label shows it: plain number text for the closed
/// box, "#.#" for the others.
std::string total(BoxKind kind, double litres);
/// A total that could not be computed: "Error - " + the error number.
std::string failure(const Error& error);
/// A whole measure ("589").
std::string whole(double mm);
/// "19 mm materialtjocklek".
std::string thickness(double mm);
/// "Utvändiga mått: 627 x 338 x 338 mm." (height, width, depth).
std::string outside(const DimensionResult& r);
/// "627 x 338".
std::string board(const BoardLine& line);
/// "Sluten låda", "Basreflexlåda", "Bandpasslåda", "Åttahörning".
std::string kindTitle(BoxKind kind);
/// The octagon's "338 mm x 338 mm" (a lid's blank).
std::string lid(const DimensionResult& r);
/// A measure followed by " mm" ("167 mm").
std::string millimetres(double mm);
}  // namespace dimension_text

/// The result panel as lines of text, in the order the window shows them.
std::vector<std::string> resultPanelLines(const DimensionResult& r);

/// What the window takes over from the design when it becomes active: the
/// kind to select and the texts of the fields it fills (nothing where the
/// design has nothing to give).
struct DesignTakeOver {
    std::optional<BoxKind> kind;
    std::optional<std::string> netVolume;  // the rear chamber's for the bandpass
    std::optional<std::string> frontNetVolume;
    std::optional<int> elementCount;
    std::optional<std::string> portCount, portDiameter, portLength;  // bandpass: rear
    std::optional<std::string> frontPortCount, frontPortDiameter, frontPortLength;
};
DesignTakeOver takeOverDesign(const Design& design);

}  // namespace kavelo
