/*
 * Answers Qt's translation lookups with Swedish texts for the standard buttons, but only in the
 * QPlatformTheme and QInputDialog contexts. A null argument, any other context or an unknown text
 * gets an empty string, so Qt goes on to the next installed translator or keeps the source text.
 */
#include "shell/swedishbuttons.h"

#include <cstring>

namespace kavelo {

namespace {

// One table entry: the exact source text, mnemonic ampersand included, and its UTF-8 Swedish text.
struct ButtonText {
    const char* source;
    const char* swedish;
};

// The standard buttons (context QPlatformTheme) and the input dialog's.
constexpr ButtonText kButtons[] = {
    {"OK", "OK"},
    {"&OK", "&OK"},
    {"Save", "Spara"},
    {"Save All", "Spara alla"},
    {"Open", "Öppna"},
    {"&Yes", "&Ja"},
    {"Yes to &All", "Ja till &alla"},
    {"&No", "&Nej"},
    {"N&o to All", "N&ej till alla"},
    {"Abort", "Avbryt"},
    {"Retry", "Försök igen"},
    {"Ignore", "Ignorera"},
    {"Close", "Stäng"},
    {"Cancel", "Avbryt"},
    {"&Cancel", "&Avbryt"},
    {"Discard", "Förkasta"},
    {"Help", "Hjälp"},
    {"Apply", "Verkställ"},
    {"Reset", "Återställ"},
    {"Restore Defaults", "Återställ standardvärden"},
};

}  // namespace

QString SwedishButtons::translate(const char* context, const char* sourceText, const char*,
                                  int) const {
    if (!context || !sourceText ||
        (std::strcmp(context, "QPlatformTheme") != 0 &&
         std::strcmp(context, "QInputDialog") != 0)) {
        return {};
    }
    for (const ButtonText& b : kButtons) {
        if (std::strcmp(sourceText, b.source) == 0) {
            return QString::fromUtf8(b.swedish);
        }
    }
    return {};
}

}  // namespace kavelo
