#pragma once
// Swedish texts for Qt's standard buttons. Qt's own Swedish catalogue (when
// the system has one) is loaded too; this covers the standard button texts
// it lacks, so message boxes read "OK", "Ja", "Nej" and "Avbryt".

#include <QTranslator>

namespace kavelo {

class SwedishButtons final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

}  // namespace kavelo
