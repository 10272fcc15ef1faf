#pragma once
// The core's texts as the windows show them.

#include <QString>

#include <string>
#include <string_view>

namespace kavelo {

/// A UTF-8 text from the core.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A text as a label, a message box or a text box shows it: the program's
/// texts break their lines with CR LF (or a lone CR); Qt shows a line break
/// for LF.
QString withLineBreaks(QString text);
inline QString withLineBreaks(const std::string& text) {
    return withLineBreaks(qs(text));
}

/// The messages for a typed text a field refuses: the text followed by
/// " är inget tal!" or " är ett orimligt värde!".
QString notANumberText(const QString& typed);
QString unreasonableValueText(const QString& typed);

}  // namespace kavelo
