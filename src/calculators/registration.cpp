/*
 * Registers three calculator windows, each created anew for every opening, with a name and a
 * callback run on a fresh window.
 */
#include "calculators/registration.h"

#include "calculators/conversionwindow.h"
#include "calculators/roomwindow.h"
#include "calculators/smallcalculatorswindow.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerCalculatorWindows(WindowRegistry& registry) {
    // The screenshots show each window with a result of its first values.
    registry.add({WindowId::RoomResonances,
                  makeWindow<RoomWindow>,
                  WindowLifetime::PerOpening,
                  QStringLiteral("room"),
                  {},
                  [](QWidget& w) { static_cast<RoomWindow&>(w).showFrequencies(); }});
    registry.add({WindowId::SmallCalculators,
                  makeWindow<SmallCalculatorsWindow>,
                  WindowLifetime::PerOpening,
                  QStringLiteral("calculators"),
                  {},
                  [](QWidget& w) {
                      // The small-calculators window opens on its coil calculator.
                      static_cast<SmallCalculatorsWindow&>(w).showCalculator(
                          SmallCalculatorsWindow::Coil);
                  }});
    // Opened from the element editor's "Konvertera mått...".
    registry.add({WindowId::UnitConversion,
                  makeWindow<ConversionWindow>,
                  WindowLifetime::PerOpening,
                  QStringLiteral("conversion"),
                  {},
                  [](QWidget& w) {
                      // With stored_ starting at 50, this shows 50 litres converted into gallons,
                      // cubic inches and cubic feet.
                      static_cast<ConversionWindow&>(w).chooseVolumeUnit(VolumeUnit::Litres);
                  }});
}

}  // namespace kavelo
