/*
 * Checks the summary text and its helpers. closedBoxVerdict grades a closed-box Qtc. updateSummary
 * builds the summary line, its colours and its port lengths from a Design and the field texts.
 * portLengthCm, recommendedTuning and tuningAdvice return results that hold either a value or an
 * error. The fixture loads the factory design and creation values with ',' as separator, and each
 * test changes only the fields it needs.
 */
#include "core/summary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numbertext.h"

namespace kavelo {
namespace {

class SummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDecimalSeparator(',');
        applyFactoryDesign(d);
        applyCreationValues(d);
    }
    Design d;
};

TEST_F(SummaryTest, QtcVerdictBoundaries) {
    struct Case {
        float q;
        const char* starts;
        std::optional<float> rounded;
    } cases[] = {
        {0.5499f, "Lådans Qtc är lågt.", std::nullopt},
        {0.55f, "Qtc är ganska bra", std::nullopt},
        {0.62f, "Du har lyckats bra", std::nullopt},
        {0.68f, "Du har lyckats bra", std::nullopt},
        {0.6801f, "Ett Qtc på 0,68 är i stort sett perfekt.", 0.68f},
        {0.7256f, "Ett Qtc på 0,726 är i stort sett perfekt.", 0.726f},
        {0.73f, "Ett Qtc på 0,73 är", 0.73f},
        {0.7301f, "Du har lyckats bra", std::nullopt},
        {0.8f, "Du har lyckats bra", std::nullopt},
        {0.8001f, "Lådans Qtc i detta fall", std::nullopt},
        {1.0f,
         "Lådans Qtc i detta fall anses vara rimligt av vissa, men kan få problem med "
         "transienter.",
         std::nullopt},
        {1.2f, "Du bör öka lådvolymen", std::nullopt},
        {1.4f, "Ett så högt Qtc som 1,4 utmärker sig", 1.4f},
        {1.4001f, "Denna låda är direkt olämplig att bygga!", std::nullopt},
    };
    // Each case sits on or just past a band edge, such as 0.55, 0.68, 0.73, 0.8 and 1.4. The
    // 0.68–0.73 band and 1.4 quote the Qtc rounded to three decimals, so 0.7256 shows as 0,726.
    for (const auto& c : cases) {
        const auto v = closedBoxVerdict(c.q);
        // rfind(prefix, 0) == 0 checks only that the verdict starts with the expected words.
        EXPECT_EQ(v.text.rfind(c.starts, 0), 0u) << c.q << ": " << v.text;
        EXPECT_EQ(v.roundedQtc, c.rounded) << c.q;
    }
}

TEST_F(SummaryTest, ClosedBoxLineQuotesTheFieldsAndTheAcousticVolume) {
    d.boxType = kClosedBox;
    d.closedQtc = 0.827f;
    // The line quotes the Qtc field text, and Vab comes from the volume text as 33,3 × 1.2 =
    // 39,96.
    const auto s = updateSummary(d, {"33,3", "0,827"});
    EXPECT_EQ(s.text,
              "Lådans Qtc i detta fall anses vara rimligt av vissa, men kan få problem med "
              "transienter. (Qtc = 0,827)\r\nDen akusktiska volymen (Vab) är 39,96 liter.");
    EXPECT_EQ(s.colour, kDarkRed);
    EXPECT_FALSE(s.portLength.has_value());

    // A volume text that does not parse turns the summary into error 13.
    const auto bad = updateSummary(d, {"abc", "0,827"});
    EXPECT_EQ(bad.text, "Ett fel uppstod.\r\n[13] Typerna stämmer inte överens");
}

TEST_F(SummaryTest, PortLength) {
    // One 10 cm port at 40 Hz in 50 l gives 22.3 cm, the same as portLength's "22,3".
    EXPECT_FLOAT_EQ(portLengthCm(1, 10, 40, 50, 0.732).value(), 22.3f);
    // Two ports of 10 cm act as one of 10 × √2 cm.
    EXPECT_FLOAT_EQ(portLengthCm(2, 10, 40, 50, 0.732).value(),
                    portLengthCm(1, 10 * std::sqrt(2.0), 40, 50, 0.732).value());
    // A negative length is returned rather than refused.
    EXPECT_LT(portLengthCm(1, 5, 120, 100, 0.732).value(), 0);  // shown as computed
    EXPECT_EQ(portLengthCm(1, 10, 0, 50, 0.732).error().number, 11);
    // A length a single cannot hold fails like any other computation.
    const auto huge = portLengthCm(3e38, 3e38, 3e38, 3e38, 0.732);
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().number, 6);
    // A length beyond a single's range, whether from huge inputs or a tiny tuning and volume,
    // fails with error 6.
    EXPECT_EQ(portLengthCm(1, 10, 1e-38, 1e-38, 0.732).error().number, 6);
}

TEST_F(SummaryTest, BassReflexLineAndColours) {
    d.elemFs = 30;
    d.elemVas = 100;
    d.elemSd = 400;
    d.boxVolume = 50;
    d.boxTuning = 40;
    d.portDiameter = 10;
    const auto s = updateSummary(d, defaultFieldTexts(d));
    // The bass-reflex line shows volume, port count, diameter, length to one decimal and tuning.
    EXPECT_EQ(s.text, "Volym: 50 liter.   Port: 1 st  ø10 x 22,3cm (40 Hz)");
    EXPECT_FLOAT_EQ(*s.portLength, 22.3f);
    EXPECT_EQ(s.tuningFieldColour, kBlack);  // F = 37,4; 40 is within 8 %
    EXPECT_EQ(s.volumeFieldColour, kBlack);

    Design applied = d;
    applySummary(applied, s);
    // applySummary copies the computed port length into the Design.
    EXPECT_FLOAT_EQ(applied.portLength, 22.3f);
}

TEST_F(SummaryTest, RecommendedTuning) {
    d.elemFs = 30;
    d.elemVas = 100;
    d.elemCount = 1;
    d.boxVolume = 100;
    // The advice equals Fs when Vas matches the volume (100 l → 30 Hz) and rises for a smaller box
    // (50 l → 37.4). Isobaric coupling brings the ratio back to 1.
    EXPECT_DOUBLE_EQ(recommendedTuning(d).value(), 30);
    d.boxVolume = 50;
    EXPECT_DOUBLE_EQ(recommendedTuning(d).value(), 37.4);
    EXPECT_EQ(formatPattern(recommendedTuning(d).value(), "#.#"), "37,4");
    d.isobaric = kTrue;  // halves Vas: back to N / V = 1
    EXPECT_DOUBLE_EQ(recommendedTuning(d).value(), 30);
    d.boxVolume = 0;
    // A zero volume makes the advice an error rather than a value.
    EXPECT_FALSE(recommendedTuning(d).ok());
}

TEST_F(SummaryTest, TuningAdviceAndTheTuningFieldsLimits) {
    // With Vas equal to the volume the advice is Fs itself.
    d.elemVas = 50;
    d.elemCount = 1;
    d.boxVolume = 50;
    struct Case {
        float fs;
        const char* text;
        bool refused;  // the tuning field takes 5 < F < 121, and 0
    } cases[] = {
        {37.4f, "37,4", false}, {120.9f, "120,9", false}, {121, "121", true},
        {5.1f, "5,1", false},   {5, "5", true},           {0, "0", false},
    };
    // The edges 5 and 121 add the refusal sentence while still giving the question; 0 is accepted
    // without one.
    for (const auto& c : cases) {
        d.elemFs = c.fs;
        const auto advice = tuningAdvice(d);
        ASSERT_TRUE(advice.ok()) << c.text;
        EXPECT_EQ(advice.value().text, c.text);
        // tuningHz is compared with decimalValue of the single, not with the widened float.
        EXPECT_DOUBLE_EQ(advice.value().tuningHz, decimalValue(c.fs)) << c.text;
        EXPECT_EQ(advice.value().question, std::string("Avstämningsfrekvensen bör ligga runt ") +
                                               c.text + " Hz\r\nVill du använda denna avstämning?");
        EXPECT_EQ(advice.value().refusal.has_value(), c.refused) << c.text;
        if (c.refused) {
            EXPECT_EQ(*advice.value().refusal, std::string(c.text) + " är ett orimligt värde!");
        }
    }
    d.boxVolume = 0;
    EXPECT_FALSE(tuningAdvice(d).ok());
}

TEST_F(SummaryTest, TuningColourBoundariesAreRed) {
    d.elemFs = 30;
    d.elemVas = 100;
    d.elemSd = 400;
    d.boxVolume = 100;  // F = 30
    struct Case {
        float tuning;
        Rgb colour;
    } cases[] = {{27.6f, kRed}, {27.61f, kBlack}, {32.39f, kBlack}, {32.4f, kRed}};
    for (const auto& c : cases) {
        d.boxTuning = c.tuning;
        EXPECT_EQ(updateSummary(d, defaultFieldTexts(d)).tuningFieldColour, c.colour) << c.tuning;
    }
}

TEST_F(SummaryTest, VolumeColourOutsideTheElementsRange) {
    d.elemFs = 30;
    d.elemVas = 100;
    d.elemSd = 400;  // minimum 20 l per element
    d.boxTuning = 30;
    struct Case {
        float volume;
        int count;
        Rgb colour;
    } cases[] = {{19.9f, 1, kRed},  {20, 1, kBlack},  {100, 1, kBlack},
                 {100.5f, 1, kRed}, {150, 2, kBlack}, {39, 2, kRed}};
    for (const auto& c : cases) {
        d.boxVolume = c.volume;
        d.elemCount = static_cast<std::int16_t>(c.count);
        EXPECT_EQ(updateSummary(d, defaultFieldTexts(d)).volumeFieldColour, c.colour)
            << c.volume << " × " << c.count;
    }
}

TEST_F(SummaryTest, BandpassLinesAndPortValuesAsHeld) {
    d.boxType = kBandpass1Box;
    d.frontVolume = 60;
    d.rearVolume = 40;
    d.frontTuning = 80;
    d.rearQtc = 0.707f;
    // A diameter held as the text "7,5" is quoted in the line as written.
    d.frontPortDiameter = NumberOrText::text("7,5");
    auto s = updateSummary(d, defaultFieldTexts(d));
    const std::string front = "Främre kammare, Volym: 60 liter.   Port: 1 st  ø7,5 x " +
                              s.frontPortLength->displayText() + "cm (80 Hz)";
    EXPECT_EQ(s.text, front + "\r\nBakre kammare, Volym: 40 liter.   System-Q: 0,707");
    EXPECT_EQ(s.frontPortLength->displayText(),
              formatPattern(portLengthCm(1, 7.5, 80, 60, 0.732).value(), "#.#"));

    EXPECT_EQ(s.colour, kDarkRed);

    d.boxType = kBandpass2Box;
    d.rearTuning = 40;
    s = updateSummary(d, defaultFieldTexts(d));
    EXPECT_NE(s.text.find("\r\nBakre kammare, Volym: 40 liter.   Port: 1 st  ø10 x "),
              std::string::npos);
    EXPECT_TRUE(s.rearPortLength.has_value());
    EXPECT_EQ(s.colour, kDarkRed);

    // A port count held as text that is not a number turns the whole summary into error 13.
    d.rearPortCount = NumberOrText::text("två");
    s = updateSummary(d, defaultFieldTexts(d));
    EXPECT_EQ(s.text, "Ett fel uppstod.\r\n[13] Typerna stämmer inte överens");
}

TEST_F(SummaryTest, AFailedBandpassLineStaysGrey) {
    // The line is grey while the port lengths are computed and turns dark
    // red only when they are done; a failure in either chamber stays grey.
    d.frontVolume = 60;
    d.rearVolume = 40;
    d.frontTuning = 80;
    d.rearTuning = 40;
    struct Case {
        const char* name;
        std::int16_t type;
        bool frontFails;
    } cases[] = {
        {"bandpass 1, front port", kBandpass1Box, true},
        {"bandpass 2, front port", kBandpass2Box, true},
        {"bandpass 2, rear port", kBandpass2Box, false},
    };
    for (const auto& c : cases) {
        Design bad = d;
        bad.boxType = c.type;
        (c.frontFails ? bad.frontTuning : bad.rearTuning) = 0;  // divides by the tuning
        const auto s = updateSummary(bad, defaultFieldTexts(bad));
        // A failed line starts with the error heading and its colour stays kGrey instead of
        // kDarkRed.
        EXPECT_EQ(s.text.rfind("Ett fel uppstod.\r\n", 0), 0u) << c.name;
        EXPECT_EQ(s.colour, kGrey) << c.name;
    }
}

}  // namespace
}  // namespace kavelo
