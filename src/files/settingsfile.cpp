/*
 * Reads and writes three small text files: kavelo.ini with the whole design, calc.ini with the
 * calculator's folder, and mapp.ini with the element editor's folder. parseSettings reads the
 * values in a fixed order through a FieldReader, which keeps any failure, so the reads run
 * unconditionally and the outcome is checked once at the end. applySettingsRecord copies a parsed
 * record into the design, and readSettings combines the two, falling back to the factory design.
 * settingsLines writes the same values in the same order, so a written file parses back.
 */
#include "files/settingsfile.h"

#include "core/numbertext.h"
#include "core/tuningorder.h"
#include "core/valuereader.h"
#include "files/filevalues.h"

namespace kavelo {

Result<SettingsRecord> parseSettings(std::string_view text, TextEnd end) {
    ValueReader reader(text, end);
    FieldReader in(reader);
    SettingsRecord s;
    // This order is the file's line order and must match settingsLines value for value.
    in.text(s.elemModel);
    in.number(s.elemFs);
    in.number(s.elemVas);
    in.number(s.elemQts);
    in.number(s.boxVolume);
    in.number(s.boxTuning);
    in.number(s.rearVolume);
    in.number(s.frontVolume);
    in.number(s.rearTuning);
    in.number(s.frontTuning);
    in.number(s.elemQms);
    in.number(s.elemQes);
    in.integer(s.boxType);
    in.integer(s.elemCount);
    in.integer(s.isobaric);
    in.number(s.elemRe);
    in.number(s.seriesRes);
    in.integer(s.useQmsQes);
    in.number(s.elemSd);
    in.integer(s.calcDirect);
    in.text(s.boxFilePath);
    in.text(s.elemFilePath);

    // The length of the port block depends on the box type read a few lines above, so boxType must
    // be read before it.
    readPortBlock(in, s.boxType, s.ports);
    // The element's Xmax, Pe and Le follow, when any of them is given.
    in.trailingNumbers({&s.elemXmax, &s.elemPe, &s.elemLe});

    // Any failed read discards the whole record: the caller's design is not touched, because every
    // value went into the local record.
    if (in.failed()) {
        return *in.error();
    }
    return s;
}

void applySettingsRecord(Design& d, const SettingsRecord& s) {
    d.elemModel = s.elemModel;
    d.elemFs = s.elemFs;
    d.elemVas = s.elemVas;
    d.elemQts = s.elemQts;
    // The Qts as the file gave it is kept separately from elemQts, and both start equal after a
    // read.
    d.elemQtsFile = s.elemQts;
    d.boxVolume = s.boxVolume;
    d.boxTuning = s.boxTuning;
    d.rearVolume = s.rearVolume;
    d.frontVolume = s.frontVolume;
    d.rearTuning = s.rearTuning;
    d.frontTuning = s.frontTuning;
    d.elemQms = s.elemQms;
    d.elemQes = s.elemQes;
    d.boxType = s.boxType;
    d.elemCount = s.elemCount;
    d.isobaric = s.isobaric;
    d.elemRe = s.elemRe;
    d.seriesRes = s.seriesRes;
    d.useQmsQes = s.useQmsQes;
    d.elemSd = s.elemSd;
    d.elemXmax = s.elemXmax;
    d.elemPe = s.elemPe;
    d.elemLe = s.elemLe;
    d.calcDirect = s.calcDirect;
    d.boxFilePath = s.boxFilePath;
    d.elemFilePath = s.elemFilePath;
    applyPortBlock(d, s.ports);
    // Runs after both tunings are copied, so the ordering sees the pair read from the file.
    keepBandpassTuningsInOrder(d);
}

SettingsRead readSettings(const std::string& path, Design& d) {
    SettingsRead outcome;
    const auto text = readTextFile(path);
    if (!text) {
        outcome.error = text.error();
    } else if (auto record = parseSettings(text.value().text, text.value().end)) {
        applySettingsRecord(d, record.value());
        outcome.source = SettingsSource::File;
    } else {
        outcome.error = record.error();
    }
    // The factory design is applied only after a failure; a parse failure left the design
    // untouched, so the factory design replaces the values of the start.
    if (outcome.source == SettingsSource::Factory) {
        applyFactoryDesign(d);
    }
    d.calcDirect = kTrue;  // the hidden option "Beräkna direkt" is ticked at every start
    return outcome;
}

std::vector<std::string> settingsLines(const Design& d) {
    // Short helpers: floats in the file's number format, ints as plain decimal.
    const auto n = [](float v) { return fileNumber(v); };
    const auto i = [](int v) { return std::to_string(v); };
    std::vector<std::string> lines = {
        quotedValue(d.elemModel),
        n(d.elemFs),
        n(d.elemVas),
        n(d.elemQts),
        n(d.boxVolume),
        n(d.boxTuning),
        n(d.rearVolume),
        n(d.frontVolume),
        n(d.rearTuning),
        n(d.frontTuning),
        n(d.elemQms),
        n(d.elemQes),
        i(d.boxType),
        i(d.elemCount),
        i(d.isobaric),
        n(d.elemRe),
        n(d.seriesRes),
        i(d.useQmsQes),
        n(d.elemSd),
        i(d.calcDirect),
        quotedPathValue(d.boxFilePath),
        quotedPathValue(d.elemFilePath),
    };
    // The port block and the trailing element numbers come after the 22 lines, as parseSettings
    // reads them.
    const std::vector<std::string> ports = portBlockLines(d);
    lines.insert(lines.end(), ports.begin(), ports.end());
    const std::vector<std::string> driver = trailingNumberLines({d.elemXmax, d.elemPe, d.elemLe});
    lines.insert(lines.end(), driver.begin(), driver.end());
    return lines;
}

SaveResult writeSettings(const std::string& path, const Design& d) {
    return writeTextFile(path, settingsLines(d));
}

std::string defaultCalcPath() {
#ifdef _WIN32
    return "c:\\windows";
#else
    return "/usr/bin";
#endif
}

std::string readCalcPath(const std::string& path) {
    const auto text = readTextFile(path);
    if (!text) {
        (void)writeCalcPath(path, defaultCalcPath());
        return defaultCalcPath();
    }
    ValueReader reader(text.value().text, text.value().end);
    // The first value is read as text, the same way writeCalcPath's quoted value is written.
    const auto first = reader.readText();
    if (!first) {
        (void)writeCalcPath(path, defaultCalcPath());
        return defaultCalcPath();
    }
    // An empty stored folder gives the default but, unlike a missing file, is not rewritten.
    return first.value().empty() ? defaultCalcPath() : first.value();
}

SaveResult writeCalcPath(const std::string& path, const std::string& calcPath) {
    return writeTextFile(path, {quotedPathValue(calcPath)});
}

std::optional<std::string> readElementFolder(const std::string& path) {
    const auto text = readTextFile(path);
    if (!text) {
        return std::nullopt;
    }
    ValueReader reader(text.value().text, text.value().end);
    // The whole first line is taken, not a quoted value, so a folder with commas or quotes comes
    // back unchanged.
    const auto line = reader.readLine();
    if (!line || line.value().empty()) {
        return std::nullopt;
    }
    return line.value();
}

SaveResult writeElementFolder(const std::string& path, const std::string& folder) {
    // A folder the file cannot hold on one line exactly is written as an empty line, which
    // readElementFolder reads back as nothing.
    const bool faithful = !lineTextRefusal("", folder);
    return writeTextFile(path, {faithful ? folder : std::string()});
}

}  // namespace kavelo
