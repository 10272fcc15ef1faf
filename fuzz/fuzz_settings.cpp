// The settings file: any bytes read without harm; a file that reads can
// always be written again, and what was written reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/designstate.h"
#include "core/textfile.h"
#include "files/settingsfile.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kavelo;
    const std::string text =
        decodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = parseSettings(text);
    if (!read.ok()) {
        return 0;
    }
    Design d;
    applyCreationValues(d);
    applySettingsRecord(d, read.value());
    const auto lines = settingsLines(d);
    const auto again = parseSettings(fuzz::asReadBack(lines));
    fuzz::require(again.ok(), "written settings do not read");
    Design back;
    applyCreationValues(back);
    applySettingsRecord(back, again.value());
    fuzz::require(settingsLines(back) == lines, "settings do not come back");
    return 0;
}
