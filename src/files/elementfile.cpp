#include "files/elementfile.h"

#include <cmath>
#include <limits>
#include <optional>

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
    if (in.failed()) {
        return Read::failed(*in.error());
    }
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
    return {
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
}

SaveResult writeElementFile(const std::string& path, const ElementRecord& record) {
    return writeTextFile(path, elementFileLines(record));
}

ElementApplied applyElementToDesign(Design& d, const ElementRecord& e) {
    d.elemModel = e.model;
    d.elemFs = e.fs;
    d.elemVas = e.vas;
    d.elemQts = e.qts;
    d.elemQtsFile = e.qts;
    d.elemQms = e.qms;
    d.elemQes = e.qes;
    d.elemRe = e.re;
    d.useQmsQes = e.useQmsQes;
    d.elemSd = e.sd;

    // The Qts corrected for the series resistance. With Qms and Qes in use it
    // is computed from them, and keeps its former value when one is missing.
    const double re = e.re;
    const double factor = re > 0 ? (re + d.seriesRes) / re : 1.0;
    std::optional<double> corrected;
    if (e.useQmsQes == kTrue) {
        if (e.qms > 0 && e.qes > 0 && e.re > 0) {
            const double qms = e.qms;
            const double qes = e.qes;
            corrected = roundToPattern(qms * qes / (qms + qes) * factor, "#.##");
        }
    } else if (e.useQmsQes == kFalse) {
        corrected = e.re > 0 ? roundToPattern(e.qts * factor, "#.##") : e.qts;
    }
    // A value beyond a single's range (absurd file values) is not stored.
    if (corrected && std::fabs(*corrected) <= std::numeric_limits<float>::max()) {
        d.elemQtsCorr = static_cast<float>(*corrected);
    }

    ElementApplied applied;
    applied.diagramTitle = diagramTitle(d);
    applied.showCurrent = d.boxVolume > 0 && d.boxTuning > 0;
    return applied;
}

}  // namespace kavelo
