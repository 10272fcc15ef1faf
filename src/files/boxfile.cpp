/*
 * Reads, applies and writes the box file, and builds the plain-text design report. parseBoxFile
 * checks the marker and then reads the fields in a fixed order into BoxFileContents. applyBoxFile
 * copies them into the Design and returns the type list index and diagram title, and readBoxFile
 * chains reading, parsing and applying. boxFileLines writes the same order back, so the two must
 * change together: types with a single volume use two slots plus two blank ones, and the others
 * use four. designTextLines assembles the report from the design, a summary split at CRLF, and the
 * given date.
 */
#include "files/boxfile.h"

#include <cstdio>

#include "core/graph.h"
#include "core/numbertext.h"
#include "core/tuningorder.h"
#include "core/valuereader.h"
#include "files/filevalues.h"

namespace kavelo {

ReadResult<BoxFileContents> parseBoxFile(std::string_view text, TextEnd end) {
    using Read = ReadResult<BoxFileContents>;
    ValueReader reader(text, end);
    // The first value must read as text equal to kBoxFileMarker. A read error is reported as a
    // failure; any other text is reported as a wrong marker.
    const auto marker = reader.readText();
    if (!marker) {
        return Read::failed(marker.error());
    }
    if (marker.value() != kBoxFileMarker) {
        return Read::wrongMarker();
    }
    // Reads are not checked one by one; failed() is checked once after all of them.
    FieldReader in(reader);
    BoxFileContents b;
    in.integer(b.boxType);
    in.text(b.elemModel);
    in.number(b.elemFs);
    in.number(b.elemVas);
    in.number(b.elemQts);
    // Which fields fill the four volume slots depends on the type. Single-volume types skip the
    // last two, which boxFileLines writes as blank lines.
    if (storesBoxVolume(b.boxType)) {
        in.number(b.boxVolume);
        in.number(b.boxTuning);
        in.skip();
        in.skip();
    } else {
        in.number(b.rearVolume);
        in.number(b.frontVolume);
        in.number(b.rearTuning);
        in.number(b.frontTuning);
    }
    in.number(b.elemQms);
    in.number(b.elemQes);
    in.integer(b.elemCount);
    in.integer(b.isobaric);
    in.number(b.elemRe);
    in.number(b.seriesRes);
    in.integer(b.useQmsQes);

    // Lines 18 on are optional: each is read while the file holds more.
    readPortBlock(in, b.boxType, b.ports);
    // Sd, Xmax, Pe and Le are read only as far as the file goes. Missing ones keep the values b
    // was constructed with.
    in.trailingNumbers({&b.elemSd, &b.elemXmax, &b.elemPe, &b.elemLe});

    if (in.failed()) {
        return Read::failed(*in.error());
    }
    return Read::done(std::move(b));
}

BoxApplied applyBoxFile(Design& d, const BoxFileContents& b) {
    d.boxType = b.boxType;
    // Another element's cone area would be foreign to this box: a file
    // without Sd leaves another model without one.
    if (b.elemModel != d.elemModel) {
        d.elemSd = 0;
    }
    d.elemModel = b.elemModel;
    d.elemFs = b.elemFs;
    d.elemVas = b.elemVas;
    d.elemQts = b.elemQts;
    d.elemQtsFile = b.elemQts;
    // Only the volumes this type stores are overwritten; the design's other volumes stay as they
    // were.
    if (storesBoxVolume(b.boxType)) {
        d.boxVolume = b.boxVolume;
        d.boxTuning = b.boxTuning;
    } else {
        d.rearVolume = b.rearVolume;
        d.frontVolume = b.frontVolume;
        d.rearTuning = b.rearTuning;
        d.frontTuning = b.frontTuning;
    }
    d.elemQms = b.elemQms;
    d.elemQes = b.elemQes;
    d.elemCount = b.elemCount;
    d.isobaric = b.isobaric;
    d.elemRe = b.elemRe;
    d.seriesRes = b.seriesRes;
    d.useQmsQes = b.useQmsQes;
    applyPortBlock(d, b.ports);
    // Sd of 0 counts as absent. With the same model the design keeps its Sd; with a new model it
    // stays 0 from above.
    if (b.elemSd != 0) {
        d.elemSd = b.elemSd;
    }
    d.elemXmax = b.elemXmax;
    d.elemPe = b.elemPe;
    d.elemLe = b.elemLe;
    // Runs after every tuning has been copied.
    keepBandpassTuningsInOrder(d);

    BoxApplied applied;
    // A type outside the closed to bandpass-2 range shows as bass reflex in the type list.
    applied.typeListIndex = (b.boxType >= kClosedBox && b.boxType <= kBandpass2Box)
                                ? int{b.boxType}
                                : int{kBassReflexBox};
    applied.diagramTitle = diagramTitle(d);
    return applied;
}

ReadResult<BoxApplied> readBoxFile(const std::string& path, Design& d) {
    using Read = ReadResult<BoxApplied>;
    // A read failure, a wrong marker or a parse error each return without touching the design.
    // Only a successful parse changes it.
    const auto text = readTextFile(path);
    if (!text) {
        return Read::failed(text.error());
    }
    const auto contents = parseBoxFile(text.value().text, text.value().end);
    switch (contents.status) {
        case ReadStatus::Done:
            return Read::done(applyBoxFile(d, contents.value));
        case ReadStatus::WrongMarker:
            return Read::wrongMarker();
        case ReadStatus::Failed:
            break;
    }
    return Read::failed(contents.error);
}

std::vector<std::string> boxFileLines(const Design& d) {
    // n writes floats through fileNumber, and i writes integers in decimal.
    const auto n = [](float v) { return fileNumber(v); };
    const auto i = [](int v) { return std::to_string(v); };
    std::vector<std::string> lines = {
        quotedValue(kBoxFileMarker),
        i(d.boxType),
        quotedValue(d.elemModel),
        n(d.elemFs),
        n(d.elemVas),
        n(d.elemQts),
    };
    if (storesBoxVolume(d.boxType)) {
        // The two blank lines fill the slots that parseBoxFile skips for this type.
        lines.insert(lines.end(), {n(d.boxVolume), n(d.boxTuning), "", ""});
    } else {
        lines.insert(lines.end(),
                     {n(d.rearVolume), n(d.frontVolume), n(d.rearTuning), n(d.frontTuning)});
    }
    lines.insert(lines.end(), {n(d.elemQms), n(d.elemQes), i(d.elemCount), i(d.isobaric),
                               n(d.elemRe), n(d.seriesRes), i(d.useQmsQes)});
    const std::vector<std::string> ports = portBlockLines(d);
    lines.insert(lines.end(), ports.begin(), ports.end());
    // These trailing lines are the ones parseBoxFile reads back with trailingNumbers.
    const auto more = trailingNumberLines({d.elemSd, d.elemXmax, d.elemPe, d.elemLe});
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

SaveResult writeBoxFile(const Design& d, const std::string& path) {
    return writeTextFile(path, boxFileLines(d));
}

SaveResult writeBoxFile(const Design& d) {
    return writeBoxFile(d, d.boxFilePath);
}

namespace {

std::string dateText(std::chrono::year_month_day day) {
    char buf[16];
    // The modulo caps the year at four digits and the month and day at two. The ten characters
    // plus the terminator then fit the 16-byte buffer.
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(day.year()) % 10000,
                  static_cast<unsigned>(day.month()) % 100, static_cast<unsigned>(day.day()) % 100);
    return buf;
}

/// "Sluten låda", "Basreflexlåda", …; empty for another type.
std::string reportTypeName(int boxType) {
    switch (boxType) {
        case kClosedBox:
            return "Sluten låda";
        case kBassReflexBox:
            return "Basreflexlåda";
        case kBandpass1Box:
            return "Bandpasslåda typ 1";
        case kBandpass2Box:
            return "Bandpasslåda typ 2";
        default:
            return "";
    }
}

}  // namespace

std::vector<std::string> designTextLines(const Design& d, std::string_view summary,
                                         std::chrono::year_month_day today) {
    const auto t = [](float v) { return plainText(v); };
    // The model text passes through storableLineText before use in the report.
    const std::string model = storableLineText(d.elemModel);
    std::vector<std::string> lines = {"Högtalarlåda konstruerad med Kavelo 2.0", dateText(today),
                                      ""};
    // An unknown type gives an empty name and adds no line.
    if (const std::string name = reportTypeName(d.boxType); !name.empty()) {
        lines.push_back(name);
    }
    if (d.isobaric == kTrue) {
        lines.push_back("Isobarikkopplad");
    }
    // Example: elemCount 2 with isobaric set gives "2 par " + model + "-element.", and with it
    // unset "2 st ".
    lines.push_back(std::to_string(d.elemCount) + (isSet(d.isobaric) ? " par " : " st ") + model +
                    "-element.");
    // Closed and bass-reflex boxes list volume and tuning. Bandpass type 1 lists only the front
    // tuning and type 2 both tunings; other types list no volumes.
    switch (d.boxType) {
        case kClosedBox:
        case kBassReflexBox:
            lines.push_back("Volym:          " + t(d.boxVolume) + " liter");
            lines.push_back("Avstämning:     " + t(d.boxTuning) + "Hz");
            break;
        case kBandpass1Box:
        case kBandpass2Box:
            lines.push_back("Bakre kammare:  " + t(d.rearVolume) + "liter");
            lines.push_back("Främre kammare: " + t(d.frontVolume) + "liter");
            if (d.boxType == kBandpass1Box) {
                lines.push_back("Avstämning:     " + t(d.frontTuning) + " Hz.");
            } else {
                lines.push_back("Låg avstämning: " + t(d.rearTuning) + " Hz.");
                lines.push_back("Hög avstämning: " + t(d.frontTuning) + " Hz.");
            }
            break;
        default:
            break;
    }
    lines.push_back("Serieresistans: " + t(d.seriesRes) + " ohm");
    // The summary's lines, each a line of the report.
    std::string_view rest = summary;
    // Splits the summary at each CRLF, and the text after the last one is a line too. An empty
    // summary therefore adds one empty line, and a trailing CRLF ends with an empty line.
    while (true) {
        const std::size_t end = rest.find("\r\n");
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // Adding 2 skips the CR LF pair.
        rest.remove_prefix(end + 2);
    }
    lines.insert(lines.end(), {
                                  "",
                                  "Elememtegenskaper:",
                                  "Namn: " + model,
                                  "Fs:   " + t(d.elemFs) + " Hz",
                                  "Vas:  " + t(d.elemVas) + " liter",
                                  "Qts:  " + t(d.elemQts),
                                  "Qms:  " + t(d.elemQms),
                                  "Qes:  " + t(d.elemQes),
                                  "Re:   " + t(d.elemRe) + " ohm",
                                  "",
                              });
    return lines;
}

SaveResult exportDesignText(const std::string& path, const Design& d, std::string_view summary,
                            std::chrono::year_month_day today) {
    // Writes the report lines in order through writeTextFile.
    return writeTextFile(path, designTextLines(d, summary, today));
}

}  // namespace kavelo
