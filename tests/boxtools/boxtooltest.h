#pragma once
// What the box tools' window tests share: the main window as the box tools
// see it (a recalculation runs the response engine and publishes its result),
// a sample design, and driving a window as a person would.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "boxtools/boxwindow.h"
#include "boxtools/registration.h"
#include "core/canvas.h"
#include "core/numbertext.h"
#include "core/response.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/designhost.h"

namespace kavelo {

/// The main window as far as the box window sees it: a recalculation runs
/// the engine and publishes the result (the box window shows its computed
/// texts and colours); the other requests are recorded.
class BoxHost final : public TestHost {
public:
    explicit BoxHost(Design design) : TestHost(std::move(design)) {
        registerBoxToolWindows(registry());
        DesignHost& host = designHost();
        host.setRecalculator([this] { recalculate(); });
        QObject::connect(&host, &DesignHost::portCommandAvailabilityChanged, &host,
                         [this](bool available) { portCommand = available; });
        QObject::connect(&host, &DesignHost::diagramTitleRefreshRequested, &host,
                         [this] { calls.append(QStringLiteral("title")); });
        onOpen = [this](WindowId) { windowHiddenWhenOpened = window() && !window()->isVisible(); };
    }

    BoxWindow* window() { return qobject_cast<BoxWindow*>(keptWindow(WindowId::Box)); }

    void recalculate() {
        ++recalcs;
        calls.append(QStringLiteral("recalculate"));
        DisplayList drawing;
        BoxFields* fields = designHost().boxFields();
        last = computeResponse(design(), CurveOptions{}, drawing,
                               fields ? fields->fieldTexts() : defaultFieldTexts(design()));
        applyResponse(design(), last);
        designHost().publishRecalculation(last);
    }

    ResponseResult last;
    int recalcs = 0;
    QStringList calls;
    std::optional<bool> portCommand;
    bool windowHiddenWhenOpened = false;
};

/// An element with Fs 30 Hz and Vas 100 l in a 100 l bass reflex box, so the
/// recommended tuning is 30 Hz.
inline Design sampleDesign() {
    Design d =
        testing::inBox(testing::withElement("Test 30", 30, 100, 0.4f), kBassReflexBox, 100, 30,
                       {.rearVolume = 60, .rearTuning = 30, .frontVolume = 60, .frontTuning = 80});
    d.elemQtsFile = d.elemQts;
    d.elemSd = 500;
    d.calcDirect = kTrue;
    return d;
}

}  // namespace kavelo
