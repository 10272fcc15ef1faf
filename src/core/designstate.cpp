#include "core/designstate.h"

#include "core/numbertext.h"

namespace kavelo {

std::optional<double> NumberOrText::toNumber() const {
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
    d.savedFs = d.savedVas = d.savedQts = d.savedClosedQtc = 0;
    d.savedVolume = d.savedTuning = 0;
    d.savedBoxType = 0;
    d.savedElemCount = 0;
    d.savedIsobaric = kFalse;
}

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

void saveCurve(Design& d) {
    d.savedFs = d.elemFs;
    d.savedVas = d.elemVas;
    d.savedQts = d.elemQts;
    d.savedModel = d.elemModel;
    d.savedTuning = d.boxTuning;
    d.savedRearVolume = d.rearVolume;
    d.savedFrontVolume = d.frontVolume;
    d.savedRearTuning = d.rearTuning;
    d.savedFrontTuning = d.frontTuning;
    switch (d.boxType) {
        case kClosedBox:
            d.savedBoxType = kClosedBox;
            d.savedVolume = static_cast<float>(static_cast<double>(d.boxVolume) * 1.2);
            d.savedClosedQtc = d.closedQtc;
            break;
        case kBassReflexBox:
            d.savedBoxType = kBassReflexBox;
            d.savedVolume = d.boxVolume;
            break;
        default:
            d.savedBoxType = d.boxType;
            break;
    }
    d.savedElemCount = d.elemCount;
    d.savedIsobaric = d.isobaric == kTrue ? kTrue : kFalse;
    d.savedPortCount = d.portCount;
    d.savedPortLength = d.portLength;
    d.savedPortDiameter = d.portDiameter;
    d.savedRearQtc = d.rearQtc;
    d.savedFrontPortCount = d.frontPortCount;
    d.savedFrontPortDiameter = d.frontPortDiameter;
    d.savedFrontPortLength = d.frontPortLength;
    d.savedRearPortCount = d.rearPortCount;
    d.savedRearPortDiameter = d.rearPortDiameter;
    d.savedRearPortLength = d.rearPortLength;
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
