/*
 * Tests computeDimensions, which turns a DimensionInput into either a DimensionResult or an error
 * number. The input carries the kind, net volumes, element and port figures, three inside
 * measures, board thickness and which measure to solve. The tests also cover the dimension_text
 * and resultPanelLines helpers that render a result. Three builders give closed, bandpass and
 * octagon examples that tests copy and alter. Further tests pin totals rounded as shown, the
 * effect of thickness, failure numbers, and takeOverDesign, which turns a Design into optional
 * texts.
 */
#include "construction/dimensions.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/numbertext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

class DimensionsTest : public ::testing::Test {
protected:
    // Result texts such as "50,9" depend on the global separator, so each test sets it first.
    void SetUp() override { setDecimalSeparator(','); }
};

// 53 l over 300 × 300 solves to 53e6 / 90000 = 588,9 mm, which rounds to a height of 589.
DimensionInput closedExample() {
    DimensionInput in;
    in.kind = BoxKind::Closed;
    in.netVolume = 50;
    in.elementCount = 2;
    in.elementVolume = 1.5;
    in.width = 300;
    in.depth = 300;
    in.solve = Measure::Height;
    return in;
}

// The solved width spans both chambers: 50 l over 300 × 600 = 277,8, which rounds to 278. The rear
// chamber width uses only the rear 30 l.
DimensionInput bandpassExample() {
    DimensionInput in;
    in.kind = BoxKind::Bandpass;
    in.netVolume = 30;
    in.frontNetVolume = 20;
    in.ports.count = 0;
    in.frontPorts.count = 0;
    in.depth = 300;
    in.height = 600;
    in.solve = Measure::Width;
    return in;
}

// Only the distance across the flats is set; the examples below expect a height of 671.
DimensionInput octagonExample() {
    DimensionInput in;
    in.kind = BoxKind::Octagon;
    in.netVolume = 50;
    in.ports.count = 0;
    in.width = 300;
    return in;
}

// The expected values are count × 3,1415 × (diameter / 2)² × length / 1000. One 10 × 12 port gives
// 3,1415 × 25 × 12 / 1000 = 0,94245. A count of 0 gives 0.
TEST_F(DimensionsTest, PortVolumeUsesThePortsOwnPi) {
    EXPECT_DOUBLE_EQ(portVolume({1, 10, 12}), 3.1415 * 25 * 12 / 1000);  // 0.94245
    EXPECT_DOUBLE_EQ(portVolume({2, 10, 12}), 2 * 0.94245);
    EXPECT_EQ(portVolume({0, 10, 12}), 0);
}

/// The worked examples: the totals, the solved measure, the outside measures
/// and every board.
struct Example {
    const char* name;
    DimensionInput input;
    // For a bandpass this is the rear chamber's total; frontTotal holds the front one and stays 0
    // for the other kinds.
    double total;
    double frontTotal;
    double solved;
    std::string totalText;
    std::string outside;
    // Compared with == as label, first and second measure. A board's first number is the outside
    // height wherever the height includes the boards.
    std::vector<BoardLine> boards;
};

TEST_F(DimensionsTest, WorkedExamples) {
    DimensionInput reflex;
    reflex.kind = BoxKind::BassReflex;
    reflex.width = 300;
    reflex.depth = 300;

    DimensionInput thick = bandpassExample();
    thick.thickness = 22;

    // Bandpass fronts are 278 + 3 × 19 = 335 wide, because the middle board adds a third
    // thickness. At 22 mm this becomes 278 + 66 = 344, nine more, and 600 + 44 = 644 tall. The
    // octagon's outside height is 671 + 38 = 709, and its lid is 300 + 38 = 338.
    const Example examples[] = {
        {"closed 50 l + 2 x 1,5 l, 300 x 300",
         closedExample(),
         53,
         0,
         589,
         "53",
         "Utvändiga mått: 627 x 338 x 338 mm.",
         {{"2 st bak/framsida:", 627, 338},
          {"2 st sidor:", 627, 300},
          {"2 st topp/bott:", 300, 300}}},
        {"bass reflex 50 l, one 10 x 12 cm port",
         reflex,
         50.9,
         0,
         566,  // 50,9 l over 300 x 300
         "50,9",
         "Utvändiga mått: 604 x 338 x 338 mm.",
         {{"2 st bak/framsida:", 604, 338},
          {"2 st sidor:", 604, 300},
          {"2 st topp/bott:", 300, 300}}},
        {"bandpass 30 + 20 l, width solved",
         bandpassExample(),
         30,
         20,
         278,
         "30",
         "Utvändiga mått: 638 x 335 x 338 mm.",
         {{"2 st bak/framsida:", 638, 335},
          {"2 st sidor:", 600, 300},
          {"2 st topp/bott:", 335, 300},
          {"1 st mellanskiva:", 600, 300}}},
        {"bandpass with 22 mm boards: the width grows by 9",
         thick,
         30,
         20,
         278,
         "30",
         "Utvändiga mått: 644 x 344 x 344 mm.",
         {{"2 st bak/framsida:", 644, 344},
          {"2 st sidor:", 600, 300},
          {"2 st topp/bott:", 344, 300},
          {"1 st mellanskiva:", 600, 300}}},
        {"octagon 50 l, 300 across the flats",
         octagonExample(),
         50,
         0,
         671,
         "50",
         "Utvändiga mått: 709 x 338 x 338 mm.",
         {{"8 st skivor enligt följande:", 671, 140},
          {"2 st topp/botten (lock) med måtten", 338, 338}}},
    };
    // SCOPED_TRACE tags failures with the example's name. A failed computation ends the whole test
    // and prints its error number.
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const auto result = computeDimensions(e.input);
        ASSERT_TRUE(result) << result.error().number;
        const DimensionResult& r = result.value();
        EXPECT_DOUBLE_EQ(r.total, e.total);
        EXPECT_DOUBLE_EQ(r.frontTotal, e.frontTotal);
        EXPECT_EQ(r.solvedValue(), e.solved);
        EXPECT_EQ(dimension_text::total(r.kind, r.total), e.totalText);
        EXPECT_EQ(dimension_text::outside(r), e.outside);
        EXPECT_EQ(r.boards, e.boards);
    }
}

TEST_F(DimensionsTest, BandpassRearChamberWidth) {
    const auto r = computeDimensions(bandpassExample()).value();
    // 30e6 / (300 × 600) = 166,67.
    EXPECT_EQ(r.rearChamberWidth, 167);  // 30 l over 300 x 600, rounded
    EXPECT_EQ(dimension_text::millimetres(r.rearChamberWidth), "167 mm");
}

// The expected heights match a regular octagon's area of about 0,8284 × width². 50e6 / (0,8284 ×
// 300²) ≈ 670,6, which rounds to 671. At width 400 it is ≈ 377,2, which rounds to 377. The face
// widths 124 and 140 equal 0,4142 × 300 and 0,4142 × 338.
TEST_F(DimensionsTest, OctagonBoardsAndLids) {
    const auto r = computeDimensions(octagonExample()).value();
    EXPECT_EQ(r.height, 671);
    EXPECT_EQ(r.innerFaceWidth, 124);
    EXPECT_EQ(r.outerFaceWidth, 140);
    EXPECT_EQ(dimension_text::lid(r), "338 mm x 338 mm");

    DimensionInput wider = octagonExample();
    wider.width = 400;
    EXPECT_EQ(computeDimensions(wider).value().height, 377);
}

// The measure being solved is given as 0 in each case; only the other two are read.
TEST_F(DimensionsTest, EachMeasureCanBeSolved) {
    struct Case {
        Measure solve;
        double width, depth, height;
        double solved;
    } cases[] = {
        {Measure::Width, 0, 300, 589, 300},  // 53 l / (300 x 589) = 299,96
        {Measure::Depth, 300, 0, 589, 300},
        {Measure::Height, 300, 300, 0, 589},
    };
    for (const Case& c : cases) {
        DimensionInput in = closedExample();
        in.solve = c.solve;
        in.width = c.width;
        in.depth = c.depth;
        in.height = c.height;
        const auto r = computeDimensions(in);
        ASSERT_TRUE(r) << static_cast<int>(c.solve);
        EXPECT_EQ(r.value().solvedValue(), c.solved) << static_cast<int>(c.solve);
    }
}

TEST_F(DimensionsTest, TotalsAreUsedAsShown) {
    // 50 + 0,94245 shows 50,9; the measures come from 50,9, not 50,94245.
    DimensionInput in;
    in.kind = BoxKind::BassReflex;
    in.width = 100;
    in.depth = 100;
    in.solve = Measure::Height;
    const auto r = computeDimensions(in).value();
    // 50,9e6 / (100 × 100) = 5090. The unrounded 50,94245 would give 5094.
    EXPECT_EQ(r.height, 5090);
    // The closed total is shown as plain number text with 7 digits.
    DimensionInput closed = closedExample();
    closed.netVolume = 50.123456789;
    closed.elementVolume = 0;
    // 50,123456789 becomes 50,12346.
    EXPECT_DOUBLE_EQ(computeDimensions(closed).value().total, 50.12346);
}

// Going from 19 to 22 mm adds 3 mm per board and two boards per measure. Each outside measure
// therefore grows by 6, even where the inside measure is given.
TEST_F(DimensionsTest, ThicknessChangesEveryOutsideMeasure) {
    DimensionInput in = closedExample();
    const auto at19 = computeDimensions(in).value();
    in.thickness = 22;
    const auto at22 = computeDimensions(in).value();
    EXPECT_EQ(at22.outsideHeight - at19.outsideHeight, 6);
    EXPECT_EQ(at22.outsideWidth - at19.outsideWidth, 6);
    EXPECT_EQ(at22.outsideDepth - at19.outsideDepth, 6);
}

TEST_F(DimensionsTest, OutsideMeasuresOfFractionalInsideMeasuresAreNotRounded) {
    DimensionInput in = closedExample();
    in.width = 300.5;
    const auto r = computeDimensions(in).value();
    // The height is 53e6 / (300,5 × 300) = 587,9, which rounds to 588, giving an outside height of
    // 588 + 38 = 626. The outside width keeps its decimal: 338,5.
    EXPECT_EQ(dimension_text::outside(r), "Utvändiga mått: 626 x 338,5 x 338 mm.");
    EXPECT_EQ(r.boards[0], (BoardLine{"2 st bak/framsida:", 626, 339}));  // 338,5 rounds up
}

// Each case copies a builder and changes one or two fields. It must fail with the given error
// number, and failure() must render that number as "Error - N".
TEST_F(DimensionsTest, Failures) {
    struct Case {
        const char* name;
        DimensionInput input;
        int error;
    };
    std::vector<Case> cases;
    // The lambda stores a copy of the input, so reassigning in afterwards leaves earlier cases
    // unchanged.
    auto add = [&](const char* name, DimensionInput in, int error) {
        cases.push_back({name, in, error});
    };
    DimensionInput in = bandpassExample();
    in.depth = 0;
    add("a depth of 0 with the width solved", in, 11);
    in = octagonExample();
    in.width = 0;
    add("an octagon 0 across the flats", in, 11);
    in = closedExample();
    in.netVolume = -60;
    add("a negative net volume", in, 5);
    in = closedExample();
    in.elementVolume = -1;
    add("a negative element volume", in, 5);
    in = closedExample();
    in.width = -300;
    add("a negative width", in, 5);
    in = bandpassExample();
    in.frontNetVolume = -20;
    add("a negative front chamber", in, 5);
    in = bandpassExample();
    in.frontPorts = {1, 10, -12};
    add("a negative port length", in, 5);
    in = closedExample();
    in.netVolume = 0;
    in.elementVolume = 0;
    add("nothing to build a box around", in, 5);
    in = closedExample();
    in.netVolume = 0.001;
    in.elementVolume = 0;
    // 0,001 l over 300 × 300 is a height of 0,011 mm, which rounds to 0.
    add("a height that rounds to 0", in, 5);
    in = closedExample();
    in.elementCount = 0;
    add("no element", in, 5);
    in = closedExample();
    in.netVolume = 1e300;
    add("a volume too large to compute with", in, 6);
    in = closedExample();
    in.width = 1e-6;
    in.depth = 1e-6;
    // 53e6 / (1e-6 × 1e-6) gives a height of 5,3e19 mm.
    add("a height too large to show", in, 6);
    in = octagonExample();
    in.width = std::numeric_limits<double>::quiet_NaN();
    add("not a number", in, 6);

    for (const Case& c : cases) {
        const auto r = computeDimensions(c.input);
        ASSERT_FALSE(r) << c.name;
        EXPECT_EQ(r.error().number, c.error) << c.name;
        EXPECT_EQ(dimension_text::failure(r.error()), "Error - " + std::to_string(c.error))
            << c.name;
    }
}

TEST_F(DimensionsTest, TheSolvedFieldsTextDoesNotMatter) {
    // The field being solved may hold anything; it is not read.
    DimensionInput in = closedExample();
    in.height = -1;
    EXPECT_TRUE(computeDimensions(in));
    // Ports do not count for a closed box.
    in.ports = {-1, -1, -1};
    EXPECT_TRUE(computeDimensions(in));
}

TEST_F(DimensionsTest, ResultPanelLines) {
    const auto r = computeDimensions(closedExample()).value();
    EXPECT_EQ(resultPanelLines(r),
              (std::vector<std::string>{
                  "Sluten låda", "19 mm materialtjocklek", "Lådvolym (total): 53",
                  "Färdiga lådsidor (mm):", "Höjd: 589", "2 st bak/framsida: 627 x 338",
                  "2 st sidor: 627 x 300", "2 st topp/bott: 300 x 300",
                  "Utvändiga mått: 627 x 338 x 338 mm."}));
    // A bandpass shows two total lines, which moves the solved "Bredd" line to index 5. The rear
    // chamber width is the second-to-last line.
    const auto bp = computeDimensions(bandpassExample()).value();
    const auto lines = resultPanelLines(bp);
    EXPECT_EQ(lines[2], "Lådvolym (total), bakre kammare: 30");
    EXPECT_EQ(lines[3], "Lådvolym (total), främre kammare: 20");
    EXPECT_EQ(lines[5], "Bredd: 278");
    EXPECT_EQ(lines[lines.size() - 2], "Bakre kammarens bredd: 167 mm");
}

// Each field of the result is optional text: an empty field means nothing is taken over. Volumes,
// counts and port figures are written with the comma separator.
TEST_F(DimensionsTest, TakeOverPerBoxType) {
    Design d = testing::portsOfEveryBox(kClosedBox, 2);
    auto t = takeOverDesign(d);
    EXPECT_EQ(t.kind, BoxKind::Closed);
    EXPECT_EQ(t.netVolume, "42,5");
    EXPECT_EQ(t.elementCount, 2);
    EXPECT_FALSE(t.portCount);

    d.boxType = kBassReflexBox;
    t = takeOverDesign(d);
    EXPECT_EQ(t.kind, BoxKind::BassReflex);
    EXPECT_EQ(t.portCount, "2");
    EXPECT_EQ(t.portDiameter, "7,5");
    EXPECT_EQ(t.portLength, "21,3");

    // For bandpass 1 the rear ports are taken over as "0". The port figures come from the front
    // port fields.
    d.boxType = kBandpass1Box;
    t = takeOverDesign(d);
    EXPECT_EQ(t.kind, BoxKind::Bandpass);
    EXPECT_EQ(t.netVolume, "30");
    EXPECT_EQ(t.frontNetVolume, "20");
    EXPECT_EQ(t.portCount, "0");
    EXPECT_EQ(t.portDiameter, "0");
    EXPECT_EQ(t.portLength, "0");
    EXPECT_EQ(t.frontPortCount, "1");
    EXPECT_EQ(t.frontPortDiameter, "8,5");
    EXPECT_EQ(t.frontPortLength, "15");

    d.boxType = kBandpass2Box;
    t = takeOverDesign(d);
    EXPECT_EQ(t.portCount, "3");
    EXPECT_EQ(t.portDiameter, "5");
    EXPECT_EQ(t.portLength, "9");

    // Volumes of 0, an empty port value, a count outside the list and an
    // unknown type give nothing.
    d.rearVolume = 0;
    d.frontPortCount = NumberOrText();
    d.elemCount = 0;
    t = takeOverDesign(d);
    EXPECT_FALSE(t.netVolume);
    EXPECT_FALSE(t.frontPortCount);
    EXPECT_FALSE(t.elementCount);
    // An unknown box type gives no kind. Neither the element count nor the front volume is taken
    // over, even with a valid count of 2.
    d.boxType = 7;
    d.elemCount = 2;
    t = takeOverDesign(d);
    EXPECT_FALSE(t.kind);
    EXPECT_FALSE(t.elementCount);
    EXPECT_FALSE(t.frontNetVolume);
}

}  // namespace
}  // namespace kavelo
