/*
 * Brings the core's texts into Qt: line breaks are turned to LF, and refusal messages are
 * converted from UTF-8.
 */
#include "widgets/uitext.h"

#include "core/numbertext.h"

namespace kavelo {

QString withLineBreaks(QString text) {
    // CR LF goes first, so "a\r\nb" becomes "a\nb", not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString notANumberText(const QString& typed) {
    return qs(notANumberMessage(typed.toStdString()));
}

QString unreasonableValueText(const QString& typed) {
    return qs(unreasonableValueMessage(typed.toStdString()));
}

}  // namespace kavelo
