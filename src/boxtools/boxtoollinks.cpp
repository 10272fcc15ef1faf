/*
 * Carries out the box tools' link clicks and keeps the links' enabled state. connectBoxToolLinks
 * waits for pending field checks and a settled focused field before calling followBoxToolLink.
 * That function maps the generic port link to the box type's port window and closes this dialog
 * before opening the target. Normally the target opens from a zero-delay timer, after the dialog's
 * modal loop has ended; only a port window under PortOnTop opens directly above it.
 */
#include "boxtools/boxtoollinks.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "widgets/designhost.h"
#include "widgets/linklist.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"

namespace kavelo {

namespace {

bool isPortWindow(WindowId id) {
    return id == WindowId::Port || id == WindowId::TwoPort;
}

}  // namespace

void followBoxToolLink(Services& services, QDialog& window, WindowId self, WindowId link,
                       LinkLeave leave) {
    const Design& design = services.design();
    // The recalculation runs even when nothing opens afterwards, as for a closed box.
    if (link == WindowId::Port) {
        link = portWindowOf(design.boxType);
        services.designHost().recalculate();
        if (design.boxType == kClosedBox || isPortWindow(self)) {
            return;  // a closed box has no port; a port window is the port
        }
    } else if (link == self) {
        return;
    }
    // A window the program lacks is skipped before this dialog closes, so a dead link leaves the
    // tool open.
    if (!services.canOpenWindow(link)) {
        return;
    }
    // This dialog stays open beneath the port window and closes only after openWindow returns.
    if (leave == LinkLeave::PortOnTop && isPortWindow(link)) {
        services.openWindow(link, &window, OpenedBy::Link);
        window.done(QDialog::Rejected);
        return;
    }
    // The target opens once this window's own modal loop has ended, so that
    // going round the links never opens a window inside itself.
    QPointer<QWidget> opener = window.parentWidget();
    window.done(QDialog::Rejected);
    // The design host, not this dialog, is the timer's context, so closing or deleting the dialog
    // does not cancel the call.
    QTimer::singleShot(0, &services.designHost(), [&services, link, opener] {
        services.openWindow(link, opener, OpenedBy::Link);
    });
}

void connectBoxToolLinks(Services& services, QDialog& window, LinkList& links,
                         NumericFields* fields, WindowId self, LinkLeave leave) {
    QObject::connect(&links, &LinkList::linkActivated, &window,
                     [&services, &window, fields, self, leave](WindowId link) {
                         const auto follow = [&services, &window, fields, self, leave, link] {
                             // With fields, the link is followed only when the focused field's
                             // text was taken.
                             if (!fields || fields->settleFocusedField()) {
                                 followBoxToolLink(services, window, self, link, leave);
                             }
                         };
                         if (fields) {
                             fields->afterPendingChecks(follow);
                         } else {
                             follow();
                         }
                     });
}

void refreshBoxToolLinks(Services& services, LinkList& links) {
    const Design& design = services.design();
    // The port link needs both a box with a port and that type's port window to exist.
    links.setLinkEnabled(WindowId::Port, design.boxType != kClosedBox &&
                                             services.canOpenWindow(portWindowOf(design.boxType)));
    for (WindowId w :
         {WindowId::Box, WindowId::QCorrection, WindowId::ElementData, WindowId::Suggestion}) {
        links.setLinkEnabled(w, services.canOpenWindow(w));
    }
}

QString inputPowerText(Services& services) {
    if (QWidget* settings = services.keptWindow(WindowId::Settings)) {
        // The text is passed on as typed, without a numeric check.
        if (const auto* power = settings->findChild<QLineEdit*>(QStringLiteral("useeffect"))) {
            return power->text();
        }
    }
    return QStringLiteral("50");
}

}  // namespace kavelo
