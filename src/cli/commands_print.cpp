// kavelo-cli print: the printed page as a PDF file.

#include "cli/boxinput.h"
#include "cli/command.h"
#include "cli/plot.h"
#include "core/textfile.h"
#include "files/printpage.h"
#include "files/printpagepainter.h"

namespace kavelo::cli {

namespace {

void print(const Invocation& in, Output& out) {
    // -o is registered as required below, and this dereference relies on that.
    const std::string target = *in.text("-o");
    const auto saved = in.text("--saved");
    const Computed c = computeBox(in.operand(0), saved);
    // The second flag of PrintChoice is set only with --saved, so the saved design's data is
    // printed beside the box's. A missing --text gives an empty text.
    const auto content = printPageContent(c.design, PrintChoice{true, saved.has_value()},
                                          in.text("--text").value_or(""));
    // The environment's hook sets up graphics just before drawing; in main it creates the
    // QGuiApplication once. Commands that never draw skip it.
    if (const auto& prepare = in.environment().prepareGraphics) {
        prepare();
    }
    const QByteArray pdf = printPagePdf(c.list, *content);
    // An empty byte array is taken as a failed render. It is reported as a device I/O error naming
    // the target, and no file is written.
    if (pdf.isEmpty()) {
        throw failure("Ett fel uppstod då " + target + " skrevs. " +
                      makeError(ErrorCode::DeviceIoError).bracketed());
    }
    // requireSaved throws on a refusal or a write error, so the file name and the page count
    // (always 1) reach the JSON output only after a successful write.
    requireSaved(writeFileBytes(target, std::string_view(pdf.constData(),
                                                         static_cast<std::size_t>(pdf.size()))),
                 target);
    out.json()["file"] = target;
    out.json()["pages"] = 1;
}

const Registration printCommand{Command{
    .name = "print",
    .operands = {Operand{"LÅDA.box", "en lådfil"}},
    .options = {Option::text("--saved", "ANNAN.box"),
                Option::text("-o", "SIDA.pdf", Need::Required), Option::text("--text", "TEXT")},
    .description = R"(Utskriftssidan som PDF-fil, en A4-sida: diagrammet, konstruktionsdata
för lådan och, med --saved, för den sparade konstruktionen bredvid, och
--text under dem, rad för rad.)",
    .handler = print,
}};

}  // namespace
}  // namespace kavelo::cli
