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
    label.hide();
}

void showElementCheckLine(QLabel& label, float qts, float qms, float qes) {
    const auto line = qtsMismatchLine(qts, qms, qes);
    label.setText(line ? qs(*line) : QString());
    label.setVisible(line.has_value());
}

}  // namespace kavelo
