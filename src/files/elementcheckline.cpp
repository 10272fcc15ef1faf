#include "files/elementcheckline.h"

#include <QLabel>

#include "files/elementcheck.h"
#include "widgets/uitext.h"

namespace kavelo {

void setUpElementCheckLine(QLabel& label) {
    label.setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    label.setWordWrap(true);
    QSizePolicy policy = label.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label.setSizePolicy(policy);
    // The room of a line as long as any the check writes, wrapped as it
    // will be: the window keeps its size when the line comes and goes.
    label.setText(qs(*qtsMismatchLine(1.25f, 10, 0.5f)));
    label.hide();
}

void showElementCheckLine(QLabel& label, float qts, float qms, float qes) {
    // A hidden label keeps its text, and so its room.
    if (const auto line = qtsMismatchLine(qts, qms, qes)) {
        label.setText(qs(*line));
        label.show();
    } else {
        label.hide();
    }
}

}  // namespace kavelo
