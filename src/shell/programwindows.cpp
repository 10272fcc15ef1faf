#include "shell/programwindows.h"

#include "analysis/registration.h"
#include "boxtools/registration.h"
#include "calculators/registration.h"
#include "construction/registration.h"
#include "crossover/registration.h"
#include "files/registration.h"
#include "mainwindow/registration.h"

namespace kavelo {

void registerProgramWindows(WindowRegistry& registry) {
    // One line per subsystem; each registers its windows in its own folder.
    registerMainWindows(registry);
    registerBoxToolWindows(registry);
    registerCrossoverWindows(registry);
    registerConstructionWindows(registry);
    registerCalculatorWindows(registry);
    registerFileWindows(registry);
    registerAnalysisWindows(registry);
}

}  // namespace kavelo
