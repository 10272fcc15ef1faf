/*
 * Fills or snapshots the shared Design record. The creation, default-box and factory presets each
 * overwrite only the fields they assign. saveCurve copies the current element, box, chamber and
 * port values into the saved-curve fields. NumberOrText turns its empty, number or typed-text
 * state into a number or display text, and boxTypeName gives the type list's labels.
 */
#include "core/designstate.h"

#include "core/numbertext.h"

namespace kavelo {

std::optional<double> NumberOrText::toNumber() const {
    // A held float widens to double unchanged; the empty state falls through to nothing.
    if (const auto* f = std::get_if<float>(&value_)) {
        return *f;
    }
    if (const auto* t = std::get_if<std::string>(&value_)) {
        return parseNumber(*t);
    }
    return std::nullopt;
}

std::string NumberOrText::displayText() const {
    if (const auto* f = std::get_if<float>(&value_)) {
        return plainText(*f);
    }
    if (const auto* t = std::get_if<std::string>(&value_)) {
        return *t;
    }
    return "";
}

void applyCreationValues(Design& d) {
    d.graphLeft = kGraphLeft;
    d.graphTop = kGraphTop;
    d.graphRight = kGraphRight;
    d.graphBottom = kGraphBottom;
    d.portEndCorr = d.frontPortEndCorr = d.rearPortEndCorr = kDefaultEndCorrection;
    d.portDiameter = 10;
    d.frontPortDiameter = NumberOrText::number(10);
    d.rearPortDiameter = NumberOrText::number(10);
    d.portCount = 1;
    d.frontPortCount = NumberOrText::number(1);
    d.rearPortCount = NumberOrText::number(1);
    // Only these numeric snapshot fields are reset, and the chamber and port snapshot fields keep
    // what they held. savedBoxType 0 is kClosedBox.
    d.savedFs = d.savedVas = d.savedQts = d.savedClosedQtc = 0;
    d.savedVolume = d.savedTuning = 0;
    d.savedBoxType = 0;
    d.savedElemCount = 0;
    d.savedIsobaric = kFalse;
}

// Sets the single-box values and the bandpass chamber values together, so curveInputsComplete
// passes for any box type once the element figures are positive.
void applyDefaultBassReflexBox(Design& d) {
    d.boxVolume = 50;
    d.boxTuning = 40;
    d.elemCount = 1;
    d.calcDirect = kTrue;
    d.rearVolume = 60;
    d.frontVolume = 60;
    d.frontTuning = 80;
    d.rearTuning = 30;
    d.boxType = kBassReflexBox;
    d.portEndCorr = d.frontPortEndCorr = d.rearPortEndCorr = kDefaultEndCorrection;
}

void applyFactoryDesign(Design& d) {
    d.elemModel = "Dynaudio 30W54";
    d.elemFs = 22;
    d.elemVas = 257;
    // elemQts and elemQtsFile start equal; boxLossQ and the saved-curve fields are not touched
    // here.
    d.elemQts = d.elemQtsFile = 0.36f;
    d.elemQms = 2.41f;
    d.elemQes = 0.42f;
    d.elemRe = 6.25f;
    d.seriesRes = 0;
    d.elemSd = 400;
    d.useQmsQes = kTrue;
    d.boxType = kBassReflexBox;
    d.boxVolume = 120;
    d.boxTuning = 30;
    d.rearVolume = 80;
    d.frontVolume = 80;
    d.rearTuning = 30;
    d.frontTuning = 80;
    d.elemCount = 1;
    d.isobaric = kFalse;
    d.calcDirect = kTrue;
    d.portEndCorr = d.frontPortEndCorr = d.rearPortEndCorr = kDefaultEndCorrection;
}

void saveCurve(const Design& from, Design& to) {
    to.savedFs = from.elemFs;
    to.savedVas = from.elemVas;
    to.savedQts = from.elemQts;
    to.savedModel = from.elemModel;
    to.savedTuning = from.boxTuning;
    to.savedRearVolume = from.rearVolume;
    to.savedFrontVolume = from.frontVolume;
    to.savedRearTuning = from.rearTuning;
    to.savedFrontTuning = from.frontTuning;
    // A closed box stores its volume already ×1.2, computed in double before narrowing to float
    // (50 l saves as 60 l). Bandpass types leave savedVolume and savedClosedQtc as they were.
    switch (from.boxType) {
        case kClosedBox:
            to.savedBoxType = kClosedBox;
            to.savedVolume = static_cast<float>(static_cast<double>(from.boxVolume) * 1.2);
            to.savedClosedQtc = from.closedQtc;
            break;
        case kBassReflexBox:
            to.savedBoxType = kBassReflexBox;
            to.savedVolume = from.boxVolume;
            break;
        default:
            to.savedBoxType = from.boxType;
            break;
    }
    to.savedElemCount = from.elemCount;
    // Only -1 saves as true; any other nonzero value that isSet would accept saves as kFalse.
    to.savedIsobaric = from.isobaric == kTrue ? kTrue : kFalse;
    to.savedPortCount = from.portCount;
    to.savedPortLength = from.portLength;
    to.savedPortDiameter = from.portDiameter;
    to.savedRearQtc = from.rearQtc;
    to.savedFrontPortCount = from.frontPortCount;
    to.savedFrontPortDiameter = from.frontPortDiameter;
    to.savedFrontPortLength = from.frontPortLength;
    to.savedRearPortCount = from.rearPortCount;
    to.savedRearPortDiameter = from.rearPortDiameter;
    to.savedRearPortLength = from.rearPortLength;
}

void saveCurve(Design& d) {
    // Passing the same object for both is harmless, because every write goes to a saved field and
    // every read comes from a current one.
    saveCurve(d, d);
}

std::string boxTypeName(int boxType) {
    switch (boxType) {
        case kClosedBox:
            return "Sluten";
        case kBassReflexBox:
            return "Basreflex";
        case kBandpass1Box:
            return "Bandpass 1";
        case kBandpass2Box:
            return "Bandpass 2";
        default:
            return "";
    }
}

}  // namespace kavelo
