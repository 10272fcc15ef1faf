/*
 * Holds the 47 tips of the tips window as static strings, with the index arithmetic that pages
 * through them. tipText maps an index to its text, nextTip and previousTip step around the ends,
 * and firstTip turns a random number into the opening index. None of the functions keep state: the
 * caller holds the current index and passes it back each time.
 */
#include "shell/tips.h"

#include <array>

namespace kavelo {

namespace {

// The size is fixed by kTipCount. An extra initializer fails to compile, while a missing one would
// leave an empty string at the end. The texts are literals, so every view stays valid for the
// whole run.
constexpr std::array<std::string_view, kTipCount> kTips = {
    // 0
    "Visst är det skönt att kunna säga: 'Jag har konstruerat högtalarna själv, och dom låter "
    "bra!'.",
    "Om basreflexröret inte får plats i lådan kan man kröka det. Såga av röret på mitten med 45 "
    "grader och vänd den ena delen om 180 grader och limma ihop.",
    "Använd en tätningslist mellan elementkorgen och lådan för att få det tätt.",
    "Ofta uppnås ett bättre resultat om minst en vägg i lådan är vinklad.",
    "Lådan limmas och skruvas ihop, men bör också tätas invändigt med någon typ av silikon eller "
    "någon annan elastisk typ.",
    // 5
    "Använd alltid filterkomponenter av hög klass, då detta annars försämrar ljudet mer än ett "
    "par hälften så dyra högtalare skulle ha gjort.",
    "Högtalarkabel som är för tunn eller med dålig kvalitet försämrar förstärkarens arbetssätt "
    "och därmed också ljudåtergivningen.",
    "Om lådan görs smal på bredden och djupet kan lådan göras hög. Basen kan då flyttas upp "
    "högre från golvet vilket minskar reflektioner.",
    "Försök att alltid placera basreflexrör på samma sida som baselementet. Detta ger mindre "
    "tidsfel.",
    "Man blir ofta besviken på en nybyggd högtalare med nya element vid provlyssning. Spela "
    "alltid in högtalarna en längre tid innan du gör bedömningen. Det ger ett klart bättre "
    "testresultat.",
    // 10
    "Att klä lådans front med någon typ av nålfilsmatta eller liknande minskar "
    "baffelreflektioner från mellanregister och diskant vilket ger ett varmare och behagligare "
    "ljud.",
    "Ett delningsfilter i en högtalare från fabrik går (nästan) alltid att förbättra. Även om "
    "komponenterna är av hög klass, kan delningsfrekvenser samt komponentblandning vara "
    "felaktig. Detta försämrar ljudkvaliteten och kan skada förstärkaren.",
    "I lådor där mellanregistret och baselementet sitter i samma luftutrymme, måste man använda "
    "en separat kammare till mellanregistret så att det inte kan påverkas av lufttrycket i "
    "lådan.",
    "Köp aldrig högtalarelement på ett ställe där de inte kan ge dig de uppgifter som du behöver "
    "för att kunna bygga rätt låda och delningsfilter. Chansa aldrig med lådvolymer och "
    "rörlängder, elementet kan gå sönder. Ett felaktigt filter kan göra att förstärkaren "
    "brinner upp.",
    "Om du inte har, eller är osäker på elementets värden kan du bygga en sluten låda då denna "
    "är mindre känslig för volymen. Elementet går inte sönder så lätt i en felaktigt byggd låda "
    "av sluten typ.",
    // 15
    "Om du monterar filtret på kretskort, tänk på att inte placera motstånd nära kortets yta, "
    "utan låt det sticka upp minst 5 mm. Anledningen till detta är att motstånd blir väldigt "
    "varma och kan då bränna sönder kretskortet. Detta är en anledning till att använda "
    "motstånd med hög effekttålighet. Minst 9 watt.",
    "Med beräkningsprogrammet Kavelo kan du komma mycket långt på vägen till den perfekta "
    "lådan!",
    "Det absolut sämsta man kan göra av en fyrkantig låda med parallella väggar är en högtalare, "
    "sägs det. Visserligen är påståendet tillspetsat men inte helt fel. 99 procent av alla "
    "högtalare görs på det viset. Orsaken är givetvis ekonomisk, och därför tillverkas de "
    "flesta högtalare på det enklaste, sämsta och därmed billigaste viset. ",
    "För att man överhuvudtaget ska höra en skillnad i ljudstyrka krävs det en förhöjning på "
    "2-3 decibel. 6 dB är en påtaglig, klart hörbar förändring och 10 dB är den nivå då örat "
    "hör en fördubbling av ursprungsnivån.",
    "Högtalarna bör inte stå nära ett hörn eller vägg i rummet. Ställ gärna ut dem ca 1 meter "
    "(helst mer) från bakvägg och lika långt från sidovägg för att ge ljudet lite spelrum.",
    // 20
    "Bashögtalare i samma luftutrymme ska ha samma signal (mono).",
    "Kavelo har tagits fram av Kavelo-teamet, av hemmabyggare för hemmabyggare.",
    "Har du några synpunkter på programmet, bra eller dåliga, skriv en rad till mig.",
    "En bas i en riktigt beräknad låda låter mer och bättre än flera basar i en felberäknad "
    "låda.",
    "För att programmet ska kunna räkna rätt så måste dina inmatade parametrar vara riktiga.",
    // 25
    "Även om din baslåda är beräknad rätt så kan det låta dåligt om din bashögtalare är dålig.",
    "Data på högtalarelement kan skilja sig ganska mycket från de av tillverkaren angivna "
    "siffrorna. Avvikelser på 20-30 % är inte ovanligt! Man måste därför ta sina beräkningar "
    "med en nypa salt. Det är naturligtvis möjligt att själv mäta upp parametrarna hos ett "
    "element, men det kräver en hel del resurser i form av mätutrustning.",
    "Konutslaget måste öka fyra gånger då frekvensen halveras för att bibehålla ljudtrycket",
    "Jämfört med fabriksbyggda högtalare, kan man oftast räkna med en prisreducering på minst 50 "
    "procent, genom att bygga sina högtalare själv.",
    "Trasiga högtalare beror i 9 fall av 10 på att man har spelat för högt på en svag "
    "förstärkare, inte på att man har överskridigt högtalarens effekttålighet.",
    // 30
    "Att en högtalare tål mycket effekt är ingen garanti för att distorsionen är låg. "
    "Distorsion uppstår när det maximala konutslaget överskrids, vilket kan ske utan att "
    "överhetta talspolen.",
    "Många kockar förstör soppan... Humm",
    "Oftast är högtalarprogram av detta slag mycket dyra!",
    "Håll utkik efter nyare versioner av Kavelo. Programmet förbättras hela tiden, och en ny "
    "version kan ge dig fler beräkningar och rättade fel.",
    "Vid valet av portdiameter bör du tänka på att liten diameter kan ge upphov till kraftiga "
    "blåsljud vid höga effekter. Tänk därför på att kontrollera lufthastigheten i hjälptexten "
    "under diagrammet för basreflexlådan. Denna bör ej överstiga 15-20 m/s vid höga effekter.",
    // 35
    "Undvik dämpmaterial alltför nära högtalarelementet i lådan eftersom det kan ge upphov "
    "till distorsion.",
    "Tillverkaren av detta program tar ej ansvar för ev. felkonstruerade lådor och "
    "sönderspikade tummar.",
    "Allting är lätt, när man kan det.",
    "Elementets egenskaper brukar kallas Thile/Small-parametrar. Namnet kommer från herrarna "
    "Thile och Small som kom upp med mycket banbrytande teorier i början av 70-talet. Deras "
    "arbete skapade förutsättningar för bra baskonstruktioner.",
    "En topp i frekvensgången hörs alltid mycket tydligt. Ligger den djupt i frekvens (30 - 50 "
    "Hz) får lådan en dov och tung klang. Ligger den högre (60 - 100 Hz) får man en låda med "
    "ett 'snabbt' ljud",
    // 40
    "Se till att inte bli förälskad i dina hemmagjorda högtalare. En dag kanske nån vill köpa "
    "dom, och då är det dax att bygga nytt!",
    "När du väl byggt färdigt dina högtalare, sätt på en testskiva med en 10 - 20 Hz-ton ganska "
    "högt, för att se/känna om lådan läcker någonstans. Lyssna även efter eventuella blåsljud "
    "runt lådan eller porten.",
    "Elementets effekttålighet har inget att göra med dess ljudkvalitet.",
    "Har du ont om plats hemma är isobarikkopling en effektiv metod att minska på lådvolymen. "
    "Kom bara ihåg att kolla så att elementen verkligen fungerar isobarikkopplade, och att "
    "konstruktionen bör begränsas till max 150 Hz.",
    "De ingående komponenterna, både vad det gäller elementen och delningsfiltret, måste vara "
    "av god klass, för att kraven på ren klang vid alla nivåer ska kunna uppfyllas.",
    // 45
    "Högtalaren måste vara inbyggd i en kraftig, vibrationsfri låda, för att inte lådljudet ska "
    "missfärga musikens toner.",
    "En högtalare kan bevisligen byggas av i princip vad som helst. Trä, betong, plats och "
    "metall har använts med varierande framgångar. Bäst är sten och betong, men ställer å "
    "andra sidan stora krav på byggarens resurser.",
};

}  // namespace

// Returns a view of a literal, so the caller may keep it after the call. The range check runs
// before any array access, so negative indexes and indexes of 47 and up never read outside the
// array.
std::string_view tipText(int index) {
    if (index < 0 || index >= kTipCount) {
        return {};
    }
    // Negatives are ruled out above, so the conversion to size_t keeps the value; e.g. index 5
    // reads the sixth tip.
    return kTips[static_cast<std::size_t>(index)];
}

// Every index at or above 46 goes to 0, not only 46; e.g. 45 gives 46 and 46 gives 0. The wrap
// point is kTipCount - 1, so it moves with the tip count.
int nextTip(int index) {
    return index >= kTipCount - 1 ? 0 : index + 1;
}

// Every index at or below 0 goes to 46; e.g. 1 gives 0 and 0 gives 46. Together with nextTip this
// cycles through all 47 indexes, tip 0 included, even though firstTip never starts there.
int previousTip(int index) {
    return index <= 0 ? kTipCount - 1 : index - 1;
}

// Maps [0, 1) onto 1..46 by multiplying by 46 (kTipCount - 1), adding 1 and truncating; e.g. 0
// gives 1, 0.5 gives 24, and 0.99 gives 46.54, so 46.
int firstTip(double random) {
    // Held to [0, 1) so an out-of-range source cannot give 0 or 47.
    if (!(random >= 0)) {
        random = 0;
    } else if (random >= 1) {
        // Values of 1 or more, infinity included, are pulled just under 1: 0.999999 × 46 + 1 =
        // 46.999954, which truncates to 46.
        random = 0.999999;
    }
    // After the clamps the product is never negative, so truncation toward zero acts as a floor.
    return static_cast<int>(random * (kTipCount - 1) + 1);
}

}  // namespace kavelo
