// Element files: any bytes read without harm; a file that reads can always
// be written again, and what was written reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/designstate.h"
#include "core/textfile.h"
#include "files/elementfile.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kavelo;
    const std::string text =
        decodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = parseElementFile(text);
    if (!read.ok()) {
        return 0;
    }
    Design d;
    applyElementToDesign(d, read.value);
    const auto lines = elementFileLines(read.value);
    const auto again = parseElementFile(fuzz::asReadBack(lines));
    fuzz::require(again.ok() && elementFileLines(again.value) == lines,
                  "element file does not come back");
    fuzz::require(!isStorableQuoted(read.value.model) || again.value == read.value,
                  "element record does not come back");
    return 0;
}
