/*
 * Reads, writes and applies element files. parseElementFile checks the marker first, then reads
 * the model, six numbers, the flag, Sd, an optional size and the trailing Xmax, Pe and Le through
 * one FieldReader. elementFileLines writes the same fields in the same order. applyElementToDesign
 * copies a record into the design and derives the corrected Qts from the design's new values.
 */
#include "files/elementfile.h"

#include <optional>

#include "core/elementfigures.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "core/valuereader.h"
#include "files/filevalues.h"

namespace kavelo {

ReadResult<ElementRecord> parseElementFile(std::string_view text, TextEnd end) {
    using Read = ReadResult<ElementRecord>;
    ValueReader reader(text, end);
    const auto marker = reader.readText();
    if (!marker) {
        return Read::failed(marker.error());
    }
    // A first value that reads but differs is reported as a wrong marker, not as a failure; the
    // picker uses this to hide its preview without a message.
    if (marker.value() != kElementFileMarker) {
        return Read::wrongMarker();
    }
    FieldReader in(reader);
    ElementRecord e;
    in.text(e.model);
    in.number(e.fs);
    in.number(e.vas);
    in.number(e.qts);
    in.number(e.qms);
    in.number(e.qes);
    in.number(e.re);
    in.integer(e.useQmsQes);
    in.number(e.sd);
    std::optional<float> size;
    in.optionalNumber(size);
    in.trailingNumbers({&e.xmax, &e.pe, &e.le});
    // The reader's failure is checked once, after all fields, and its stored error is passed on.
    if (in.failed()) {
        return Read::failed(*in.error());
    }
    // Files without the size line get 0, which means "not given".
    e.sizeInch = size.value_or(0.0f);
    return Read::done(std::move(e));
}

ReadResult<ElementRecord> readElementFile(const std::string& path) {
    const auto text = readTextFile(path);
    if (!text) {
        return ReadResult<ElementRecord>::failed(text.error());
    }
    return parseElementFile(text.value().text, text.value().end);
}

std::vector<std::string> elementFileLines(const ElementRecord& e) {
    std::vector<std::string> lines = {
        quotedValue(kElementFileMarker),
        quotedValue(e.model),
        fileNumber(e.fs),
        fileNumber(e.vas),
        fileNumber(e.qts),
        fileNumber(e.qms),
        fileNumber(e.qes),
        fileNumber(e.re),
        std::to_string(e.useQmsQes),
        fileNumber(e.sd),
        fileNumber(e.sizeInch),
    };
    // These three lines are appended only when one of Xmax, Pe and Le is not 0; with all three 0
    // the file has eleven lines.
    const auto more = trailingNumberLines({e.xmax, e.pe, e.le});
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

SaveResult writeElementFile(const std::string& path, const ElementRecord& record) {
    return writeTextFile(path, elementFileLines(record));
}

ElementApplied applyElementToDesign(Design& d, const ElementRecord& e) {
    d.elemModel = e.model;
    d.elemFs = e.fs;
    d.elemVas = e.vas;
    d.elemQts = e.qts;
    // Both take the file's Qts; elemQtsCorr is derived separately below.
    d.elemQtsFile = e.qts;
    d.elemQms = e.qms;
    d.elemQes = e.qes;
    d.elemRe = e.re;
    d.useQmsQes = e.useQmsQes;
    d.elemSd = e.sd;
    d.elemXmax = e.xmax;
    d.elemPe = e.pe;
    d.elemLe = e.le;

    // The Qts corrected for the series resistance. With Qms and Qes in use it
    // keeps its former value when it cannot be computed (Qms, Qes or Re
    // missing); from the file's Qts it is that Qts uncorrected when Re is
    // missing.
    const Result<double> corrected = correctedQts(d);
    if (corrected) {
        d.elemQtsCorr = static_cast<float>(corrected.value());
    } else if (e.useQmsQes == kFalse && e.re <= 0) {
        d.elemQtsCorr = e.qts;
    }

    ElementApplied applied;
    applied.diagramTitle = diagramTitle(d);
    applied.showCurrent = d.boxVolume > 0 && d.boxTuning > 0;
    return applied;
}

}  // namespace kavelo
