#include "construction/registration.h"

#include "construction/boxdimensionswindow.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerConstructionWindows(WindowRegistry& registry) {
    // The octagon is one of the window's kinds, not a window of its own.
    registry.add({WindowId::BoxDimensions, makeWindow<BoxDimensionsWindow>,
                  WindowLifetime::PerOpening, QStringLiteral("dimensions")});
}

}  // namespace kavelo
