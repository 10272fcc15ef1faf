#pragma once
// What the printed page shows besides the diagram: one column for the current
// design and one for the saved design, each a general block and the box block
// that fits its box type, and the user's free text. Pure text building, shared
// by the print preview, the printer and kavelo-cli's PDF.

#include <optional>
#include <string>
#include <vector>

#include "core/designstate.h"

namespace kavelo {

/// The values one design's column shows, read from the current design or
/// from the saved curve: the printed page and the saved-curve window read
/// them alike.
struct DesignValues {
    bool saved = false;  // read from the saved curve
    std::string model;
    float fs = 0, vas = 0, qts = 0;  // Hz, litres
    int boxType = 0;
    int elemCount = 0;
    Flag isobaric = kFalse;
    double boxVolume = 0;                   // litres, as built (a saved closed box undone)
    float closedQtc = 0;                    // closed box
    std::string port;                       // bass reflex port line "1 st 10 x 12,3 cm"
    float tuning = 0;                       // Hz
    float rearVolume = 0, frontVolume = 0;  // litres
    std::string rearPort, frontPort;        // port lines
    float rearTuning = 0, frontTuning = 0;  // Hz
};

/// The current design's values.
DesignValues currentDesignValues(const Design& d);
/// The saved curve's values.
DesignValues savedDesignValues(const Design& d);

/// One line of a block: caption and value text ("Lådvolym:", "50 liter").
struct PrintRow {
    std::string name;   // the value control's name on the page (`boxvolym`)
    std::string label;  // "Lådvolym:"
    std::string value;  // "50 liter"
};

/// Which box block a column shows.
enum class PrintBoxBlock { ClosedOrBassReflex, Bandpass };

/// One design's column: general block under its heading, then its box block.
struct PrintColumn {
    std::string heading;  // "Konstruktionsdata" or "Konstruktionsdata - sparad"
    std::vector<PrintRow> general;
    PrintBoxBlock boxBlock = PrintBoxBlock::ClosedOrBassReflex;
    std::vector<PrintRow> box;
};

/// The page's texts. A column that was not chosen is absent; the current
/// design always stands on the left and the saved one on the right.
struct PrintPageContent {
    std::optional<PrintColumn> current;
    std::optional<PrintColumn> saved;
    std::string freeText;  // lines separated by "\n"
};

/// The two choices of the print window.
struct PrintChoice {
    bool current = true;
    bool saved = false;
};

/// The message when neither design is chosen.
inline constexpr const char* kNothingToPrintMessage =
    "Du måste välja en konstruktion att skriva ut!";

/// The current design's column.
PrintColumn currentPrintColumn(const Design& d);
/// The saved design's column, from the saved-curve values.
PrintColumn savedPrintColumn(const Design& d);

/// The page for the chosen columns; nothing when neither is chosen (the
/// caller shows kNothingToPrintMessage). Line breaks of the free text
/// (CR LF, CR or LF) become "\n".
std::optional<PrintPageContent> printPageContent(const Design& d, PrintChoice choice,
                                                 std::string_view freeText);

/// The volume of a saved closed box as built: the saved value is kept 1.2
/// times larger for the curve, so × 0.83335; other types as saved. Litres.
double savedBoxVolumeAsBuilt(const Design& d);

/// "Sluten", "Basreflex", "Bandpass typ 1", "Bandpass typ 2"; empty for
/// other values.
std::string printedBoxTypeName(int boxType);

}  // namespace kavelo
