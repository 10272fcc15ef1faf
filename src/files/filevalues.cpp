/*
 * Turns values into file lines and reads and applies the port block of design files. quotedValue
 * passes text through storableQuotedText before quoting it. trailingNumberLines writes a group of
 * numbers all or nothing. The port block is read and written per box type: up to four port slots,
 * then three end corrections. readPortBlock fills optionals that applyPortBlock copies into the
 * design only where a value was read.
 */
#include "files/filevalues.h"

#include "core/numbertext.h"
#include "core/textfile.h"

namespace kavelo {

std::string quotedValue(std::string_view text) {
    return "\"" + storableQuotedText(text) + "\"";
}

std::vector<std::string> trailingNumberLines(std::initializer_list<float> values) {
    std::vector<std::string> lines;
    bool any = false;
    for (const float v : values) {
        // One value that is not 0 keeps the whole group: {0, 80, 0} gives three lines, {0, 0, 0}
        // gives none.
        any = any || v != 0;
        lines.push_back(fileNumber(v));
    }
    return any ? lines : std::vector<std::string>{};
}

std::string quotedPathValue(std::string_view path) {
    // A path the file cannot hold is written as an empty quoted value rather than as an altered
    // path.
    return isStorableQuoted(path) ? quotedValue(path) : quotedValue("");
}

std::string numberOrTextValue(const NumberOrText& value) {
    if (value.isNumber()) {
        return fileNumber(value.numberValue());
    }
    if (value.isText()) {
        return quotedValue(value.textValue());
    }
    // A value that is neither number nor text becomes an empty line.
    return "";
}

void readPortBlock(FieldReader& in, int boxType, PortBlock& out) {
    // Each listed box type consumes four slots, skipping the ones it does not use; any other type
    // has no slots, and the end corrections come next. This mirrors portBlockLines.
    switch (boxType) {
        case kClosedBox:
            for (int i = 0; i < 4; ++i) {
                in.optionalSkip();
            }
            break;
        case kBassReflexBox:
            in.optionalInteger(out.portCount);
            in.optionalNumber(out.portDiameter);
            in.optionalSkip();
            in.optionalSkip();
            break;
        case kBandpass1Box:
            in.optionalNumberOrText(out.frontPortCount);
            in.optionalNumberOrText(out.frontPortDiameter);
            in.optionalSkip();
            in.optionalSkip();
            break;
        case kBandpass2Box:
            in.optionalNumberOrText(out.frontPortCount);
            in.optionalNumberOrText(out.frontPortDiameter);
            in.optionalNumberOrText(out.rearPortCount);
            in.optionalNumberOrText(out.rearPortDiameter);
            break;
        default:
            break;  // no port block: the end corrections follow
    }
    in.optionalNumber(out.portEndCorr);
    in.optionalNumber(out.frontPortEndCorr);
    in.optionalNumber(out.rearPortEndCorr);
}

void applyPortBlock(Design& d, const PortBlock& block) {
    auto set = [](auto& field, const auto& value) {
        // Only values that were read overwrite the design; absent ones leave its fields as they
        // were.
        if (value) {
            field = *value;
        }
    };
    set(d.portCount, block.portCount);
    set(d.portDiameter, block.portDiameter);
    set(d.frontPortCount, block.frontPortCount);
    set(d.frontPortDiameter, block.frontPortDiameter);
    set(d.rearPortCount, block.rearPortCount);
    set(d.rearPortDiameter, block.rearPortDiameter);
    set(d.portEndCorr, block.portEndCorr);
    set(d.frontPortEndCorr, block.frontPortEndCorr);
    set(d.rearPortEndCorr, block.rearPortEndCorr);
}

std::vector<std::string> portBlockLines(const Design& d) {
    const auto n = [](float v) { return fileNumber(v); };
    std::vector<std::string> lines;
    switch (d.boxType) {
        case kClosedBox:
            // A closed box writes four empty slots, matching the four skips on reading.
            lines = {"", "", "", ""};
            break;
        case kBassReflexBox:
            lines = {std::to_string(d.portCount), n(d.portDiameter), "", ""};
            break;
        case kBandpass1Box:
            lines = {numberOrTextValue(d.frontPortCount), numberOrTextValue(d.frontPortDiameter),
                     "", ""};
            break;
        case kBandpass2Box:
            lines = {numberOrTextValue(d.frontPortCount), numberOrTextValue(d.frontPortDiameter),
                     numberOrTextValue(d.rearPortCount), numberOrTextValue(d.rearPortDiameter)};
            break;
        // Other box types write no slots, matching the reader's default case.
        default:
            break;
    }
    // The three end corrections follow for every box type, in the order readPortBlock reads them.
    lines.insert(lines.end(), {n(d.portEndCorr), n(d.frontPortEndCorr), n(d.rearPortEndCorr)});
    return lines;
}

}  // namespace kavelo
