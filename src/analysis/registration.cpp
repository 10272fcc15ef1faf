/*
 * Adds the analysis window to the window registry, built through makeWindow and kept alive once
 * created.
 */
#include "analysis/registration.h"

#include "analysis/analysiswindow.h"
#include "widgets/windowregistry.h"

namespace kavelo {

void registerAnalysisWindows(WindowRegistry& registry) {
    registry.add({WindowId::Analysis, makeWindow<AnalysisWindow>, WindowLifetime::KeptAlive,
                  QStringLiteral("analysis")});
}

}  // namespace kavelo
