/*
 * Turns a Design into the texts of the printed page. The current or saved values are gathered into
 * a DesignValues, which column() lays out as captioned rows, with a box block chosen by box type.
 * printPageContent picks the ticked columns and normalises the free text's line breaks. A saved
 * closed box's volume is scaled back to its built size first. Nothing here draws; the page painter
 * takes the result.
 */
#include "files/printpage.h"

#include "core/numbertext.h"

namespace kavelo {

namespace {

// Shown in place of a port or tuning value that the box type does not have.
constexpr const char* kNone = "---";
/// A saved closed box's volume is kept 1.2 times larger; this undoes it.
constexpr double kClosedSavedVolumeFactor = 0.83335;

std::string yesNo(Flag f) {
    return isSet(f) ? "Ja" : "Nej";
}

std::string withUnit(float value, const char* unit) {
    return plainText(value) + " " + unit;
}

/// "1 st 10 x 12,3 cm"
std::string portLine(const std::string& count, const std::string& diameter,
                     const std::string& length) {
    return count + " st " + diameter + " x " + length + " cm";
}

/// A saved closed box is printed as built, to a tenth of a litre.
std::string boxVolumeText(const DesignValues& v) {
    // Only saved values are rounded to one decimal, since undoing the closed-box factor leaves
    // long fractions such as 50.001.
    return v.saved ? plainText(static_cast<float>(roundToPattern(v.boxVolume, "#.#")))
                   : plainText(static_cast<float>(v.boxVolume));
}

PrintColumn column(std::string heading, const DesignValues& v) {
    PrintColumn c;
    c.heading = std::move(heading);
    c.general = {
        {"model", "Modell:", v.model},
        {"resfreq", "Res.frekv:", withUnit(v.fs, "Hz")},
        {"eqvol", "Ekv.volym:", withUnit(v.vas, "liter")},
        {"qval", "Q-Värde:", plainText(v.qts)},
        {"boxtype", "Princip:", printedBoxTypeName(v.boxType)},
        {"onetwo", "Ant. element:", std::to_string(v.elemCount)},
        {"pushpull", "Isobarik:", yesNo(v.isobaric)},
    };
    // Both bandpass types show both volumes. The single-port type fills the rear port and rear
    // tuning rows with kNone, so the rows stay the same for both types.
    if (v.boxType == kBandpass1Box || v.boxType == kBandpass2Box) {
        const bool two = v.boxType == kBandpass2Box;
        c.boxBlock = PrintBoxBlock::Bandpass;
        c.box = {
            {"boxvolymbak", "Volym bak:", withUnit(v.rearVolume, "liter")},
            {"boxvolymfram", "Volym fram:", withUnit(v.frontVolume, "liter")},
            {"portbak", "Rör bak Dia*L", two ? v.rearPort : kNone},
            {"portfram", "Rör fram Dia*L", v.frontPort},
            {"portresbak", "Avstäm. bak:", two ? withUnit(v.rearTuning, "Hz") : kNone},
            {"portresfram", "Avstäm. fram:", withUnit(v.frontTuning, "Hz")},
        };
    } else {
        // Any other box type takes the closed/bass reflex block. Only a bass reflex box gets real
        // port and tuning text; the rest show kNone.
        const bool reflex = v.boxType == kBassReflexBox;
        c.boxBlock = PrintBoxBlock::ClosedOrBassReflex;
        c.box = {
            {"boxvolym", "Lådvolym:", boxVolumeText(v) + " liter"},
            {"portsizee", "Rörmått Dia*L", reflex ? v.port : kNone},
            {"portresonans", "Avstämning:", reflex ? withUnit(v.tuning, "Hz") : kNone},
        };
    }
    return c;
}

std::string normalisedLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF and a lone CR each become one LF, and a lone LF is copied as is, so "a\r\nb\rc\nd"
        // becomes "a\nb\nc\nd". The output is never longer than the input, so the reserve is
        // enough.
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string printedBoxTypeName(int boxType) {
    // The page spells the bandpass types out; the others as the type list.
    if (boxType == kBandpass1Box || boxType == kBandpass2Box) {
        // The printed number is the box type less one.
        return "Bandpass typ " + std::to_string(boxType - 1);
    }
    return boxTypeName(boxType);
}

double savedBoxVolumeAsBuilt(const Design& d) {
    // Only a saved closed box is scaled: 60 saved litres come out as 50.001.
    if (d.savedBoxType == kClosedBox) {
        return static_cast<double>(d.savedVolume) * kClosedSavedVolumeFactor;
    }
    return d.savedVolume;
}

DesignValues currentDesignValues(const Design& d) {
    // The aggregate initialisation follows the field order of DesignValues, so a field added or
    // moved there must be matched here. The integer port count goes through std::to_string and the
    // floats through plainText. The bandpass ports are number-or-text values shown with
    // displayText.
    return {
        false,
        d.elemModel,
        d.elemFs,
        d.elemVas,
        d.elemQts,
        d.boxType,
        d.elemCount,
        d.isobaric,
        d.boxVolume,
        d.closedQtc,
        portLine(std::to_string(d.portCount), plainText(d.portDiameter), plainText(d.portLength)),
        d.boxTuning,
        d.rearVolume,
        d.frontVolume,
        portLine(d.rearPortCount.displayText(), d.rearPortDiameter.displayText(),
                 d.rearPortLength.displayText()),
        portLine(d.frontPortCount.displayText(), d.frontPortDiameter.displayText(),
                 d.frontPortLength.displayText()),
        d.rearTuning,
        d.frontTuning};
}

DesignValues savedDesignValues(const Design& d) {
    // Setting saved to true makes boxVolumeText round the volume, which here is the as-built value
    // rather than the stored one.
    return {true,
            d.savedModel,
            d.savedFs,
            d.savedVas,
            d.savedQts,
            d.savedBoxType,
            d.savedElemCount,
            d.savedIsobaric,
            savedBoxVolumeAsBuilt(d),
            d.savedClosedQtc,
            portLine(std::to_string(d.savedPortCount), plainText(d.savedPortDiameter),
                     plainText(d.savedPortLength)),
            d.savedTuning,
            d.savedRearVolume,
            d.savedFrontVolume,
            portLine(d.savedRearPortCount.displayText(), d.savedRearPortDiameter.displayText(),
                     d.savedRearPortLength.displayText()),
            portLine(d.savedFrontPortCount.displayText(), d.savedFrontPortDiameter.displayText(),
                     d.savedFrontPortLength.displayText()),
            d.savedRearTuning,
            d.savedFrontTuning};
}

PrintColumn currentPrintColumn(const Design& d) {
    return column("Konstruktionsdata", currentDesignValues(d));
}

PrintColumn savedPrintColumn(const Design& d) {
    return column("Konstruktionsdata - sparad", savedDesignValues(d));
}

std::optional<PrintPageContent> printPageContent(const Design& d, PrintChoice choice,
                                                 std::string_view freeText) {
    // With neither column chosen there is no page; callers check the choice first.
    if (!choice.current && !choice.saved) {
        return std::nullopt;
    }
    PrintPageContent page;
    if (choice.current) {
        page.current = currentPrintColumn(d);
    }
    if (choice.saved) {
        page.saved = savedPrintColumn(d);
    }
    page.freeText = normalisedLines(freeText);
    return page;
}

}  // namespace kavelo
