#include "widgets/uitext.h"

namespace kavelo {

QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString unreasonableValueText(const QString& typed) {
    return typed + QStringLiteral(" är ett orimligt värde!");
}

}  // namespace kavelo
