// kavelo-cli commands over box files: response, plot and report.

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "cli/boxinput.h"
#include "cli/command.h"
#include "cli/plot.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "core/tolerance.h"
#include "files/boxfile.h"

namespace kavelo::cli {

namespace {

// Upper bound for each side given to --size. parseSize refuses anything larger, and the usage
// error in plot quotes this same number.
constexpr int kMaxPlotSide = 10000;  // pixels

/// A level with two decimals and the given separator; never "-0.00".
std::string levelText(double level, char separator) {
    char buf[32];
    // to_chars writes '.' whatever the locale and rounds to two decimals. For example, -0.004
    // gives "-0.00", which the next check rewrites.
    auto res = std::to_chars(buf, buf + sizeof buf, level, std::chars_format::fixed, 2);
    std::string text(buf, res.ptr);
    // A small negative level that rounds to zero keeps its sign. Without this check, a row could
    // show "-0.00" where a level a hair above zero shows "0.00".
    if (text == "-0.00") {
        text = "0.00";
    }
    // The swap comes after the sign check, because that comparison expects '.'. With ',' as the
    // separator, 3.456 becomes "3,46".
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

/// The level of a curve at point i, or nothing when the curve was not drawn
/// that far.
std::optional<double> levelAt(const std::vector<CurvePoint>& points, std::size_t i) {
    // A current or saved curve may hold fewer points than curveFrequencies has rows. Rows past its
    // end get the missing marker instead of reading out of range.
    if (i < points.size()) {
        return points[i].levelDb;
    }
    return std::nullopt;
}

// Each point becomes an object {frequencyHz, levelDb}, in the curve's own point order.
Json curveJson(const std::vector<CurvePoint>& points) {
    Json array = Json::array();
    for (const auto& p : points) {
        Json point = Json::object();
        point["frequencyHz"] = p.frequencyHz;
        point["levelDb"] = p.levelDb;
        array.push(std::move(point));
    }
    return array;
}

/// The band's levels as a JSON array, one per curve frequency.
Json levelsJson(const std::vector<double>& levels) {
    Json array = Json::array();
    for (double level : levels) {
        array.push(level);
    }
    return array;
}

/// Reads --tolerance: "fs=10,vas=15,qts=10,volume=5,tuning=3", each name at
/// most once, each spread in percent from 0 to 50 with "." as the decimal
/// point (the comma parts the list). Names left out have no spread.
std::optional<ToleranceSpreads> toleranceOption(const Invocation& in) {
    // An absent option gives no tolerance at all. That differs from a given option whose names all
    // spread zero, which still asks computeBox for a band.
    const std::optional<std::string> text = in.text("--tolerance");
    if (!text) {
        return std::nullopt;
    }
    // Built once so that every error repeats the expected syntax. The upper limit comes from
    // kMaxSpreadPercent, truncated to an integer.
    const std::string usage =
        "Toleranserna ska skrivas som fs=10,vas=15,qts=10,volume=5,tuning=3 (procent, 0 till " +
        std::to_string(static_cast<int>(kMaxSpreadPercent)) + ")";
    // Every spread starts at zero, so a name missing from the list does not vary.
    ToleranceSpreads spreads{0, 0, 0, 0, 0};
    // The pointer-to-member table lets one loop set whichever field a name picks. The keys point
    // at literals, so seen can keep them.
    const std::pair<std::string_view, double ToleranceSpreads::*> names[] = {
        {"fs", &ToleranceSpreads::fsPercent},
        {"vas", &ToleranceSpreads::vasPercent},
        {"qts", &ToleranceSpreads::qtsPercent},
        {"volume", &ToleranceSpreads::volumePercent},
        {"tuning", &ToleranceSpreads::tuningPercent}};
    // Holds the table's own string_views, not views into the input, and catches names given twice.
    std::set<std::string_view> seen;
    std::string_view rest = *text;
    while (true) {
        // With no comma left, substr with npos takes the whole rest, so the last item goes through
        // the same code. For example, "fs=10,vas=15" yields "fs=10" and then "vas=15".
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const auto entry = std::find_if(std::begin(names), std::end(names),
                                        [&](const auto& n) { return n.first == name; });
        // An item with no "=" or with an unknown name is refused, and the message quotes the item.
        // This includes an empty item from ",," or a trailing comma, which is quoted as "tomt".
        if (equals == std::string_view::npos || entry == std::end(names)) {
            throw usageError(usage + ", inte " + std::string(item.empty() ? "tomt" : item));
        }
        // insert reports false for a repeated name, so "fs=5,fs=6" fails instead of keeping one of
        // the two values.
        if (!seen.insert(entry->first).second) {
            throw usageError(usage + ": " + std::string(name) + " står två gånger");
        }
        const std::string_view number = item.substr(equals + 1);
        double value = 0;
        // from_chars reads '.' as the decimal point regardless of locale, matching the documented
        // syntax. A comma cannot reach the number because it already split the items.
        const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
        // The whole text after "=" must be a number. "fs=10%" stops before "%" and fails the ptr
        // check, and "fs=" fails the empty check. validSpread then decides the allowed range.
        if (number.empty() || read.ec != std::errc() || read.ptr != number.data() + number.size() ||
            !validSpread(value)) {
            throw usageError(usage + ", inte " + std::string(item));
        }
        spreads.*(entry->second) = value;
        // The item with no comma after it is the last one.
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return spreads;
}

/// A port length held as a number or as the text a field showed.
Number portLengthNumber(const NumberOrText& length) {
    // A numeric length passes straight through. A length held as text is turned into a number with
    // toNumber.
    return length.isNumber() ? Number(length.numberValue()) : Number(length.toNumber());
}

void response(const Invocation& in, Output& out) {
    const std::optional<std::string> saved = in.text("--saved");
    const bool csv = in.flag("--csv");
    // CSV is a plain-text layout, so it is refused together with JSON before anything is computed.
    if (csv && out.isJson()) {
        throw usageError("Flaggorna --csv och --json kan inte användas tillsammans");
    }
    const std::optional<ToleranceSpreads> tolerance = toleranceOption(in);
    // The tolerance spreads go into computeBox. The code below still copes with a requested
    // tolerance but no band: it prints missing cells, empty min/max arrays and zero counts.
    const Computed c = computeBox(in.operand(0), saved, tolerance);
    const std::optional<ToleranceBand>& band = c.result.band;

    if (out.isJson()) {
        out.json()["current"] = curveJson(c.result.currentPoints);
        if (saved) {
            out.json()["saved"] = curveJson(c.result.savedPoints);
        }
        if (tolerance) {
            // With a tolerance requested but no band, min and max become empty arrays, so JSON
            // readers always find both keys.
            out.json()["min"] = levelsJson(band ? band->lowestDb : std::vector<double>{});
            out.json()["max"] = levelsJson(band ? band->highestDb : std::vector<double>{});
        }
    } else {
        const auto& frequencies = curveFrequencies();
        // CSV always uses '.' and an empty cell for a missing value. The table uses the
        // decimalSeparator setting and "---".
        const char separator = csv ? '.' : decimalSeparator();
        const std::string missing = csv ? "" : "---";
        const char* gap = csv ? "," : "\t";
        std::string heading = csv ? "frekvens_hz,aktuell_db" : "Frekvens (Hz)\tAktuell (dB)";
        if (saved) {
            heading += csv ? ",sparad_db" : "\tSparad (dB)";
        }
        if (tolerance) {
            heading += csv ? ",lagst_db,hogst_db" : "\tLägst (dB)\tHögst (dB)";
        }
        out.line(heading);
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            std::string row = std::to_string(frequencies[i]);
            const auto current = levelAt(c.result.currentPoints, i);
            row += gap + (current ? levelText(*current, separator) : missing);
            if (saved) {
                const auto other = levelAt(c.result.savedPoints, i);
                row += gap + (other ? levelText(*other, separator) : missing);
            }
            // The band columns are filled only when a band exists. A requested tolerance without a
            // band gets two missing markers, so each row keeps the heading's column count.
            if (band) {
                row += gap + levelText(band->lowestDb[i], separator);
                row += gap + levelText(band->highestDb[i], separator);
            } else if (tolerance) {
                row += gap + missing + gap + missing;
            }
            out.line(row);
        }
        // CSV output ends after the rows, with no blank line and no 3 dB, summary or port lines,
        // so the output stays a pure table.
        if (csv) {
            return;
        }
        out.line("");
    }

    // JSON output also reaches this point and gets the counts as keys. Both counts are 0 when no
    // band was made.
    if (tolerance) {
        const int designs = band ? band->designs : 0;
        const int leftOut = band ? band->leftOut : 0;
        out.value("toleranceDesigns", "Varianter i toleransbandet: ", designs,
                  std::to_string(designs));
        out.value("toleranceLeftOut", "Utelämnade varianter: ", leftOut, std::to_string(leftOut));
    }
    out.text("lbl3db", "-3 dB-punkten: ", c.result.caption3db);
    // Without a summary there are no port lengths to show either.
    if (!c.result.summary) {
        return;
    }
    const SummaryResult& s = *c.result.summary;
    out.text("summary", "", s.text);
    // The single port length is a plain number. The front and rear lengths may be text, so they go
    // through portLengthNumber and show their displayText.
    if (s.portLength) {
        out.value("portLengthCm", "Portlängd: ", *s.portLength, plainText(*s.portLength), "cm");
    }
    if (s.frontPortLength) {
        out.value("frontPortLengthCm", "Främre portlängd: ", portLengthNumber(*s.frontPortLength),
                  s.frontPortLength->displayText(), "cm");
    }
    if (s.rearPortLength) {
        out.value("rearPortLengthCm", "Bakre portlängd: ", portLengthNumber(*s.rearPortLength),
                  s.rearPortLength->displayText(), "cm");
    }
}

std::optional<QSize> parseSize(const std::string& text) {
    // Splitting at the first x means "1x2x3" reads the height from "2x3", which the end-pointer
    // check then refuses.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* mid = begin + x;
    const char* end = begin + text.size();
    const auto rw = std::from_chars(begin, mid, w);
    const auto rh = std::from_chars(mid + 1, end, h);
    if (rw.ec != std::errc() || rw.ptr != mid || rh.ec != std::errc() || rh.ptr != end || w < 1 ||
        h < 1 || w > kMaxPlotSide || h > kMaxPlotSide) {
        return std::nullopt;
    }
    return QSize(w, h);
}

void plot(const Invocation& in, Output& out) {
    // Dereferenced without a check. The registration below marks -o as Need::Required.
    const std::string target = *in.text("-o");
    // The format comes from the file ending. Anything but png or svg is refused before the box is
    // computed.
    const auto format = plotFormatFor(target);
    if (!format) {
        throw usageError("Bildfilen " + target + " måste sluta på .png eller .svg");
    }
    // The default matches the --size hint in the registration.
    QSize size(1600, 1200);
    if (const auto text = in.text("--size")) {
        const auto parsed = parseSize(*text);
        if (!parsed) {
            throw usageError("Storleken " + *text +
                             " ska skrivas BREDDxHÖJD i bildpunkter, till exempel 1600x1200 "
                             "(högst " +
                             std::to_string(kMaxPlotSide) + ")");
        }
        size = *parsed;
    }
    // The tolerance is parsed here too, so the band can be drawn behind the curve. Errors in
    // --tolerance therefore appear only after --size has passed.
    const Computed c = computeBox(in.operand(0), in.text("--saved"), toleranceOption(in));
    // The environment may supply a graphics preparation hook. It runs only when set, and just
    // before drawing.
    if (const auto& prepare = in.environment().prepareGraphics) {
        prepare();
    }
    const DiagramCaptions captions{QString::fromStdString(diagramTitle(c.design)),
                                   QString::fromStdString(diagramSubtitle(c.design))};
    // requireSaved turns a failed write into an error naming the target, so the JSON keys are set
    // only after a successful save.
    requireSaved(writePlot(target, *format, c.list, captions, size), target);
    out.json()["file"] = target;
    out.json()["widthPx"] = size.width();
    out.json()["heightPx"] = size.height();
}

void report(const Invocation& in, Output& out) {
    // A report never compares against a saved curve or a tolerance band, so both are left out.
    const Computed c = computeBox(in.operand(0), std::nullopt);
    // A design without a summary gives the report an empty summary text.
    const std::string summary = c.result.summary ? c.result.summary->text : "";
    const auto today = in.environment().today;
    const std::optional<std::string> target = in.text("-o");
    // Without -o, each line is printed and also collected into the JSON "lines" array in the same
    // order.
    if (!target) {
        Json lines = Json::array();
        for (const auto& line : designTextLines(c.design, summary, today)) {
            out.line(line);
            lines.push(line);
        }
        out.json()["lines"] = std::move(lines);
        return;
    }
    // With -o, the same design, summary and date go to the file instead, and only the file name is
    // reported.
    requireSaved(exportDesignText(*target, c.design, summary, today), *target);
    out.json()["file"] = *target;
}

// Shared by all three box commands.
const Operand kBoxFile{"LÅDA.box", "en lådfil"};
const Option kSaved = Option::text("--saved", "ANNAN.box");
const Option kTolerance = Option::text("--tolerance", "fs=10,vas=15,qts=10,volume=0,tuning=0");

const Registration responseCommand{Command{
    .name = "response",
    .operands = {kBoxFile},
    .options = {kSaved, kTolerance, Option::flag("--csv")},
    .description = R"(Frekvensgången i de 124 punkterna från 10 till 199 Hz, med nivån
begränsad till +10/-30 dB, följd av -3 dB-punkten, sammanfattningen
och portlängderna. Med --saved visas ANNAN.box som sparad kurva,
som efter "Spara kurva" i programmet. Med --csv skrivs en
rubrikrad och en rad per frekvens med punkt som decimaltecken.
Med --tolerance fs=10,vas=15,qts=10,volume=5,tuning=3 (procent,
0 till 50, punkt som decimaltecken; namn som utelämnas varierar
inte) läggs toleransbandet till: lägsta och högsta nivå i varje
punkt över alla kombinationer av -x, 0 och +x, och hur många
varianter som inte kunde beräknas och utelämnades.
Med --json: kurvornas punkter (current, saved), min och max för
toleransbandet, lbl3db, summary och portlängderna.)",
    .handler = response,
}};

const Registration plotCommand{Command{
    .name = "plot",
    .operands = {kBoxFile},
    .options = {kSaved, kTolerance, Option::text("-o", "UT.png|UT.svg", Need::Required),
                Option::text("--size", "1600x1200")},
    .description = R"(Diagrammet som huvudfönstret ritar det, som PNG- eller SVG-fil.
--size anger bredd och höjd i bildpunkter (standard 1600x1200).
--tolerance ritar toleransbandet bakom kurvan (se response).)",
    .handler = plot,
}};

const Registration reportCommand{Command{
    .name = "report",
    .operands = {kBoxFile},
    .options = {Option::text("-o", "UT.txt")},
    .description = R"(Konstruktionens textrapport, till skärmen eller med -o till en
textfil (Windows-1252, CR LF) som när "Spara som text" används.)",
    .handler = report,
}};

}  // namespace

}  // namespace kavelo::cli
