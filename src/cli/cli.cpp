#include "cli/cli.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "cli/plot.h"
#include "core/designstate.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "core/response.h"
#include "files/boxfile.h"
#include "files/elementfile.h"

namespace kavelo::cli {

namespace {

constexpr const char* kProgram = "kavelo-cli";
constexpr int kMaxPlotSide = 10000;  // pixels

/// A failure that ends the command: its exit code and its one line.
struct Failure {
    int code;
    std::string message;
};

Failure usage(const std::string& what) {
    return {kExitUsage, what + ". Skriv " + kProgram + " --help för hjälp."};
}

/// The arguments of one command: positional values, options with a value,
/// flags.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
};

/// Splits the arguments after the command. `valued` are the options that take
/// a value ("--saved X" or "--saved=X"), `flags` those that do not.
std::optional<Failure> parseArguments(const std::vector<std::string>& args,
                                      const std::set<std::string>& valued,
                                      const std::set<std::string>& flags, Arguments& out) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            out.positional.push_back(arg);
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (flags.count(arg) && !inlineValue) {
            out.flags.insert(arg);
        } else if (valued.count(arg)) {
            if (out.values.count(arg)) {
                return usage("Flaggan " + arg + " får bara anges en gång");
            }
            if (inlineValue) {
                out.values[arg] = *inlineValue;
            } else if (i + 1 < args.size()) {
                out.values[arg] = args[++i];
            } else {
                return usage("Flaggan " + arg + " saknar värde");
            }
        } else {
            return usage("Okänd flagga " + args[i] + " för kommandot " + args[0]);
        }
    }
    return std::nullopt;
}

std::optional<Failure> oneFile(const Arguments& a, const std::string& command,
                               const std::string& kind) {
    if (a.positional.empty()) {
        return usage("Kommandot " + command + " behöver " + kind);
    }
    if (a.positional.size() > 1) {
        return usage("Kommandot " + command + " tar bara en fil, inte " + a.positional[1]);
    }
    return std::nullopt;
}

/// A box file read as the program reads it: into the design as the main
/// window holds it when it is created (port defaults, end corrections 0.732),
/// with the box loss Q the box window sets (7), and with the type its type
/// list then selects.
std::optional<Failure> loadBox(const std::string& path, Design& d) {
    d = Design{};
    applyCreationValues(d);
    d.boxLossQ = kDefaultBoxLossQ;
    const auto read = readBoxFile(path, d);
    switch (read.status) {
        case ReadStatus::Done:
            break;
        case ReadStatus::WrongMarker:
            return Failure{kExitFileError,
                           "Kan inte läsa denna fil! " + path + " är ingen lådfil."};
        case ReadStatus::Failed:
            return Failure{kExitFileError,
                           "Ett fel uppstod då " + path + " lästes. " + read.error.bracketed()};
    }
    d.boxType = static_cast<std::int16_t>(read.value.typeListIndex);
    d.boxFilePath = path;
    return std::nullopt;
}

/// The saved-curve fields of `from` copied into `to`.
void copySavedCurve(const Design& from, Design& to) {
    to.savedModel = from.savedModel;
    to.savedFs = from.savedFs;
    to.savedVas = from.savedVas;
    to.savedQts = from.savedQts;
    to.savedBoxType = from.savedBoxType;
    to.savedElemCount = from.savedElemCount;
    to.savedIsobaric = from.savedIsobaric;
    to.savedVolume = from.savedVolume;
    to.savedTuning = from.savedTuning;
    to.savedClosedQtc = from.savedClosedQtc;
    to.savedRearVolume = from.savedRearVolume;
    to.savedFrontVolume = from.savedFrontVolume;
    to.savedRearTuning = from.savedRearTuning;
    to.savedFrontTuning = from.savedFrontTuning;
    to.savedPortCount = from.savedPortCount;
    to.savedPortLength = from.savedPortLength;
    to.savedPortDiameter = from.savedPortDiameter;
    to.savedRearQtc = from.savedRearQtc;
    to.savedFrontPortCount = from.savedFrontPortCount;
    to.savedFrontPortDiameter = from.savedFrontPortDiameter;
    to.savedFrontPortLength = from.savedFrontPortLength;
    to.savedRearPortCount = from.savedRearPortCount;
    to.savedRearPortDiameter = from.savedRearPortDiameter;
    to.savedRearPortLength = from.savedRearPortLength;
}

/// A design's curves computed as the main window draws them.
struct Computed {
    Design design;
    DisplayList list;
    ResponseResult result;
};

std::optional<Failure> compute(const std::string& boxPath,
                               const std::optional<std::string>& savedPath, Computed& c) {
    if (auto failure = loadBox(boxPath, c.design)) {
        return failure;
    }
    CurveOptions options;
    if (savedPath) {
        // As the program does it: the other design is opened and drawn (which
        // sets its Qtc and port lengths), "Spara kurva" copies it into the
        // saved fields, then this design is opened.
        Design other;
        if (auto failure = loadBox(*savedPath, other)) {
            return failure;
        }
        DisplayList scratch;
        const ResponseResult drawn =
            computeResponse(other, CurveOptions{}, scratch, defaultFieldTexts(other));
        applyResponse(other, drawn);
        saveCurve(other);
        copySavedCurve(other, c.design);
        options.showSaved = true;
    }
    c.result = computeResponse(c.design, options, c.list, defaultFieldTexts(c.design));
    if (c.result.error) {
        std::string message = c.result.errorMessage();
        std::replace(message.begin(), message.end(), '\n', ' ');
        return Failure{kExitFileError, message};
    }
    applyResponse(c.design, c.result);
    return std::nullopt;
}

/// A level with two decimals and the given separator; never "-0.00".
std::string levelText(double level, char separator) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, level, std::chars_format::fixed, 2);
    std::string text(buf, res.ptr);
    if (text == "-0.00") {
        text = "0.00";
    }
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::vector<std::string> splitCrLf(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 2);
    }
}

/// The level of a curve at point i, or nothing when the curve was not drawn
/// that far.
std::optional<double> levelAt(const std::vector<CurvePoint>& points, std::size_t i) {
    if (i < points.size()) {
        return points[i].levelDb;
    }
    return std::nullopt;
}

int response(const Arguments& a, std::ostream& out) {
    // Checked by the caller: one box file.
    Computed c;
    const std::optional<std::string> saved =
        a.values.count("--saved") ? std::optional(a.values.at("--saved")) : std::nullopt;
    if (auto failure = compute(a.positional[0], saved, c)) {
        throw *failure;
    }
    const auto& frequencies = curveFrequencies();
    const bool csv = a.flags.count("--csv") > 0;
    const char separator = csv ? '.' : decimalSeparator();
    const std::string missing = csv ? "" : "---";
    const char* gap = csv ? "," : "\t";
    out << (csv ? "frekvens_hz,aktuell_db" : "Frekvens (Hz)\tAktuell (dB)");
    if (saved) {
        out << (csv ? ",sparad_db" : "\tSparad (dB)");
    }
    out << '\n';
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        out << frequencies[i];
        const auto current = levelAt(c.result.currentPoints, i);
        out << gap << (current ? levelText(*current, separator) : missing);
        if (saved) {
            const auto other = levelAt(c.result.savedPoints, i);
            out << gap << (other ? levelText(*other, separator) : missing);
        }
        out << '\n';
    }
    if (csv) {
        return kExitOk;
    }
    out << '\n' << "-3 dB-punkten: " << c.result.caption3db << '\n';
    if (c.result.summary) {
        for (const auto& line : splitCrLf(c.result.summary->text)) {
            out << line << '\n';
        }
        const SummaryResult& s = *c.result.summary;
        if (s.portLength) {
            out << "Portlängd: " << plainText(*s.portLength) << " cm\n";
        }
        if (s.frontPortLength) {
            out << "Främre portlängd: " << s.frontPortLength->displayText() << " cm\n";
        }
        if (s.rearPortLength) {
            out << "Bakre portlängd: " << s.rearPortLength->displayText() << " cm\n";
        }
    }
    return kExitOk;
}

std::optional<QSize> parseSize(const std::string& text) {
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

int plot(const Arguments& a, const Environment& env) {
    if (!a.values.count("-o")) {
        throw usage("Kommandot plot behöver -o UT.png eller -o UT.svg");
    }
    const std::string target = a.values.at("-o");
    const auto format = plotFormatFor(target);
    if (!format) {
        throw usage("Bildfilen " + target + " måste sluta på .png eller .svg");
    }
    QSize size(1600, 1200);
    if (a.values.count("--size")) {
        const auto parsed = parseSize(a.values.at("--size"));
        if (!parsed) {
            throw usage("Storleken " + a.values.at("--size") +
                        " ska skrivas BREDDxHÖJD i bildpunkter, till exempel 1600x1200 (högst " +
                        std::to_string(kMaxPlotSide) + ")");
        }
        size = *parsed;
    }
    Computed c;
    const std::optional<std::string> saved =
        a.values.count("--saved") ? std::optional(a.values.at("--saved")) : std::nullopt;
    if (auto failure = compute(a.positional[0], saved, c)) {
        throw *failure;
    }
    if (env.prepareGraphics) {
        env.prepareGraphics();
    }
    const DiagramCaptions captions{QString::fromStdString(diagramTitle(c.design)),
                                   QString::fromStdString(diagramSubtitle(c.design))};
    if (const auto error = writePlot(target, *format, c.list, captions, size)) {
        throw Failure{kExitFileError,
                      "Ett fel uppstod då " + target + " skrevs. " + error->bracketed()};
    }
    return kExitOk;
}

int report(const Arguments& a, std::ostream& out, const Environment& env) {
    Computed c;
    if (auto failure = compute(a.positional[0], std::nullopt, c)) {
        throw *failure;
    }
    const std::string summary = c.result.summary ? c.result.summary->text : "";
    if (!a.values.count("-o")) {
        for (const auto& line : designTextLines(c.design, summary, env.today)) {
            out << line << '\n';
        }
        return kExitOk;
    }
    const std::string target = a.values.at("-o");
    const SaveResult saved = exportDesignText(target, c.design, summary, env.today);
    if (saved.refusal) {
        throw Failure{kExitFileError, *saved.refusal};
    }
    if (saved.error) {
        throw Failure{kExitFileError,
                      "Ett fel uppstod då " + target + " skrevs. " + saved.error->bracketed()};
    }
    return kExitOk;
}

int element(const Arguments& a, std::ostream& out) {
    const std::string& path = a.positional[0];
    const auto read = readElementFile(path);
    if (read.status == ReadStatus::WrongMarker) {
        throw Failure{kExitFileError, "Kan inte läsa denna fil! " + path + " är ingen elementfil."};
    }
    if (read.status == ReadStatus::Failed) {
        throw Failure{kExitFileError,
                      "Ett fel uppstod då " + path + " lästes. " + read.error.bracketed()};
    }
    const ElementRecord& e = read.value;
    Design d;
    applyElementToDesign(d, e);
    out << "Modell:  " << e.model << '\n'
        << "Fs:      " << plainText(e.fs) << " Hz\n"
        << "Vas:     " << plainText(e.vas) << " liter\n"
        << "Qts:     " << plainText(e.qts) << '\n'
        << "Qms:     " << plainText(e.qms) << '\n'
        << "Qes:     " << plainText(e.qes) << '\n'
        << "Re:      " << plainText(e.re) << " ohm\n"
        << "Sd:      " << plainText(e.sd) << " cm²\n"
        << "Storlek: " << plainText(e.sizeInch) << " tum\n"
        << "Använd Qms & Qes: " << (e.useQmsQes == kTrue ? "ja" : "nej") << '\n';
    // As the element data window shows them: only with Qms and Qes in use.
    std::string efficiency = "---";
    std::string sensitivity = "---";
    if (e.useQmsQes == kTrue) {
        if (const auto eta = efficiencyPercent(d)) {
            CheckedMath m;
            const double s = 112 + 10 * m.log10(*eta / 100);
            if (!m.failed()) {
                efficiency = plainText(static_cast<float>(*eta));
                sensitivity = formatPattern(s, "#.#");
            }
        }
    }
    out << "Verkningsgrad: " << efficiency << " %\n"
        << "Känslighet:    " << sensitivity << " dB/1w/1m\n";
    return kExitOk;
}

}  // namespace

std::string helpText() {
    return R"(kavelo-cli - Kavelos beräkningar och filer utan fönster

Användning:
  kavelo-cli response LÅDA.box [--saved ANNAN.box] [--csv]
  kavelo-cli plot LÅDA.box [--saved ANNAN.box] -o UT.png|UT.svg [--size 1600x1200]
  kavelo-cli report LÅDA.box [-o UT.txt]
  kavelo-cli element ELEMENT.elm
  kavelo-cli --help

Kommandon:
  response  Frekvensgången i de 124 punkterna från 10 till 199 Hz, med nivån
            begränsad till +10/-30 dB, följd av -3 dB-punkten, sammanfattningen
            och portlängderna. Med --saved visas ANNAN.box som sparad kurva,
            som efter "Spara kurva" i programmet. Med --csv skrivs en
            rubrikrad och en rad per frekvens med punkt som decimaltecken.
  plot      Diagrammet som huvudfönstret ritar det, som PNG- eller SVG-fil.
            --size anger bredd och höjd i bildpunkter (standard 1600x1200).
  report    Konstruktionens textrapport, till skärmen eller med -o till en
            textfil (Windows-1252, CR LF) som när "Spara som text" används.
  element   Elementets värden, verkningsgrad och känslighet (de två senare
            bara när Qms och Qes används).

Lådfilen läses som programmet läser den när en låda hämtas. Det som lådfilen
inte lagrar får programmets startvärden: Låd-Q 7, ett rör med diametern 10 cm
och ändkorrektionen 0,732 (när filen saknar de raderna) och Sd 0. En lådtyp
utanför 0-3 räknas som basreflex, som i lådfönstret. Decimaltecknet följer
språkinställningen; filerna använder alltid punkt.

Slutstatus:
  0  klart
  1  en fil saknas, kan inte läsas eller skrivas, är fel sorts fil, eller
     konstruktionen kan inte beräknas (en rad på standard fel)
  2  felaktig användning
)";
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& env) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << helpText();
            return kExitOk;
        }
    }
    try {
        if (args.empty()) {
            throw usage("Ange ett kommando: response, plot, report eller element");
        }
        const std::string& command = args[0];
        Arguments a;
        if (command == "response") {
            if (auto f = parseArguments(args, {"--saved"}, {"--csv"}, a)) {
                throw *f;
            }
            if (auto f = oneFile(a, command, "en lådfil")) {
                throw *f;
            }
            return response(a, out);
        }
        if (command == "plot") {
            if (auto f = parseArguments(args, {"--saved", "-o", "--size"}, {}, a)) {
                throw *f;
            }
            if (auto f = oneFile(a, command, "en lådfil")) {
                throw *f;
            }
            return plot(a, env);
        }
        if (command == "report") {
            if (auto f = parseArguments(args, {"-o"}, {}, a)) {
                throw *f;
            }
            if (auto f = oneFile(a, command, "en lådfil")) {
                throw *f;
            }
            return report(a, out, env);
        }
        if (command == "element") {
            if (auto f = parseArguments(args, {}, {}, a)) {
                throw *f;
            }
            if (auto f = oneFile(a, command, "en elementfil")) {
                throw *f;
            }
            return element(a, out);
        }
        throw usage("Okänt kommando " + command);
    } catch (const Failure& f) {
        out.flush();
        err << kProgram << ": " << f.message << '\n';
        return f.code;
    }
}

}  // namespace kavelo::cli
