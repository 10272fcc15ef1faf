// kavelo-cli dimensions: the box dimension window's calculation, its result
// panel as text or JSON, and its sketch as a PNG or SVG file.

#include <algorithm>
#include <cmath>
#include <map>

#include "cli/command.h"
#include "cli/plot.h"
#include "construction/dimensiondrawing.h"
#include "construction/dimensions.h"
#include "core/numbertext.h"

namespace kavelo::cli {

namespace {

/// The picture's size: the canvas's aspect ratio, large enough to read the
/// measures on a printed page.
const QSize kDrawingSize(1600, 1328);

// The map is ordered, so choice() lists these names alphabetically in its error:
// "bandpass|closed|octagon|reflex". std::less<> allows heterogeneous lookup.
const std::map<std::string, BoxKind, std::less<>> kKinds = {{"closed", BoxKind::Closed},
                                                            {"reflex", BoxKind::BassReflex},
                                                            {"bandpass", BoxKind::Bandpass},
                                                            {"octagon", BoxKind::Octagon}};
// An unknown --solve value is reported as "depth|height|width", in the map's alphabetical order.
const std::map<std::string, Measure, std::less<>> kMeasures = {
    {"width", Measure::Width}, {"depth", Measure::Depth}, {"height", Measure::Height}};

// Returns the fallback when the option is absent. Matching is an exact, case-sensitive key lookup.
// Unknown text throws a usage error that names every accepted key, joined by '|'.
template <typename T>
T choice(const Invocation& in, std::string_view option,
         const std::map<std::string, T, std::less<>>& choices, T fallback) {
    const auto text = in.text(option);
    if (!text) {
        return fallback;
    }
    const auto found = choices.find(*text);
    if (found == choices.end()) {
        std::string names;
        for (const auto& [name, value] : choices) {
            names += (names.empty() ? "" : "|") + name;
        }
        throw usageError("Värdet " + *text + " för " + std::string(option) + " ska vara " + names);
    }
    return found->second;
}

/// The window's fields as the options give them, the start texts where they
/// do not.
DimensionInput inputOf(const Invocation& in) {
    // Starts from DimensionInput's default members, and each lambda call passes the current member
    // as its fallback. Any option not given therefore keeps the window's start value.
    DimensionInput d;
    d.kind = choice(in, "--kind", kKinds, BoxKind::Closed);
    const auto number = [&in](std::string_view option, double fallback) {
        return in.number(option).value_or(fallback);
    };
    d.netVolume = number("--net", d.netVolume);
    // The count is read as a double so it can be checked before narrowing. The negated test also
    // rejects NaN, so 0, 10 and 2.5 all throw.
    const double elements = number("--elements", d.elementCount);
    if (!(elements >= 1 && elements <= 9 && elements == std::floor(elements))) {
        throw usageError("Antalet element (--elements) ska vara ett heltal från 1 till 9");
    }
    d.elementCount = static_cast<int>(elements);
    d.elementVolume = number("--element-volume", d.elementVolume);
    // All three fallbacks are read from the current d.ports before the new aggregate replaces it,
    // so an omitted port option keeps its default. The same holds for frontPorts below.
    d.ports = {number("--ports", d.ports.count), number("--port-diameter", d.ports.diameterCm),
               number("--port-length", d.ports.lengthCm)};
    d.frontNetVolume = number("--front-net", d.frontNetVolume);
    d.frontPorts = {number("--front-ports", d.frontPorts.count),
                    number("--front-port-diameter", d.frontPorts.diameterCm),
                    number("--front-port-length", d.frontPorts.lengthCm)};
    d.width = number("--width", d.width);
    d.depth = number("--depth", d.depth);
    d.height = number("--height", d.height);
    // Height is the default. For an octagon only Height is accepted, so "--kind octagon --solve
    // width" throws, while leaving out --solve passes.
    d.solve = choice(in, "--solve", kMeasures, Measure::Height);
    if (d.kind == BoxKind::Octagon && d.solve != Measure::Height) {
        throw usageError("Åttahörningens höjd beräknas alltid (--solve height)");
    }
    // Membership is an exact equality test against the list's entries, with no rounding or nearest
    // match.
    d.thickness = number("--thickness", d.thickness);
    // The window offers the board thicknesses of its list, and nothing else.
    if (std::find(std::begin(kBoardThicknesses), std::end(kBoardThicknesses), d.thickness) ==
        std::end(kBoardThicknesses)) {
        std::string offered;
        for (int mm : kBoardThicknesses) {
            offered += (offered.empty() ? "" : ", ") + std::to_string(mm);
        }
        throw usageError("Skivtjockleken (--thickness) ska vara en av " + offered + " mm");
    }
    return d;
}

/// The JSON keys of a kind: the window's control names.
struct Keys {
    const char* total;
    // Set only for Bandpass; writeJson writes the front chamber's total only when this is
    // non-null.
    const char* frontTotal;
    const char* boards;
    const char* outside;
    const char* thickness;
};

Keys keysOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Closed:
            return {"lbltotalvolym", nullptr, "framesluten", "panel_mått", "lblmaterialtjocklek"};
        case BoxKind::BassReflex:
            return {"lbltotalvolym_reflex", nullptr, "framereflex", "panel_mått",
                    "lblmaterialtjocklek"};
        case BoxKind::Bandpass:
            return {"lbltotalvolym_bp1", "lbltotalvolym_bp2", "framebandpass", "panel_mått",
                    "lblmaterialtjocklek"};
        // Octagon leaves the switch and uses the final return, which also covers any value outside
        // the four cases.
        case BoxKind::Octagon:
            break;
    }
    return {"lbltotalvolym_8", nullptr, "frameåttahörning", "panel_mått8", "lblmaterialtjocklek8"};
}

void writeJson(const DimensionResult& r, Output& out) {
    namespace text = dimension_text;
    const Keys keys = keysOf(r.kind);
    // Title, thickness and total are written for every kind, under the kind's own keys from
    // keysOf.
    out.text("lbllådtyp", "", text::kindTitle(r.kind));
    out.value(keys.thickness, "", r.thickness, text::thickness(r.thickness));
    out.value(keys.total, "", r.total, text::total(r.kind, r.total));
    if (keys.frontTotal) {
        out.value(keys.frontTotal, "", r.frontTotal, text::total(r.kind, r.frontTotal));
    }
    // The octagon writes width twice, under txtbredd8 as plain float text and under lbldiameter8
    // as millimetres. Height is likewise written under txthöjd8 and lblhöjd8.
    if (r.kind == BoxKind::Octagon) {
        out.value("txtbredd8", "", r.width, plainText(static_cast<float>(r.width)));
        out.value("txthöjd8", "", r.height, text::whole(r.height));
        out.value("lbldiameter8", "", r.width, text::millimetres(r.width));
        out.value("lblsy8", "", r.outerFaceWidth, text::millimetres(r.outerFaceWidth));
        out.value("lblsi8", "", r.innerFaceWidth, text::millimetres(r.innerFaceWidth));
        out.value("lblhöjd8", "", r.height, text::millimetres(r.height));
        out.value("lbltoppbott8", "", r.lidSide, text::lid(r));
    } else {
        // Indexing kFields with static_cast<int>(r.solved) requires Width, Depth and Height to
        // convert to 0, 1 and 2, matching this array's order.
        static const char* const kFields[] = {"txtbredd", "txtdjup", "txthöjd"};
        const double measures[] = {r.width, r.depth, r.height};
        for (int m = 0; m < 3; ++m) {
            // Only the solved measure uses text::whole; the given ones show plainText of their
            // float value. With r.solved == Height, only m = 2 is formatted as whole.
            const bool solved = m == static_cast<int>(r.solved);
            out.value(
                kFields[m], "", measures[m],
                solved ? text::whole(measures[m]) : plainText(static_cast<float>(measures[m])));
        }
        // "solved" names the solved field's key, for example "txthöjd".
        out.text("solved", "", kFields[static_cast<int>(r.solved)]);
        if (r.kind == BoxKind::Bandpass) {
            out.value("lblmått_bp", "", r.rearChamberWidth, text::millimetres(r.rearChamberWidth));
        }
    }
    // The outside measures go under the kind's panel key. A companion key with "Text" appended,
    // such as "panel_måttText" or "panel_mått8Text", holds their formatted text.
    Json outside = Json::object();
    outside["heightMm"] = r.outsideHeight;
    outside["widthMm"] = r.outsideWidth;
    outside["depthMm"] = r.outsideDepth;
    out.json()[keys.outside] = std::move(outside);
    out.json()[std::string(keys.outside) + "Text"] = text::outside(r);
    // Boards keep r.boards' order, each as label, first and second, stored under the kind's frame
    // key.
    Json boards = Json::array();
    for (const BoardLine& line : r.boards) {
        Json board = Json::object();
        board["label"] = line.label;
        board["first"] = line.first;
        board["second"] = line.second;
        boards.push(std::move(board));
    }
    out.json()[keys.boards] = std::move(boards);
}

// The -o file name is checked before any calculation, so a wrong extension fails at once.
void dimensions(const Invocation& in, Output& out) {
    const std::optional<std::string> target = in.text("-o");
    std::optional<PlotFormat> format;
    if (target) {
        format = plotFormatFor(*target);
        if (!format) {
            throw usageError("Bildfilen " + *target + " måste sluta på .png eller .svg");
        }
    }
    // Any calculation error becomes one failure that carries the error's bracketed text.
    const auto result = computeDimensions(inputOf(in));
    if (!result) {
        throw failure("Kan inte visa resultat eftersom ett eller flera värden är fel. " +
                      result.error().bracketed());
    }
    const DimensionResult& r = result.value();
    // The picture is written before any result output. A refusal or write error therefore throws
    // before text or JSON is produced, and "file" is recorded only after a successful save.
    if (target) {
        // The environment's graphics hook is optional and is called only when it is set and a
        // picture is to be drawn.
        if (const auto& prepare = in.environment().prepareGraphics) {
            prepare();
        }
        DisplayList drawing;
        drawDimensions(drawing, r);
        const SaveResult saved = writePlot(*target, *format, drawing, {}, kDrawingSize);
        // A refusal is checked before a write error. The refusal text is thrown as it is, while
        // the error is prefixed with the target path.
        if (saved.refusal) {
            throw failure(*saved.refusal);
        }
        if (saved.error) {
            throw failure("Ett fel uppstod då " + *target + " skrevs. " + saved.error->bracketed());
        }
        out.json()["file"] = *target;
    }
    // JSON mode emits writeJson's keys (plus "file") and returns, so the panel's text lines are
    // never printed in JSON mode.
    if (out.isJson()) {
        writeJson(r, out);
        return;
    }
    for (const std::string& line : resultPanelLines(r)) {
        out.line(line);
    }
}

// Every option is optional; the defaults and range checks come from inputOf, not from this
// registration.
const Registration dimensionsCommand{Command{
    .name = "dimensions",
    .operands = {},
    .options = {Option::text("--kind", "closed|reflex|bandpass|octagon"),
                Option::number("--net", "L"), Option::number("--elements", "N"),
                Option::number("--element-volume", "L"), Option::number("--ports", "N"),
                Option::number("--port-diameter", "CM"), Option::number("--port-length", "CM"),
                Option::number("--front-net", "L"), Option::number("--front-ports", "N"),
                Option::number("--front-port-diameter", "CM"),
                Option::number("--front-port-length", "CM"), Option::number("--width", "MM"),
                Option::number("--depth", "MM"), Option::number("--height", "MM"),
                Option::text("--solve", "width|depth|height"), Option::number("--thickness", "MM"),
                Option::text("-o", "UT.png|UT.svg")},
    .description = R"(Lådmått: lådans totala volym, det beräknade innermåttet, de
utvändiga måtten och skivorna att såga, som fönstret Lådmått visar
dem. Volymer i liter, rör i cm per rör, mått i mm. Utan flaggor
gäller fönstrets startvärden: 50 liter, 1 element på 0 liter, 1 rör
10 x 12 cm, 300 x 300 x 600 mm med höjden beräknad, 19 mm skivor.
--net och --ports gäller bakre kammaren i en bandpasslåda,
--front-net och --front-ports den främre. För åttahörningen är
--width bredden mellan två motstående sidor, och höjden beräknas
alltid. Med -o ritas skissen med måtten till en PNG- eller SVG-fil.
Med --json: ett objekt med fönstrets kontrollnamn (lbltotalvolym,
txthöjd, panel_mått, framesluten med skivorna som label, first,
second och så vidare).)",
    .handler = dimensions,
}};

}  // namespace

}  // namespace kavelo::cli
