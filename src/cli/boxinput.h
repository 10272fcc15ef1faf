#pragma once
// Box and element files read for kavelo-cli's commands, as the program reads
// them, and a box design computed as the main window draws it.

#include <optional>
#include <string>

#include "core/canvas.h"
#include "core/designstate.h"
#include "core/response.h"
#include "files/elementfile.h"

namespace kavelo::cli {

/// A box file read as the program reads it: into the design as the main
/// window holds it when it is created (port defaults, end corrections 0.732),
/// with the box loss Q the box window sets (7), and with the type its type
/// list then selects. Throws a Failure (exit 1).
Design loadBox(const std::string& path);

/// An element file; throws a Failure (exit 1).
ElementRecord loadElement(const std::string& path);

/// A design's curves computed as the main window draws them.
struct Computed {
    Design design;
    DisplayList list;
    ResponseResult result;
};

/// Opens the box file and draws it; with `savedPath`, the other design is
/// first opened, drawn and saved as the saved curve, as the program does it;
/// with `tolerance`, the tolerance band is drawn behind the current curve.
/// Throws a Failure when a file cannot be read, the drawing fails or a
/// design's curve cannot be computed (the message then names the file it
/// comes from when there are two).
Computed computeBox(const std::string& boxPath, const std::optional<std::string>& savedPath,
                    const std::optional<ToleranceSpreads>& tolerance = std::nullopt);

}  // namespace kavelo::cli
