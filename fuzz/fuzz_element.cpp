// Element files: any bytes read without harm; a file that reads and can be
// written again reads back as the same record.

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
    if (!elementRefusal(read.value)) {
        const auto again = parseElementFile(fuzz::asReadBack(elementFileLines(read.value)));
        fuzz::require(again.ok() && again.value == read.value, "element record does not come back");
    }
    return 0;
}
