#include "files/designfilekind.h"

#include "core/textfile.h"
#include "core/valuereader.h"
#include "files/boxfile.h"
#include "files/elementfile.h"

namespace kavelo {

bool textReadsAsDesignFile(std::string_view text) {
    // The first value as the readers take it: quoted or not, blanks skipped.
    ValueReader reader(text);
    const auto marker = reader.readText();
    return marker && (marker.value() == kBoxFileMarker || marker.value() == kElementFileMarker);
}

bool readsAsDesignFile(const std::string& path) {
    const auto file = readTextFile(path);
    return file && textReadsAsDesignFile(file.value().text);
}

}  // namespace kavelo
