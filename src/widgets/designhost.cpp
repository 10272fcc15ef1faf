/*
 * Carries out DesignHost's calls: each announce method emits its signals in a fixed order,
 * recalculate runs whatever recalculator is installed, and followDesign hooks a window's refresh
 * to designChanged.
 */
#include "widgets/designhost.h"

#include <QWidget>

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
    // recalculated goes out before designChanged, so the result is already sent when windows
    // following designChanged refresh.
    emit recalculated(result);
    emit designChanged();
}

void DesignHost::announceDesignChanged() {
    emit designChanged();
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

void followDesign(QWidget& window, DesignHost& host, std::function<void()> refresh) {
    // The window is the connection's context, so Qt drops the connection when the window is
    // destroyed. The lambda keeps a reference to the window and its own moved copy of refresh.
    QObject::connect(&host, &DesignHost::designChanged, &window,
                     [&window, refresh = std::move(refresh)] {
                         if (!window.isVisible()) {
                             refresh();
                         }
                     });
}

}  // namespace kavelo
