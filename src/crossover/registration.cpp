/*
 * Registers the crossover dialog under WindowId::Crossover. It gives a CrossoverWindow factory, a
 * per-opening lifetime and the key "crossover".
 */
#include "crossover/registration.h"

#include "crossover/crossoverwindow.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerCrossoverWindows(WindowRegistry& registry) {
    registry.add({WindowId::Crossover, makeWindow<CrossoverWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("crossover")});
}

}  // namespace kavelo
