#pragma once
// Every window of the program, by what it shows. A window is opened by its id
// through Services::openWindow; it exists in this version when its subsystem
// has registered it (see windowregistry.h). A new window adds its id here.

#include "core/designstate.h"

namespace kavelo {

enum class WindowId {
    // Design core
    Main,      // the main design window "Kavelo - ..."
    Settings,  // "Inställningar"
    // Box design tools
    Box,          // "Lådparametrar"
    Suggestion,   // "Lådförslag"
    Port,         // the bass reflex port window
    TwoPort,      // the bandpass boxes' two-port window
    ElementData,  // "Visa parametrar" / "Elementdata"
    QCorrection,  // "Q-värde"
    // Element library, box files and output
    ElementEditor,  // "Skapa element" / "Hämta element..."
    ElementPicker,  // "Sök element"
    BoxFileOpen,    // the box file window as "Hämta låda"
    BoxFileSave,    // the box file window as "Spara låda"
    Print,          // "Skriv ut"
    PrintPreview,   // "Förhandsgranska": the page of the curves the main window shows
    SavedCurve,     // the saved curve's parameters
    ToleranceBand,  // "Toleransband"
    // Box dimensions, the octagonal box among its kinds
    BoxDimensions,  // "Lådmått"
    // Analysis curves
    Analysis,  // "Analys"
    // Crossover filters
    Crossover,  // "Delningsfilter"
    // Small calculators
    RoomResonances,    // "Rumsresonanser"
    SmallCalculators,  // "Smått & gott"
    UnitConversion,    // "Konvertera mått"
    // Shell
    About,  // "Om programmet"
    Help,   // "Hjälp", at the design's helpTopic
    Tips,   // "Tips"
};

/// The port window of a box type: the single-port window for a bass reflex
/// box, the two-port window for the bandpass boxes (a closed box has none,
/// and gets the single-port window's id, which its callers do not open).
constexpr WindowId portWindowOf(int boxType) {
    return boxType == kBandpass1Box || boxType == kBandpass2Box ? WindowId::TwoPort
                                                                : WindowId::Port;
}

}  // namespace kavelo
