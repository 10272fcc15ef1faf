#pragma once
// The printed page on a printer as the print dialog left it: the window side
// of the page painter (Qt's printer support needs the widgets).

#include "core/canvas.h"
#include "core/textfile.h"
#include "files/printpage.h"

class QPrinter;

namespace kavelo {

/// Prints the page on a printer as the print dialog left it, on its paper. A
/// PDF file target is written whole through a temporary file, so a failure
/// leaves an earlier file as it was; a printer that does not take the page
/// gives the printer error.
SaveResult printPage(QPrinter& printer, const DisplayList& diagram,
                     const PrintPageContent& content);

}  // namespace kavelo
