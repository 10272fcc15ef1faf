// kavelo-cli's element command: an element file's values and figures.

#include "cli/boxinput.h"
#include "cli/command.h"
#include "core/numbertext.h"

namespace kavelo::cli {

namespace {

void element(const Invocation& in, Output& out) {
    const ElementRecord e = loadElement(in.operand(0));
    Design d;
    applyElementToDesign(d, e);
    out.text("model", "Modell:  ", e.model);
    out.value("fsHz", "Fs:      ", e.fs, plainText(e.fs), "Hz");
    out.value("vasLitres", "Vas:     ", e.vas, plainText(e.vas), "liter");
    out.value("qts", "Qts:     ", e.qts, plainText(e.qts));
    out.value("qms", "Qms:     ", e.qms, plainText(e.qms));
    out.value("qes", "Qes:     ", e.qes, plainText(e.qes));
    out.value("reOhm", "Re:      ", e.re, plainText(e.re), "ohm");
    out.value("sdCm2", "Sd:      ", e.sd, plainText(e.sd), "cm²");
    out.value("sizeInch", "Storlek: ", e.sizeInch, plainText(e.sizeInch), "tum");
    out.boolean("useQmsQes", "Använd Qms & Qes: ", e.useQmsQes == kTrue,
                e.useQmsQes == kTrue ? "ja" : "nej");
    // As the element data window shows them: only with Qms and Qes in use.
    std::optional<double> efficiency;
    std::optional<double> sensitivity;
    if (e.useQmsQes == kTrue) {
        if (const auto eta = efficiencyPercent(d)) {
            CheckedMath m;
            const double s = 112 + 10 * m.log10(*eta / 100);
            if (!m.failed()) {
                efficiency = eta;
                sensitivity = s;
            }
        }
    }
    out.value("efficiencyPercent", "Verkningsgrad: ", efficiency,
              efficiency ? plainText(static_cast<float>(*efficiency)) : "---", "%");
    out.value("sensitivityDb", "Känslighet:    ", sensitivity,
              sensitivity ? formatPattern(*sensitivity, "#.#") : "---", "dB/1w/1m");
}

const Registration elementCommand{Command{
    .name = "element",
    .operands = {{"ELEMENT.elm", "en elementfil"}},
    .options = {},
    .description = R"(Elementets värden, verkningsgrad och känslighet (de två senare
bara när Qms och Qes används).)",
    .handler = element,
}};

}  // namespace

}  // namespace kavelo::cli
