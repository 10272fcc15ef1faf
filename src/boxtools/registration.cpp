#include "boxtools/registration.h"

#include "boxtools/boxwindow.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerBoxToolWindows(WindowRegistry& registry) {
    registry.add(
        {WindowId::Box, makeWindow<BoxWindow>, WindowLifetime::KeptAlive, QStringLiteral("box")});
}

}  // namespace kavelo
