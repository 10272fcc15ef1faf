#include "files/filevalues.h"

#include "core/numbertext.h"
#include "core/textfile.h"

namespace kavelo {

std::string quotedValue(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string numberOrTextValue(const NumberOrText& value) {
    if (value.isNumber()) {
        return fileNumber(value.numberValue());
    }
    if (value.isText()) {
        return quotedValue(value.textValue());
    }
    return "";
}

std::optional<std::string> numberOrTextRefusal(std::string_view what, const NumberOrText& value) {
    if (!value.isText()) {
        return std::nullopt;
    }
    return quotedTextRefusal(what, value.textValue());
}

}  // namespace kavelo
