/*
 * Holds the Swedish help texts and their topic names, numbered 0 to 18. helpTopicText sends a
 * topic number, by range, to one of several builder functions, and each returns a list of
 * heading-and-paragraph blocks joined by build into one string with CR LF breaks. helpTopicName
 * reads the same number from a fixed name table, so a topic's name and its text share one
 * numbering. Every text is built anew on each call, and no function keeps state between calls.
 */
#include "shell/helptexts.h"

#include <array>
#include <initializer_list>

namespace kavelo {

namespace {

/// A paragraph, with the sub-heading that stands on its own line before it
/// (none when empty).
struct Block {
    // Every block in this file takes its heading and text from string literals, so these views
    // never outlive the characters they point to.
    std::string_view heading;
    // No paragraph here holds a break of its own, so each paragraph comes out of build as one
    // unbroken line.
    std::string_view text;
};

// A CR LF pair, used for every break that build writes, including the leading one.
constexpr std::string_view kBreak = "\r\n";

// Joins the blocks in order into one string. For example, the blocks {"", "A"} and {"H:", "B"}
// give "\r\nA\r\n\r\nH:\r\nB": a leading break, the first paragraph, a blank line, then the
// heading on its own line directly above its paragraph.
std::string build(std::initializer_list<Block> blocks) {
    // The result always opens with one break, so even an empty block list returns "\r\n" and never
    // an empty string.
    std::string out(kBreak);
    // Keeps the separator off the first block, so the only break before the first paragraph is the
    // leading one.
    bool first = true;
    for (const Block& b : blocks) {
        // Two breaks end the previous paragraph's line and leave one blank line, so paragraphs
        // stand apart whether or not the next one has a heading.
        if (!first) {
            out += kBreak;
            out += kBreak;
        }
        first = false;
        // An empty heading writes nothing, not even a break, and the paragraph then starts right
        // after the blank line.
        if (!b.heading.empty()) {
            out += b.heading;
            out += kBreak;
        }
        // A heading is followed by a single break only, so it sits directly above its paragraph
        // with no gap.
        out += b.text;
    }
    // Nothing is added after the last paragraph, so the text ends on its final character and has
    // no trailing break.
    return out;
}

// Indexed by topic number, with the same numbering helpTopicText uses: 0 is the start menu, 3 the
// box calculation window, 10 the box proposal and 18 the tolerance band. Because the entries are
// literals, the views helpTopicName returns stay valid for the whole run. In Qt widget texts, a
// doubled ampersand shows as one & instead of marking a keyboard shortcut.
constexpr std::array<std::string_view, kHelpTopicCount> kNames = {
    "Huvudfönstret",     "Hur du använder programmet",
    "Inledning",         "Lådberäkningsfönstret",
    "Spara/Hämta låda",  "Skriv ut",
    "Hämta/Sök element", "Q-värde",
    "Lådparametrar",     "Basreflexrör",
    "Lådförslag",        "Skapa element",
    "Konvertera mått",   "Skapa ny katalog",
    "Rumsresonanser",    "Smått && gott",
    "Delningsfilter",    "Lådmått",
    "Toleransband",
};

// Topics 0 to 2: the start menu, the help itself and why Kavelo exists.
std::string startTopic(int topic) {
    // Only 0 and 1 are matched. helpTopicText passes just 0 to 2 here, so the default serves topic
    // 2, the introduction, and any other argument would get that text as well.
    switch (topic) {
        // Topic 0, the start menu: its three tabs and what each picture opens, the active element
        // line, and the quit button.
        case 0:
            return build({
                {"",
                 "Huvudfönstret är det fönster Kavelo öppnar med, och härifrån når du alla "
                 "delar av programmet. Fönstret har tre flikar: Beräkningar, Element och "
                 "Hjälp. Klicka på bilden bredvid en rubrik för att öppna det fönstret."},
                {"Beräkningar:",
                 "Lådor öppnar lådberäkningsfönstret, där du räknar fram frekvensgången för "
                 "sluten låda, basreflexlåda och två typer av bandpasslåda. Lådmått räknar fram "
                 "lådans inner- och yttermått och vilka skivor du ska såga. Delningsfilter "
                 "räknar ut komponenterna till delningsfilter, dämpning, konjugatlänk och "
                 "notchfilter. Rumsresonanser visar vid vilka frekvenser ditt lyssningsrum "
                 "resonerar. Smått & gott samlar några mindre beräkningar."},
                {"Element:",
                 "Skapa element öppnar fönstret där du skriver in ett elements data, sparar det "
                 "som en elementfil och laddar det i konstruktionen. Under Aktivt element ser du "
                 "vilket element programmet räknar med just nu; innan du har laddat något "
                 "element står det (inget)."},
                {"Hjälp",
                 "Om programmet visar vilken version av Kavelo du har. Allmän hjälp berättar hur "
                 "hjälpen fungerar, Tips visar små och stora tips om högtalarbygge och Inledning "
                 "berättar varför programmet finns. Knappen Avsluta stänger Kavelo, precis som "
                 "fönstrets stängningsruta."},
            });
        // Topic 1, how help works: the per-window help buttons and F1, choosing other topic
        // numbers, and the input rules shared by every field, such as the locale's decimal
        // separator, Enter to move on, and "?" for an explanation.
        case 1:
            return build({
                {"",
                 "Varje fönster i Kavelo har en egen hjälpknapp, och i lådberäkningsfönstret "
                 "finns hjälpen under menyn Hjälp och på tangenten F1. Hjälpen öppnar det här "
                 "fönstret med texten om just det fönster du kom från."},
                {"",
                 "I listan kan du välja ett ämnesnummer för att läsa de andra hjälptexterna. "
                 "Alla nummer har inte någon text; väljer du ett nummer utan text står den "
                 "text som visades senast kvar."},
                {"Inmatning:",
                 "I de flesta fält skriver du in tal. Decimaltecknet är det som datorn är "
                 "inställd på, i Sverige ett kommatecken. När du går in i ett fält markeras hela "
                 "texten, så att det du skriver ersätter den, och Enter tar dig vidare till "
                 "nästa fält. När du lämnar ett fält kontrolleras värdet: är det inget tal eller "
                 "ett orimligt värde får du veta det, och det tidigare värdet skrivs tillbaka. I "
                 "vissa fält kan du skriva ett frågetecken och lämna fältet för att få en "
                 "förklaring av det."},
                {"Fönstren:",
                 "Fönstren öppnas ovanpå det fönster du kom från, och det fönstret väntar tills "
                 "du stänger det nya. Med knapparna Återgå, Avbryt och OK kommer du tillbaka."},
            });
        // Topic 2, the introduction: what the program is for and which box types it calculates.
        default:
            return build({
                {"",
                 "Kavelo är ett beräkningsprogram för dig som bygger högtalare själv. Du har "
                 "ett baselement och dess data från tillverkarens datablad och vill ha en "
                 "låda som passar elementet. Det är för det programmet finns."},
                {"",
                 "Programmet inriktar sig främst på slutna lådor och basreflexlådor, men "
                 "räknar även på två typer av bandpasslådor. Utifrån elementets parametrar "
                 "och lådans volym och avstämning räknar Kavelo fram frekvensgången på axeln "
                 "och ritar den i ett diagram från 20 till 200 Hz, så att du kan prova dig "
                 "fram till en låda innan du börjar såga."},
                {"",
                 "Runt lådberäkningen finns hjälpmedel för bygget: förslag på volym och "
                 "avstämning, basreflexrörens längd, lådans mått och sågmått, "
                 "delningsfilter, rumsresonanser och några mindre beräkningar."},
                {"",
                 "Kom ihåg att beräkningarna aldrig blir bättre än de data du matar in, och "
                 "att elementens verkliga data kan avvika en del från databladet."},
            });
    }
}

// Topics 3 to 10: the box design windows.
std::string boxTopic(int topic) {
    // Matches 3 to 9. Here too the default serves one value, 10, the last that helpTopicText sends
    // to this function.
    switch (topic) {
        // Topic 3, the box calculation window: the response diagram from 20 to 200 Hz, the -3 dB
        // search, retuning by mouse clicks within ±2 dB of the 0 line, saved curves, the summary
        // line and the menus.
        case 3:
            return build({
                {"Diagrammet:",
                 "Diagrammet visar frekvensgången för den aktuella konstruktionen från 20 till "
                 "200 Hz, och om du vill även en sparad kurva att jämföra med. 0-linjen är "
                 "referensnivån. När elementets Qms och Qes är kända visas nivån som ljudtryck i "
                 "dB. När du för musen över diagrammet visar Markör frekvensen och nivån där "
                 "musen står."},
                {"-3 dB-punkten:",
                 "Kryssa i Lokalisera -3dB så söker programmet upp den frekvens där kurvan har "
                 "fallit 3 dB under referensnivån. Det gäller sluten låda och basreflexlåda."},
                {"Avstämning med musen:",
                 "Klickar du i diagrammet nära 0-linjen, inom +-2 dB, blir frekvensen där "
                 "lådans nya avstämning och kurvan ritas om. För bandpasslåda av typ 2 ställer "
                 "vänster musknapp den låga avstämningen och höger musknapp den höga."},
                {"Kurvorna:",
                 "Aktuell visar den aktuella kurvan. Spara kurva sparar konstruktionen som "
                 "jämförelsekurva; kryssa i Sparad för att se den. Visa Parametrar visar den "
                 "sparade konstruktionens värden bredvid de aktuella."},
                {"Raden under diagrammet:",
                 "Under diagrammet sammanfattas konstruktionen i ord: för sluten låda en "
                 "bedömning av systemets Q-värde, för basreflexlåda volym och rörlängd och för "
                 "bandpasslåda båda kamrarna med sina rör. Högerklickar du på raden för en "
                 "basreflexlåda får du den rekommenderade avstämningen föreslagen."},
                {"Menyerna:",
                 "Under Arkiv hämtar och sparar du lådor och går tillbaka till huvudmenyn. Under "
                 "Element hämtar du element, rättar Q-värdet för serieresistans och ser "
                 "elementets data; där finns också de senast öppnade elementen. Under Låda "
                 "finns lådparametrar, basreflexrör och lådförslag, och under Funktioner "
                 "inställningarna och miniräknaren. Knapparna i verktygsraden gör samma sak, och "
                 "med dem skriver du också ut och kopierar diagrammet till klippboken."},
                {"",
                 "När du går tillbaka till huvudmenyn sparas konstruktionen, och den finns "
                 "kvar nästa gång du startar Kavelo."},
            });
        // Topic 4, saving and opening box files. It also covers the text report, which cannot be
        // read back in, and deleting a file with the Delete key.
        case 4:
            return build({
                {"",
                 "Här sparar du den aktuella konstruktionen som en lådfil (.box) eller hämtar "
                 "en lådfil som du har sparat tidigare. Välj enhet och mapp; lådfilerna i "
                 "mappen visas i listan."},
                {"Om du sparar:",
                 "Skriv ett filnamn, eller klicka på en fil i listan för att spara över den, och "
                 "tryck Spara låda. Filen innehåller elementets data, lådtypen med volymer och "
                 "avstämningar, antalet element, isobarikkopplingen, serieresistansen och "
                 "basreflexrören."},
                {"Om du öppnar:",
                 "Klicka på en fil i listan och tryck Hämta låda, eller dubbelklicka på filen. "
                 "Konstruktionen i filen ersätter den aktuella, och lådberäkningsfönstrets titel "
                 "visar filens namn och sökväg."},
                {"Spara som text:",
                 "Kryssar du i Spara som text skrivs i stället en läsbar textrapport av "
                 "konstruktionen. Den är till för att läsas och skrivas ut och kan inte hämtas "
                 "tillbaka in i Kavelo."},
                {"", "Trycker du Delete på en fil i listan får du frågan om filen ska raderas."},
            });
        // Topic 5, printing the current design, the saved design, or both, together with the
        // diagram and a free text.
        case 5:
            return build({
                {"",
                 "Här skriver du ut konstruktionen tillsammans med frekvensgångsdiagrammet "
                 "på en sida."},
                {"",
                 "Välj om den aktuella konstruktionen, den sparade eller båda ska komma med. "
                 "Den sparade konstruktionen kan du bara välja när du har sparat en kurva i "
                 "lådberäkningsfönstret."},
                {"",
                 "I textrutan kan du skriva en egen text, till exempel anteckningar om "
                 "bygget. Den skrivs ut längst ner på sidan."},
                {"",
                 "Förhandsgranska visar sidan på skärmen som den kommer att se ut. Skriv ut "
                 "skickar den till skrivaren."},
            });
        // Topic 6, finding and loading an element file. It notes that an element without Fs, Vas
        // or Qts cannot be loaded.
        case 6:
            return build({
                {"",
                 "Här letar du upp en elementfil (.elm) och laddar elementet i "
                 "konstruktionen. Välj enhet och mapp; elementfilerna i mappen visas i "
                 "listan."},
                {"",
                 "När du klickar på en fil visas elementets data utan att elementet laddas, "
                 "så att du kan jämföra olika element. Grön text för Qms och Qes betyder att "
                 "elementet inte använder dem."},
                {"",
                 "Tryck OK för att ladda det valda elementet; det blir då det aktiva "
                 "elementet. Ett element som saknar Fs, Vas eller Qts kan inte laddas."},
            });
        // Topic 7, correcting the element's Q for series resistance, which gives Qtsn without
        // changing the element file.
        case 7:
            return build({
                {"",
                 "Ett motstånd i serie med elementet, till exempel spolen i ett "
                 "delningsfilter eller långa och tunna kablar, höjer elementets totala "
                 "Q-värde. Basen blir då en annan än beräkningen med elementets eget Qts "
                 "visar."},
                {"",
                 "Skriv in serieresistansen, det vill säga den sammanlagda resistansen i "
                 "spolar och kablar, och elementets talspoleresistans Re, båda i ohm. Tryck "
                 "Beräkna för att se det nya Q-värdet, Qtsn."},
                {"",
                 "Tryck Använd nytt Q så räknar programmet med det nya värdet, både i "
                 "frekvensgången och i lådförslagen. Elementfilen ändras inte."},
            });
        // Topic 8, the box parameters: box types, volume and tuning, the red warning limits (±8 %
        // from the recommended tuning), box Q, the two bandpass chambers, isobaric pairs and 1 to
        // 9 elements.
        case 8:
            return build({
                {"Lådtyp:",
                 "Välj sluten låda, basreflexlåda eller bandpasslåda av typ 1 eller typ 2. "
                 "Bilden visar lådtypen i genomskärning."},
                {"Volym och avstämning:",
                 "För sluten låda och basreflexlåda skriver du lådans volym i liter och för "
                 "basreflexlådan avstämningsfrekvensen i Hz. För sluten låda visas i stället "
                 "systemets Q-värde. Avstämningsförslag föreslår en avstämning för "
                 "basreflexlådan utifrån elementet och volymen."},
                {"Färgvarningar:",
                 "För basreflexlådan blir volymen röd när den är mindre än den minsta volym "
                 "elementet tål eller större än elementets Vas, och avstämningen röd när den "
                 "ligger mer än +-8 % från den rekommenderade avstämningen. Svart text betyder "
                 "att värdet ligger inom gränserna."},
                {"Låd-Q:",
                 "Låd-Q (Ql) beskriver lådans förluster genom läckage och dämpmaterial. Mer "
                 "dämpmaterial ger lägre Q-värde. Ingen dämpning motsvarar ungefär 15, och "
                 "normalt är ett värde runt 7."},
                {"Bandpasslåda:",
                 "En bandpasslåda har två kammare: Volym bak är kammaren bakom elementet och "
                 "Volym fram den kammare som ljudet går ut genom. Typ 1 har en sluten bakre "
                 "kammare och en avstämd främre, och fältet System-Q visar den bakre kammarens "
                 "Q-värde. Typ 2 har båda kamrarna avstämda, med en hög och en låg avstämning."},
                {"Isobarik och antal element:",
                 "Vid isobarikkoppling sitter elementen parvis bakom varandra, vilket halverar "
                 "den volym som behövs. Antalet element kan vara 1 till 9; med isobarik räknas "
                 "par."},
                {"Tips:",
                 "Med pil upp och pil ned i ett fält ökar och minskar du värdet med en tiondel, "
                 "och kurvan ritas om direkt. Skriver du ett frågetecken i volym-, avstämnings- "
                 "eller Låd-Q-fältet och lämnar fältet får du en förklaring."},
            });
        // Topic 9, bass reflex ports: count and diameter, the mounting's effect on length, air
        // speed against the 10 % guide, and the length warnings outside 1 to 50 cm.
        case 9:
            return build({
                {"",
                 "Här räknar du ut hur långa basreflexrören ska vara för att lådan ska få den "
                 "avstämning du har valt. För bandpasslådor räknas varje avstämd kammare för "
                 "sig."},
                {"Antal rör och diameter:",
                 "Välj antal rör, 1 till 9, och rörens innerdiameter i cm. Du kan också skriva "
                 "in rörets area i cm^2, så räknas diametern ut. Alla rör har samma diameter."},
                {"Montering:",
                 "Hur röret sitter påverkar dess verksamma längd: med en öppen ände, två öppna "
                 "ändar eller ingen öppen ände. Längden räknas ut med hänsyn till det."},
                {"Lufthastighet:",
                 "Lufthastigheten genom porten räknas ut vid den effekt du har angett under "
                 "Inställningar och visas i procent av ljudets hastighet och i m/s. Den bör "
                 "hållas under 10 % för att inte ge blåsljud; välj annars större diameter eller "
                 "fler rör."},
                {"",
                 "Blir röret längre än 50 cm eller kortare än 1 cm visas en varning. Tryck OK "
                 "för att föra över antal, diameter och längd till konstruktionen."},
            });
        // Topic 10, the box proposal for each box type. It includes the Qts range of 0.18 to 0.31
        // that the type 2 bandpass table requires.
        default:
            return build({
                {"",
                 "Lådförslaget räknar fram volym och avstämning för det aktiva elementet och "
                 "den lådtyp som är vald under Lådparametrar. För sluten låda föreslås den "
                 "volym som ger systemet Q-värdet 0,707, och för basreflexlåda volym och "
                 "avstämning utifrån elementets Qts."},
                {"Bandpasslåda typ 1:",
                 "Välj hur stor avvikelse i passbandet du tillåter i listan Avvikelse i dB, och "
                 "bestäm antingen den undre gränsfrekvensen (-3 dB) eller effektiviteten i dB. "
                 "Programmet räknar fram båda kamrarnas volymer och avstämningen."},
                {"Bandpasslåda typ 2:",
                 "Förslaget hämtas ur en tabell och kräver att elementets Qts ligger mellan "
                 "0,18 och 0,31."},
                {"", "Tryck Använd förslag för att föra över förslaget till konstruktionen."},
            });
    }
}

// Topics 11 to 13: elements and folders.
std::string elementTopic(int topic) {
    // Matches 11 and 12. The default serves 13, the last value that helpTopicText sends to this
    // function.
    switch (topic) {
        // Topic 11, creating an element: the meaning of each parameter, switching off Qms and Qes,
        // unit conversion, and saving versus loading into the design.
        case 11:
            return build({
                {"",
                 "Här skriver du in ett elements data från databladet och sparar dem som en "
                 "elementfil (.elm). Du kan också hämta en elementfil och ändra den."},
                {"Parametrarna:",
                 "Modell är elementets namn. Sd är membranets effektiva area i cm^2, Fs "
                 "resonansfrekvensen i Hz och Vas den ekvivalenta volymen i liter. Qts är "
                 "elementets totala Q-värde, Qms det mekaniska och Qes det elektriska. Re är "
                 "talspolens likströmsresistans i ohm."},
                {"Qms och Qes:",
                 "Känner du inte till Qms och Qes kan du stänga av dem; då räknar programmet "
                 "bara med Qts. När de används visas elementets verkningsgrad och känslighet "
                 "(dB vid 1 W på 1 m), som räknas fram ur dem."},
                {"Konvertera:",
                 "Anger databladet volymer i gallons, kubiktum eller kubikfot, eller mått i tum, "
                 "räknar du om dem till liter och millimeter med konverteringen."},
                {"Spara och ladda:",
                 "Spara skriver elementfilen. Ladda element för över elementet till "
                 "konstruktionen, så att lådberäkningen använder det, och visar det som aktivt "
                 "element i huvudfönstret."},
            });
        // Topic 12, unit conversion between litres, gallons, cubic inches and cubic feet, or
        // millimetres and inches.
        case 12:
            return build({
                {"",
                 "Datablad anger ofta volymer i amerikanska gallons, kubiktum eller kubikfot "
                 "och mått i tum. Här räknar du om dem till de enheter Kavelo använder."},
                {"",
                 "Välj Volym för liter, gallons, kubiktum och kubikfot, eller Distans för "
                 "millimeter och tum. Skriv in värdet och klicka sedan på den enhet som "
                 "värdet är angivet i. Värdet visas då i alla enheter, och den enhet du "
                 "klickade på står i rött."},
            });
        // Topic 13, creating a new folder for element and box files.
        default:
            return build({
                {"",
                 "Du kan samla element- och lådfiler i egna mappar. Tryck Ny mapp... i "
                 "elementfönstret och skriv mappens namn. Mappen skapas i den mapp som visas "
                 "och du kan genast spara filer i den."},
            });
    }
}

// Topic 14, room resonances: the fourteen lowest modes from the room's height, width and depth,
// and the ratios A and B compared against a ranking list.
std::string roomTopic() {
    return build({
        {"",
         "I ett rum uppstår stående vågor, resonanser, vid frekvenser som bestäms av rummets "
         "mått. De gör att vissa bastoner förstärks och andra försvagas där du sitter och "
         "lyssnar."},
        {"",
         "Skriv in rummets höjd, bredd och djup i meter och tryck Visa frekvenser. Listan "
         "visar resonansfrekvenserna i Hz. Dessa frekvenser är bara de 14 första (lägsta) "
         "resonanserna."},
        {"Proportioner:",
         "Värde A är bredden delad med höjden och värde B djupet delat med höjden. Jämför dem "
         "med ranglistan: ju högre upp ett par värden står, desto jämnare fördelas rummets "
         "resonanser. Ett rum med samma mått i två riktningar får resonanser som sammanfaller "
         "och förstärker varandra."},
    });
}

// Topic 15, the small calculators. Each calculation gets a heading of its list name framed by
// dashes, so the headings stand out from the plain paragraph above them.
std::string smallCalculatorsTopic() {
    return build({
        {"", "Välj beräkning i listan. Resultatet räknas ut när du lämnar ett fält."},
        {"------- dB-skillnad -------",
         "Räknar ut skillnaden i ljudnivå, i dB, mellan två effekter på slutsteget. Skriv in "
         "den lilla och den stora effekten i watt. En dubblad effekt ger ungefär 3 dB."},
        {"------- Linda egen spole -------",
         "Räknar ut hur du lindar en luftspole. Skriv in önskad induktans i mH och den "
         "resistans spolen högst får ha i ohm; du får antalet varv, lindningens längd och "
         "innerdiameter och trådens tjocklek."},
        {"------- Motsvarighet -------",
         "Räknar ut vilken storlek ett antal element behöver för att få samma membranyta som "
         "ett antal element av en annan storlek, i tum."},
        {"------- Våglängd -------", "Räknar ut våglängden i meter för en frekvens i Hz."},
        {"------- Fördröjning -------",
         "Räknar ut hur lång tid ljudet behöver för avståndet mellan två elements akustiska "
         "centrum. Skriv in avståndet i cm."},
    });
}

// Topic 16, the crossover pages. The first paragraph defines the field abbreviations Imp, Re, Le,
// Dämp and Fc, and the dashed headings then cover the filter, the conjugate link (together with
// the notch filter) and the attenuation.
std::string crossoverTopic() {
    return build({
        {"",
         "Delningsfiltret räknar du fram på fyra sidor: Delningsfilter, Dämpning, "
         "Konjugatlänk och Notchfilter. Imp är elementets impedans i ohm, Re talspolens "
         "likströmsresistans i ohm, Le talspolens induktans i mH, Dämp den dämpning du vill "
         "ha i dB och Fc delningsfrekvensen i Hz."},
        {"------- Delningsfilter -------",
         "Välj lågpass eller högpass, filtrets ordning och filtertyp, skriv in impedansen och "
         "delningsfrekvensen och tryck Beräkna. Komponenterna listas i ordning från förstärkaren "
         "mot elementet, spolar i mH och kondensatorer i uF."},
        {"------- Konjugatlänk -------",
         "En konjugatlänk är ett motstånd och en kondensator i serie, parallellt med elementet. "
         "Den tar bort impedansökningen från talspolens induktans, så att filtret ser en jämn "
         "last. Skriv in Re och Le. På sidan Notchfilter räknar du på samma sätt fram en krets "
         "som tar bort impedanstoppen vid elementets resonans, ur Fs, Re, Qes och Qms."},
        {"------- Dämpning -------",
         "Ett element som är känsligare än de andra dämpas med två motstånd, så att "
         "delningsfiltret fortfarande ser elementets impedans. Skriv in impedansen och "
         "dämpningen; R1 kopplas i serie med elementet och R2 parallellt med det."},
    });
}

// Topic 17, box dimensions: net volume and what adds to it, the two known inner measures, material
// thickness, and the resulting outer measures and cut list.
std::string boxDimensionsTopic() {
    return build({
        {"", "Här räknar du fram lådans mått från den volym konstruktionen behöver."},
        {"Lådtyperna:",
         "Välj Sluten, Basreflex, Bandpass eller Åttahörning. Skriv in nettovolymen, antalet "
         "element och den volym varje element tar, och för basreflex och bandpass även rörens "
         "antal, diameter och längd. Programmet räknar ut lådans totala invändiga volym."},
        {"Måtten:",
         "Markera det invändiga mått, bredd, djup eller höjd, som ska räknas ut, och skriv in "
         "de två andra i mm. Välj materialets tjocklek i listan."},
        {"Sågmått:",
         "Tryck Beräkna mått. Du får lådans yttermått och en lista över de färdiga lådsidor du "
         "ska såga, med materialtjockleken inräknad. Tillbaka tar dig till inmatningen igen."},
    });
}

// Topic 18, the tolerance band: spreads of 0 to 50 % on five values, the band formed from every
// -x, 0 and +x combination, and the bandpass type 2 combinations that are left out.
std::string toleranceBandTopic() {
    return build({
        {"",
         "Ett elements Fs, Vas och Qts varierar från exemplar till exemplar, ofta 10-20 %, "
         "och en byggd låda blir sällan exakt den ritade i volym och avstämning. "
         "Toleransbandet visar var den verkliga kurvan kan hamna."},
        {"Spridningen:",
         "Ange för Fs, Vas, Qts, lådvolym och avstämning hur många procent värdet kan avvika åt "
         "båda hållen, från 0 till 50. Med 0 används värdet som det står."},
        {"Bandet:",
         "Kavelo räknar frekvensgången för varje kombination av -x, 0 och +x av de värden som "
         "har en spridning, och fyller området mellan den lägsta och den högsta nivån bakom den "
         "aktuella kurvan. Kryssa i Visa toleransband för att se det; bandet följer varje "
         "ändring av konstruktionen."},
        {"Bandpass 2:",
         "De två avstämningarna flyttas mot varandra; kombinationer där de möts eller korsas "
         "kan inte beräknas och utelämnas. Fönstret säger hur många."},
    });
}

}  // namespace

// Returns the name stored at the topic's position in kNames, or an empty view for any number
// outside 0 to kHelpTopicCount - 1.
std::string_view helpTopicName(int topic) {
    // Without this check, a negative or too-large topic would index past the array's ends.
    if (topic < 0 || topic >= kHelpTopicCount) {
        return {};
    }
    // The cast cannot change the value, because topic is known by now to be non-negative.
    return kNames[static_cast<std::size_t>(topic)];
}

// Sends the topic to its group's builder by range, checking from the lowest range up. Topics 0 to
// 18 get a text, and every other number gets nullopt. For example, 7 fails the test for 2 or less,
// passes the test for 10 or less, and gets boxTopic's case 7.
std::optional<std::string> helpTopicText(int topic) {
    // Needed first, because the builders' defaults would answer any number: -1 would otherwise
    // pass the test below and get startTopic's introduction.
    if (topic < 0) {
        return std::nullopt;
    }
    // Only 0, 1 and 2 can reach startTopic, so its default branch means topic 2.
    if (topic <= 2) {
        return startTopic(topic);
    }
    // The earlier test has ruled out everything below 3, so boxTopic sees only 3 to 10.
    if (topic <= 10) {
        return boxTopic(topic);
    }
    // Only 11 to 13 reach elementTopic, so its default means 13.
    if (topic <= 13) {
        return elementTopic(topic);
    }
    // From 14 up, each number has a function of its own. This switch, not kHelpTopicCount, decides
    // where the texts end.
    switch (topic) {
        case 14:
            return roomTopic();
        case 15:
            return smallCalculatorsTopic();
        case 16:
            return crossoverTopic();
        case 17:
            return boxDimensionsTopic();
        case 18:
            return toleranceBandTopic();
        default:
            // Any number above 18, such as 19 or 1000, has no text.
            return std::nullopt;
    }
}

}  // namespace kavelo
