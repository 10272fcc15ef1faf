/*
 * Registers the six box design tool windows, each with a factory, a lifetime and a key text; only
 * the suggestion window's entry also carries a check. The box, port and element-data windows are
 * kept alive between openings, while the suggestion, two-port and Q correction windows are built
 * for each opening.
 */
#include "boxtools/registration.h"

#include "boxtools/boxwindow.h"
#include "boxtools/elementdatawindow.h"
#include "boxtools/portwindow.h"
#include "boxtools/qcorrectionwindow.h"
#include "boxtools/suggestionwindow.h"
#include "boxtools/twoportwindow.h"
#include "core/boxsuggestion.h"
#include "widgets/messages.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowregistry.h"

namespace kavelo {

namespace {

/// "Lådförslag..." checks the element's Q first (the links do not).
bool suggestionAllowed(Services& services, QWidget* parent) {
    const Design& d = services.design();
    // A refusal carries its own text and title, which the warning shows; returning false marks the
    // opening as not allowed.
    if (const auto refusal = suggestionRefusal(d.boxType, d.elemQts)) {
        services.messages().warn(parent, withLineBreaks(refusal->text), qs(refusal->title));
        return false;
    }
    return true;
}

}  // namespace

void registerBoxToolWindows(WindowRegistry& registry) {
    registry.add(
        {WindowId::Box, makeWindow<BoxWindow>, WindowLifetime::KeptAlive, QStringLiteral("box")});
    registry.add({WindowId::Suggestion, makeWindow<SuggestionWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("suggestion"), suggestionAllowed});
    registry.add({WindowId::Port, makeWindow<PortWindow>, WindowLifetime::KeptAlive,
                  QStringLiteral("port")});
    registry.add({WindowId::TwoPort, makeWindow<TwoPortWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("twoport")});
    registry.add({WindowId::ElementData, makeWindow<ElementDataWindow>, WindowLifetime::KeptAlive,
                  QStringLiteral("elementdata")});
    registry.add({WindowId::QCorrection, makeWindow<QCorrectionWindow>, WindowLifetime::PerOpening,
                  QStringLiteral("qcorrection")});
}

}  // namespace kavelo
