/*
 * Supplies Swedish texts for Qt's standard buttons and its print and page-setup dialogs, and
 * installs them together with Qt's own Swedish catalogue. The tables are grouped by Qt translation
 * context in kContexts. translate looks for contexts whose name equals the one asked for and
 * returns the first exact source-text match. Otherwise it returns an empty string, so Qt asks the
 * next translator or keeps the source.
 */
#include "shell/swedishtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace kavelo {

namespace {

// One entry: the exact source text Qt passes, with its ampersands and %1 placeholders, and its
// UTF-8 Swedish text, which keeps each %1 of the source.
struct Text {
    const char* source;
    const char* swedish;
};

// The standard buttons (context QPlatformTheme) and the input dialog's.
constexpr Text kButtons[] = {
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

// The print dialog ("Skriv ut..."): its printer part, its messages and the
// page order of its page setup.
constexpr Text kPrintDialog[] = {
    {"Print", "Skriv ut"},
    {"&Print", "&Skriv ut"},
    {"&Options >>", "&Alternativ >>"},
    {"&Options <<", "&Alternativ <<"},
    {"Print to File (PDF)", "Skriv till fil (PDF)"},
    {"Local file", "Lokal fil"},
    {"Write PDF file", "Skriver en PDF-fil"},
    {"Print To File ...", "Skriv till fil ..."},
    {"All Pages", "Alla sidor"},
    {"Odd Pages", "Udda sidor"},
    {"Even Pages", "Jämna sidor"},
    {"%1 is a directory.\nPlease choose a different file name.",
     "%1 är en mapp.\nVälj ett annat filnamn."},
    {"%1 already exists.\nDo you want to overwrite it?", "%1 finns redan.\nVill du ersätta den?"},
    {"File %1 is not writable.\nPlease choose a different file name.",
     "Det går inte att skriva filen %1.\nVälj ett annat filnamn."},
    {"%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' "
     "to define ranges and make sure ranges do not intersect with each other.",
     "%1 är inte rätt skrivet. Skilj sidor och intervall åt med ',', skriv ett intervall med "
     "'-' och låt inga intervall gå in i varandra."},
    {"Left to Right, Top to Bottom", "Vänster till höger, uppifrån och ned"},
    {"Left to Right, Bottom to Top", "Vänster till höger, nedifrån och upp"},
    {"Right to Left, Bottom to Top", "Höger till vänster, nedifrån och upp"},
    {"Right to Left, Top to Bottom", "Höger till vänster, uppifrån och ned"},
    {"Bottom to Top, Left to Right", "Nedifrån och upp, vänster till höger"},
    {"Bottom to Top, Right to Left", "Nedifrån och upp, höger till vänster"},
    {"Top to Bottom, Left to Right", "Uppifrån och ned, vänster till höger"},
    {"Top to Bottom, Right to Left", "Uppifrån och ned, höger till vänster"},
};

// The print dialog's printer group.
constexpr Text kPrintWidget[] = {
    {"Printer", "Skrivare"},    {"&Name:", "&Namn:"},           {"P&roperties", "&Egenskaper"},
    {"Location:", "Plats:"},    {"Preview", "Förhandsgranska"}, {"Type:", "Typ:"},
    {"Output &file:", "&Fil:"},
};

// The print dialog's options: range, copies, colour and sides.
constexpr Text kPrintOptions[] = {
    {"Print range", "Utskriftsintervall"},
    {"Print all", "Skriv ut allt"},
    {"Pages from", "Sidor från"},
    {"to", "till"},
    {"Pages", "Sidor"},
    {"Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Skriv sidor eller intervall åtskilda med kommatecken. Ett intervall är två tal med ett "
     "bindestreck emellan. Till exempel skriver 3,5-7,9 ut sidorna 3, 5, 6, 7 och 9."},
    {"Current Page", "Aktuell sida"},
    {"Selection", "Markering"},
    {"Page Set:", "Sidurval:"},
    {"Output Settings", "Utskriftsinställningar"},
    {"Copies:", "Kopior:"},
    {"Collate", "Sortera"},
    {"Reverse", "Omvänd ordning"},
    {"Copies", "Kopior"},
    {"Color Mode", "Färgläge"},
    {"Color", "Färg"},
    {"Grayscale", "Gråskala"},
    {"Double Sided Printing", "Dubbelsidig utskrift"},
    {"Off", "Av"},
    {"Long side binding", "Bindning längs långsidan"},
    {"Short side binding", "Bindning längs kortsidan"},
    {"Options", "Alternativ"},
};

// The print dialog's page tab.
constexpr Text kPageSetup[] = {
    {"Page Setup", "Sidinställningar"},
    {"Paper", "Papper"},
    {"Page size:", "Sidstorlek:"},
    {"Width:", "Bredd:"},
    {"Height:", "Höjd:"},
    {"Paper source:", "Papperskälla:"},
    {"Orientation", "Orientering"},
    {"Portrait", "Stående"},
    {"Landscape", "Liggande"},
    {"Reverse landscape", "Omvänt liggande"},
    {"Reverse portrait", "Omvänt stående"},
    {"Margins", "Marginaler"},
    {"top margin", "övre marginal"},
    {"left margin", "vänster marginal"},
    {"right margin", "höger marginal"},
    {"bottom margin", "nedre marginal"},
    {"Page Layout", "Sidlayout"},
    {"Page order:", "Sidordning:"},
    {"Pages per sheet:", "Sidor per ark:"},
    {"Custom", "Anpassad"},
    {"Millimeters (mm)", "Millimeter (mm)"},
    {"Inches (in)", "Tum (in)"},
    {"Points (pt)", "Punkter (pt)"},
    {"Pica (P̸)", "Pica (P̸)"},
    {"Didot (DD)", "Didot (DD)"},
    {"Cicero (CC)", "Cicero (CC)"},
    {"mm", "mm"},
    {"in", "tum"},
    {"pt", "pt"},
    {"P̸", "P̸"},
    {"DD", "DD"},
    {"CC", "CC"},
};

// A context name and the half-open range [begin, end) of its table, so that two contexts can share
// one table, as the button and page-setup tables do.
struct Context {
    const char* name;
    const Text* begin;
    const Text* end;
};

// N is deduced from the array type, so end is always begin plus the table's length; e.g.
// kPrintWidget gives a range of 7 entries.
template <std::size_t N>
constexpr Context context(const char* name, const Text (&texts)[N]) {
    return {name, texts, texts + N};
}

// Searched in order. translate does not stop at the first matching name, so a repeated name would
// have all of its tables searched.
const Context kContexts[] = {
    context("QPlatformTheme", kButtons),
    context("QInputDialog", kButtons),
    context("QPrintDialog", kPrintDialog),
    context("QPrintWidget", kPrintWidget),
    context("QPrintSettingsOutput", kPrintOptions),
    context("QPrintPreviewDialog", kPageSetup),
    context("QPageSetupWidget", kPageSetup),
};

}  // namespace

// Matching is byte-exact, so case, trailing spaces and ampersands all count. Disambiguation and n
// are ignored, so every plural form gets the same text.
QString SwedishTexts::translate(const char* context, const char* sourceText, const char*,
                                int) const {
    // strcmp on a null pointer is undefined, so a null context or source text is answered with
    // nothing before any comparison.
    if (!context || !sourceText) {
        return {};
    }
    for (const Context& c : kContexts) {
        if (std::strcmp(context, c.name) != 0) {
            continue;
        }
        // Linear scan over at most 32 entries; e.g. "Landscape" in QPageSetupWidget is found at
        // the ninth entry.
        for (const Text* t = c.begin; t != c.end; ++t) {
            if (std::strcmp(sourceText, t->source) == 0) {
                return QString::fromUtf8(t->swedish);
            }
        }
    }
    return {};
}

// Both translators are children of owner and are deleted with it; QCoreApplication only keeps
// pointers to them.
void installSwedishTexts(QObject& owner) {
    auto* qt = new QTranslator(&owner);
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    // Tries the qtbase catalogue first, then the qt catalogue only if that fails. Each is looked
    // up as name, underscore and the Swedish locale (e.g. qtbase_sv_SE, then qtbase_sv) in Qt's
    // translations directory.
    if (qt->load(swedish, QStringLiteral("qtbase"), QStringLiteral("_"), translations) ||
        qt->load(swedish, QStringLiteral("qt"), QStringLiteral("_"), translations)) {
        // Installed only after a successful load; a translator that loaded nothing stays
        // uninstalled but is still owned by owner.
        QCoreApplication::installTranslator(qt);
    }
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new SwedishTexts(&owner));
}

}  // namespace kavelo
