// kavelo-cli parameters: the saved-curve window's two columns.

#include <type_traits>
#include <variant>

#include "cli/boxinput.h"
#include "cli/command.h"
#include "files/curveparameters.h"

namespace kavelo::cli {

namespace {

/// One column under its heading; JSON keys start with `prefix` ("saved",
/// "current"): "savedBoxVolumeLitres".
void column(Output& out, const ParameterColumn& c, const std::string& prefix) {
    // The heading goes out as a plain line first. In JSON mode the column also records its panel:
    // "bandpass" for the bandpass panel and "closedOrBassReflex" for any other.
    out.line(c.heading);
    if (out.isJson()) {
        out.json()[prefix + "Panel"] =
            c.panel == PrintBoxBlock::Bandpass ? "bandpass" : "closedOrBassReflex";
    }
    for (const ParameterRow& row : c.rows) {
        std::string key = row.key;
        // Upper-cases the first letter by ASCII arithmetic so the prefixed key reads as camel
        // case: key "boxVolumeLitres" with prefix "saved" gives "savedBoxVolumeLitres".
        // Precondition: the key is non-empty and starts with a lowercase ASCII letter.
        key[0] = static_cast<char>(key[0] - 'a' + 'A');
        key = prefix + key;
        const std::string label = row.label + " ";
        // A row without a number is written as text only. The visitor's monostate branch below is
        // there only so the lambda compiles for every alternative; that case is already taken
        // here.
        if (std::holds_alternative<std::monostate>(row.number)) {
            out.text(key, label, row.value);
        } else {
            const Number number = std::visit(
                [](auto v) -> Number {
                    if constexpr (std::is_same_v<decltype(v), std::monostate>) {
                        return std::nullopt;
                    } else {
                        return v;
                    }
                },
                row.number);
            out.value(key, label, number, row.value, row.unit);
        }
    }
}

void parameters(const Invocation& in, Output& out) {
    // Both columns come from one computed design. Without --saved, the saved column shows the
    // emptied start values.
    const Computed c = computeBox(in.operand(0), in.text("--saved"));
    column(out, savedParameterColumn(c.design), "saved");
    // The empty line separates the two columns in text output.
    out.line("");
    column(out, currentParameterColumn(c.design), "current");
}

const Registration parametersCommand{Command{
    .name = "parameters",
    .operands = {Operand{"LÅDA.box", "en lådfil"}},
    .options = {Option::text("--saved", "ANNAN.box")},
    .description = R"(De sparade och de aktuella parametrarna sida vid sida, som fönstret
"Sparade parametrar" visar dem. Med --saved är ANNAN.box den sparade
kurvan; utan den visar den sparade kolumnen de tömda startvärdena.)",
    .handler = parameters,
}};

}  // namespace
}  // namespace kavelo::cli
