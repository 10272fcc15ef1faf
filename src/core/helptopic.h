#pragma once
// The help window's topics, by the number the design keeps in helpTopic and
// the help texts are numbered by.

#include <cstdint>

namespace kavelo {

enum class HelpTopic : std::int16_t {
    StartMenu = 0,          // "Huvudfönstret" (the start menu)
    UsingTheProgram = 1,    // "Hur du använder programmet"
    Introduction = 2,       // "Inledning"
    MainWindow = 3,         // "Lådberäkningsfönstret"
    BoxFiles = 4,           // "Spara/Hämta låda"
    Printing = 5,           // "Skriv ut"
    Elements = 6,           // "Hämta/Sök element"
    QValue = 7,             // "Q-värde"
    BoxParameters = 8,      // "Lådparametrar"
    PortTube = 9,           // "Basreflexrör"
    BoxSuggestion = 10,     // "Lådförslag"
    ElementEditor = 11,     // "Skapa element"
    UnitConversion = 12,    // "Konvertera mått"
    NewFolder = 13,         // "Skapa ny katalog"
    RoomResonances = 14,    // "Rumsresonanser"
    SmallCalculators = 15,  // "Smått & gott"
    Crossover = 16,         // "Delningsfilter"
    BoxDimensions = 17,     // "Lådmått"
    ToleranceBand = 18,     // "Toleransband"
};

/// The number helpTopic holds for a topic.
constexpr std::int16_t helpTopicNumber(HelpTopic topic) {
    return static_cast<std::int16_t>(topic);
}

}  // namespace kavelo
