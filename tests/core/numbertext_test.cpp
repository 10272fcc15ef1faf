/*
 * Checks the number text layer. parseNumber and the display formatters follow a process-wide
 * decimal separator set by setDecimalSeparator. fileNumber and parseFileNumber write and read a
 * point even when that separator is a comma. The parameterised fixture runs each case once with
 * ',' and once with '.', rewriting the expected texts through withSeparator. Afterwards it
 * restores ',' so that suites which never set the separator still see a comma.
 */
#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <string>

namespace kavelo {
namespace {

// Expected texts are written with "," and adapted to the separator under test.
std::string withSeparator(std::string text, char sep) {
    // Replaces every comma, so an expected text cannot hold a comma that is meant literally.
    for (char& c : text) {
        if (c == ',') {
            c = sep;
        }
    }
    return text;
}

class NumberTextTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { setDecimalSeparator(GetParam()); }
    // Resetting here keeps '.' from lingering as the global separator after the Point
    // instantiation.
    void TearDown() override { setDecimalSeparator(','); }
    std::string sv(const char* text) const { return withSeparator(text, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, ::testing::Values(',', '.'),
                         [](const auto& info) {
                             return std::string(info.param == ',' ? "Comma" : "Point");
                         });

TEST_P(NumberTextTest, ReadsTheShapesUsersAndPatternsProduce) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12.5}, {"33,", 33},     {",5", 0.5}, {"  7 ", 7},
        {"-5", -5},     {"+2,25", 2.25}, {"0", 0},    {"1,5E3", 1500},
        {"2e-2", 0.02}, {"-,25", -0.25}, {",", 0},  // 0 as earlier versions showed it
    };
    // Accepted forms include surrounding blanks, an explicit sign, a separator with no digits on
    // one side, and an exponent. A lone separator reads as 0.
    for (const auto& c : cases) {
        const auto v = parseNumber(sv(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

TEST_P(NumberTextTest, RefusesWhatIsNotANumber) {
    for (const char* text :
         {"", " ", "abc", "?", ",E5", "1,2,3", "12a", "1E", "--1", "1 2", ",,"}) {
        EXPECT_FALSE(parseNumber(sv(text)).has_value()) << text;
    }
    const char other = GetParam() == ',' ? '.' : ',';
    // The separator that is not under test is rejected, so "12.5" fails while ',' is set.
    EXPECT_FALSE(parseNumber(std::string("12") + other + "5").has_value());
}

TEST_P(NumberTextTest, PlainTextOfSingles) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {120.0f, "120"},
        {0.5f, "0,5"},
        {-0.5f, "-0,5"},
        {22.3f, "22,3"},
        {0.35f, "0,35"},
        {1.0f / 3.0f, "0,3333333"},
        {2.0f / 3.0f, "0,6666667"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1,234568E+07"},
        {0.0001f, "0,0001"},
        {0.00001f, "1E-05"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {9999999.5f, "1E+07"},
        {0.732f, "0,732"},
    };
    for (const auto& c : cases) {
        // plainText shows at most seven significant digits of a single. It switches to exponent
        // form for 12345678 and 0.00001, rounds 9999999.5 up to 1E+07, and prints negative zero as
        // 0.
        EXPECT_EQ(plainText(c.value), sv(c.text)) << c.value;
    }
}

TEST_P(NumberTextTest, PlainTextOfDoublesKeepsFifteenDigits) {
    // plainText15 keeps fifteen significant digits. 33.3 × 1.2 shows as 39,96, while 0.1f widened
    // to double shows its binary error.
    EXPECT_EQ(plainText15(50.0 * 1.2), sv("60"));
    EXPECT_EQ(plainText15(33.3 * 1.2), sv("39,96"));
    EXPECT_EQ(plainText15(1.0 / 3.0), sv("0,333333333333333"));
    EXPECT_EQ(plainText15(static_cast<double>(0.1f)), sv("0,100000001490116"));
}

TEST_P(NumberTextTest, Patterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {33, "#.##", "33"},       {33.333, "#.##", "33,33"}, {0.5, "#.##", "0,5"},
        {32.46, "#.#", "32,5"},   {0.125, "#.##", "0,13"},   {2.5, "#", "3"},
        {-2.5, "#", "-3"},        {0.827, "#.###", "0,827"}, {20, "#.#", "20"},
        {10, "#.#", "10"},        {0, "#.##", "0"},          {0.3, "#", "0"},
        {-0.001, "#.##", "0"},    {0.5, "0.0", "0,5"},       {3, "0.00", "3,00"},
        {3.456, "0.00", "3,46"},  {12.34, "000.0", "012,3"}, {1234.56, "000.0", "1234,6"},
        {9.96, "#.#", "10"},      {99.995, "#.##", "100"},   {37.45, "#.#", "37,5"},
        {89.4, "#", "89"},        {1e-9, "#.###", "0"},      {0.02, "#.##", "0,02"},
        {-0.25, "#.##", "-0,25"}, {27, "#.#", "27"},         {39.004, "#.##", "39"},
        {0, "0.0", "0,0"},        {-0.04, "#.#", "0"},
    };
    for (const auto& c : cases) {
        // '#' drops digits that carry nothing and '0' forces one, as in 012,3. Halves round away
        // from zero (2.5 → 3, -2.5 → -3). A result that rounds to zero loses its sign, so -0.04
        // with #.# gives 0.
        EXPECT_EQ(formatPattern(c.value, c.pattern), sv(c.text)) << c.value << " " << c.pattern;
    }
}

TEST_P(NumberTextTest, SinglesRoundOnTheirOwnDecimalForm) {
    // 0.35f lies just below 0.35; the user wrote 0.35 and expects "0,4".
    EXPECT_EQ(formatPattern(0.35f, "#.#"), sv("0,4"));
    EXPECT_EQ(formatPattern(0.35f, "#.##"), sv("0,35"));
    // Widened to double first, the value stays just below 0.35 and rounds down to 0,3.
    EXPECT_EQ(formatPattern(static_cast<double>(0.35f), "#.#"), sv("0,3"));
    // The single 1.005f also rounds up, because rounding works on the single's decimal form.
    EXPECT_EQ(formatPattern(1.005f, "#.##"), sv("1,01"));
}

TEST_P(NumberTextTest, PatternedTextReadsBackAsTheRoundedValue) {
    for (double v : {33.0, 0.5, 12.345, 1900.0}) {
        const auto back = parseNumber(formatPattern(v, "#.##"));
        ASSERT_TRUE(back.has_value()) << v;
        // The text from formatPattern parses back to exactly roundToPattern's value, so the shown
        // value and the rounded value agree.
        EXPECT_DOUBLE_EQ(*back, roundToPattern(v, "#.##"));
    }
    // The float overload rounds 22.35f on its decimal form, giving 22.4f.
    EXPECT_FLOAT_EQ(roundToPattern(22.35f, "#.#"), 22.4f);
    EXPECT_DOUBLE_EQ(roundToPattern(0.8265, "#.###"), 0.827);
}

TEST(FileNumberTest, WritesShortestTextWithPoint) {
    // The separator is set to ',' to show that fileNumber ignores it.
    setDecimalSeparator(',');
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {28.5f, "28.5"},
        {1600.0f, "1600"},
        {0.0f, "0"},
        {0.35f, "0.35"},
        {-1.0f, "-1"},
        {0.732f, "0.732"},
        {62.0f, "62"},
        {1e-6f, "0.000001"},
        {-0.0f, "0"},
        {16777216.0f, "16777216"},
        // Far from 1: the exponent form, not 39 digits.
        {3e38f, "3E+38"},
        {-3.4028235e38f, "-3.4028235E+38"},
        {1e-38f, "1E-38"},
        {1e20f, "1E+20"},
    };
    // Writes the shortest text that reads back to the same single. Integers up to 16777216 stay
    // plain, and negative zero writes as 0.
    for (const auto& c : cases) {
        EXPECT_EQ(fileNumber(c.value), c.text) << c.value;
    }
}

TEST(FileNumberTest, EveryWrittenSingleReadsBackExactly) {
    // Values near the largest single, the smallest normal single and a subnormal must all survive
    // the round trip exactly.
    for (float v : {0.1f, 1.0f / 3.0f, 123.456f, 3.4e38f, 1.17549435e-38f, 7.0e-45f, 0.999999f}) {
        const auto back = parseFileNumber(fileNumber(v));
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_EQ(static_cast<float>(*back), v);
    }
}

TEST(FileNumberTest, ReadsWithOrWithoutLeadingZero) {
    setDecimalSeparator(',');
    EXPECT_EQ(parseFileNumber(".35"), parseFileNumber("0.35"));
    EXPECT_DOUBLE_EQ(*parseFileNumber(" 28.5 "), 28.5);
    // A comma is refused in file text, whatever the display separator is.
    EXPECT_FALSE(parseFileNumber("28,5").has_value());
}

TEST(PrintedIntegerTest, LeadingBlankOrSignAndTrailingBlank) {
    // A blank stands where a plus sign would go and a blank always follows, matching the grid's dB
    // labels.
    EXPECT_EQ(printedInteger(10), " 10 ");
    EXPECT_EQ(printedInteger(0), " 0 ");
    EXPECT_EQ(printedInteger(-2), "-2 ");
}

}  // namespace
}  // namespace kavelo
