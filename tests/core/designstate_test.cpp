/*
 * Tests Design, the record holding the element, the box, the saved curve and the window settings,
 * together with the functions that preset it. applyCreationValues clears the saved numbers but
 * keeps the saved model and sets graph and port defaults. applyFactoryDesign and
 * applyDefaultBassReflexBox fill in a complete example. saveCurve copies current values into the
 * saved fields by box type, and NumberOrText holds either a number or the text typed.
 */
#include "core/designstate.h"

#include <gtest/gtest.h>

#include "core/numbertext.h"

namespace kavelo {
namespace {

TEST(DesignStateTest, StartsEmpty) {
    const Design d;
    EXPECT_EQ(d.elemFs, 0);
    EXPECT_EQ(d.elemModel, "");
    EXPECT_TRUE(d.frontPortCount.isEmpty());
    EXPECT_EQ(d.calcDirect, kFalse);
}

TEST(DesignStateTest, CreationValuesKeepSavedModelButClearSavedNumbers) {
    Design d;
    d.savedModel = "Bas 200";
    d.savedFs = 28;
    d.savedVolume = 60;
    d.savedBoxType = 3;
    d.savedIsobaric = kTrue;
    d.savedRearVolume = 40;  // not among the cleared fields
    applyCreationValues(d);
    EXPECT_EQ(d.savedModel, "Bas 200");
    EXPECT_EQ(d.savedFs, 0);
    EXPECT_EQ(d.savedVolume, 0);
    EXPECT_EQ(d.savedBoxType, 0);
    EXPECT_EQ(d.savedIsobaric, kFalse);
    EXPECT_EQ(d.savedRearVolume, 40);
    // Creation values also set the graph position, the rear port end correction and the front port
    // defaults.
    EXPECT_EQ(d.graphLeft, 600);
    EXPECT_EQ(d.graphBottom, 4100);
    EXPECT_FLOAT_EQ(d.rearPortEndCorr, 0.732f);
    EXPECT_EQ(d.portCount, 1);
    EXPECT_EQ(d.frontPortDiameter, NumberOrText::number(10));
}

TEST(DesignStateTest, FactoryAndDefaultBoxes) {
    Design f;
    applyFactoryDesign(f);
    EXPECT_EQ(f.elemModel, "Dynaudio 30W54");
    EXPECT_FLOAT_EQ(f.elemQtsFile, 0.36f);
    EXPECT_EQ(f.boxType, kBassReflexBox);
    EXPECT_EQ(f.boxVolume, 120);
    EXPECT_EQ(f.useQmsQes, kTrue);

    Design b;
    applyDefaultBassReflexBox(b);
    EXPECT_EQ(b.boxVolume, 50);
    EXPECT_EQ(b.boxTuning, 40);
    EXPECT_EQ(b.rearTuning, 30);
    EXPECT_EQ(b.calcDirect, kTrue);
}

TEST(DesignStateTest, SaveCurveByBoxType) {
    Design d;
    applyFactoryDesign(d);
    d.boxVolume = 50;
    d.closedQtc = 0.827f;
    d.frontPortLength = NumberOrText::text("12,3");

    // For a closed box the saved volume is 60, not boxVolume's 50. The front port length is saved
    // as the text given.
    d.boxType = kClosedBox;
    saveCurve(d);
    EXPECT_EQ(d.savedBoxType, kClosedBox);
    EXPECT_FLOAT_EQ(d.savedVolume, 60);
    EXPECT_FLOAT_EQ(d.savedClosedQtc, 0.827f);
    EXPECT_EQ(d.savedFrontPortLength, NumberOrText::text("12,3"));

    d.boxType = kBassReflexBox;
    saveCurve(d);
    EXPECT_EQ(d.savedVolume, 50);

    d.boxType = kBandpass2Box;
    d.boxVolume = 99;
    d.isobaric = 1;  // a stray value is not "true": only -1 is
    saveCurve(d);
    EXPECT_EQ(d.savedBoxType, kBandpass2Box);
    // After saving bandpass 2 with boxVolume 99, the saved volume stays 50.
    EXPECT_EQ(d.savedVolume, 50);
    EXPECT_EQ(d.savedIsobaric, kFalse);
}

TEST(NumberOrTextTest, NumbersAndTexts) {
    // This suite has no fixture, so it sets the separator itself. An empty value has no number and
    // displays as "".
    setDecimalSeparator(',');
    EXPECT_EQ(NumberOrText::number(7.5f).displayText(), "7,5");
    EXPECT_EQ(NumberOrText::text("7,5").toNumber(), 7.5);
    EXPECT_FALSE(NumberOrText::text("sju").toNumber().has_value());
    EXPECT_FALSE(NumberOrText().toNumber().has_value());
    EXPECT_EQ(NumberOrText().displayText(), "");
}

}  // namespace
}  // namespace kavelo
