#pragma once
// Swedish texts for Qt's own dialogs. Qt's own Swedish catalogue (when the
// system has one) is loaded too, but it lacks the standard button texts and
// most of the print dialog's; this translator covers them, so message boxes
// read "OK", "Ja", "Nej" and "Avbryt", and the print dialog "Namn:",
// "Alternativ >>" and "Skriv ut".

#include <QTranslator>

class QObject;

namespace kavelo {

class SwedishTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

/// Installs Qt's Swedish catalogue (where the system has it) and the texts
/// above for the whole program, whatever the user's locale; `owner` keeps
/// the translators.
void installSwedishTexts(QObject& owner);

}  // namespace kavelo
