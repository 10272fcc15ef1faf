#pragma once
// What every fuzz target checks besides "no crash, no sanitizer report".

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kavelo::fuzz {

/// Stops the run when a property does not hold, so libFuzzer keeps the input.
inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

/// Lines as a file holds them, decoded back to program text. Stops the run
/// when the writer would refuse them: whatever a reader accepts must be
/// writable.
std::string asReadBack(const std::vector<std::string>& lines);

}  // namespace kavelo::fuzz

#include "core/textfile.h"

inline std::string kavelo::fuzz::asReadBack(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        require(!lineTextRefusal("", line), "a written line holds what the file cannot");
    }
    const auto bytes = utf8ToCp1252(joinCrLf(lines));
    require(bytes.has_value(), "written text does not fit Windows-1252");
    return decodeFileText(*bytes);
}
