#pragma once
// Whether a file is one of the program's design files: a box file or an
// element file, told apart from anything else by its first value, as the
// readers and the file manager's file types do.

#include <string>
#include <string_view>

namespace kavelo {

/// True when the program text (see decodeFileText) starts with the marker of
/// a box file or of an element file, whatever follows it: a damaged design
/// file is still a design file.
bool textReadsAsDesignFile(std::string_view text);

/// True when the file at `path` reads as a box file or an element file. A
/// file that cannot be read (missing, a folder, a FIFO) is none.
bool readsAsDesignFile(const std::string& path);

}  // namespace kavelo
