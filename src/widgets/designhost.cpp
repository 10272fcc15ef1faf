#include "widgets/designhost.h"

namespace kavelo {

void DesignHost::recalculate() {
    if (recalculator_) {
        // A copy: the recalculation may replace the recalculator.
        const auto recalculator = recalculator_;
        recalculator();
    }
}

void DesignHost::setRecalculator(std::function<void()> recalculator) {
    recalculator_ = std::move(recalculator);
}

void DesignHost::publishRecalculation(const ResponseResult& result) {
    emit recalculated(result);
}

void DesignHost::setPortCommandAvailable(bool available) {
    emit portCommandAvailabilityChanged(available);
}

void DesignHost::announceElementLoaded(const QString& model, const QString& elementDataTitle) {
    emit elementLoaded(model);
    emit elementDataTitleChanged(elementDataTitle);
}

void DesignHost::announceElementDataTitle(const QString& title) {
    emit elementDataTitleChanged(title);
}

void DesignHost::refreshDiagramTitle() {
    emit diagramTitleRefreshRequested();
}

}  // namespace kavelo
