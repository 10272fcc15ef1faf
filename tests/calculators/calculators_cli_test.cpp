// kavelo-cli's room, convert and calc: the windows' texts line by line, the
// numbers in full precision beside them in JSON, the mode picture as a file,
// and the exit codes of a usage fault (2) and of a failed calculation (1).

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/roommodes.h"
#include "calculators/smallcalculators.h"
#include "core/numbertext.h"
#include "support/clirun.h"

using namespace Qt::StringLiterals;

namespace kavelo {

using testing::CliRun;
using testing::runCli;

// Each case runs kavelo-cli through runCli and checks its text output, its JSON, a written
// picture, or its exit code together with its message.
class CalculatorsCliTest : public QObject {
    Q_OBJECT

private slots:
    // Both the arguments, such as "--resistance 0,5", and the expected texts use decimal commas.
    void initTestCase() { setDecimalSeparator(','); }

    void textIsTheWindows_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dbdiff") << u"calc dbdiff --small 160 --large 320"_s
                                << u"Skillnad i dB: 3\n"_s;
        QTest::newRow("coil") << u"calc coil --inductance 1 --resistance 0,5"_s
                              << u"Antal varv: 161,38\nLindningens längd (mm): 15,21\n"
                                 u"Lindningens innerdiameter (mm): 30,41\n"
                                 u"Trådtjocklek (mm): 1,01\n"_s;
        QTest::newRow("equivalent") << u"calc equivalent --count 2 --size 8 --equivalent-count 1"_s
                                    << u"2 st 8 tumselement motsvarar 1 st 11,3 tumselement !\n"_s;
        QTest::newRow("wavelength")
            << u"calc wavelength --frequency 50"_s << u"Våglängd i meter: 6,88\n"_s;
        // At 8 the delay is shown as 232 µs, rounded to whole microseconds, and a distance of 0
        // gives 0 µs instead of a failure.
        QTest::newRow("delay in microseconds")
            << u"calc delay --distance 8"_s << u"Fördröjning: 232 µs\n"_s;
        QTest::newRow("no distance, no delay")
            << u"calc delay --distance 0"_s << u"Fördröjning: 0 µs\n"_s;
        QTest::newRow("cubic feet") << u"convert --volume 10 --unit kubikfot"_s
                                    << u"Liter: 283,1685 Liter\nGallons: 74,8052 Gal\n"
                                       u"Kubiktum: 17280 Cu.in\nKubikfot: 10 Cu.ft\n"_s;
        // A value below one is printed with its leading zero, for example 0,264172 gallons for one
        // litre.
        QTest::newRow("small litres keep their zero")
            << u"convert --volume 1 --unit liter"_s
            << u"Liter: 1 Liter\nGallons: 0,264172 Gal\nKubiktum: 61,02374 Cu.in\n"
               u"Kubikfot: 0,035314 Cu.ft\n"_s;
        QTest::newRow("inches") << u"convert --distance 2 --unit tum"_s
                                << u"Millimeter: 50,8 mm\nTum: 2 tum\n"_s;
        // Each frequency is padded to three integer digits with one decimal, "026,8", and is
        // followed by its three mode numbers and its kind.
        QTest::newRow("room") << u"room --height 2,6 --width 4 --depth 6,35"_s
                              << u"Resonanser:\n"
                                 u"026,8 Hz  0 1 0  axiell\n042,5 Hz  1 0 0  axiell\n"
                                 u"050,2 Hz  1 1 0  tangentiell\n053,5 Hz  0 2 0  axiell\n"
                                 u"065,4 Hz  0 0 1  axiell\n068,4 Hz  1 2 0  tangentiell\n"
                                 u"070,7 Hz  0 1 1  tangentiell\n078,0 Hz  1 0 1  tangentiell\n"
                                 u"082,5 Hz  1 1 1  sned\n084,5 Hz  0 2 1  tangentiell\n"
                                 u"085,0 Hz  2 0 0  axiell\n107,2 Hz  2 0 1  tangentiell\n"
                                 u"130,8 Hz  0 0 2  axiell\n137,5 Hz  1 0 2  tangentiell\n"
                                 u"Ditt rum:\nVärde A: 1,5\nVärde B: 2,4\n"_s;
    }
    void textIsTheWindows() {
        QFETCH(QString, args);
        QFETCH(QString, expected);
        testing::expectOutput(runCli(args), expected);
    }

    // The numbers are the calculation's own, not read back from the texts.
    void jsonHoldsFullPrecision() {
        // The doubles are compared exactly with the library's own results, while each key ending
        // in "Text" holds the rounded string the window shows.
        const QJsonObject coil =
            runCli(u"calc coil --inductance 1 --resistance 0,5 --json"_s).json();
        const CoilWinding c = coilWinding(1, 0.5f).value();
        QCOMPARE(coil.value(u"calculation"_s).toString(), u"coil"_s);
        QCOMPARE(coil.value(u"lblantalvarv"_s).toDouble(), c.turns);
        QCOMPARE(coil.value(u"lblantalvarvText"_s).toString(), u"161,38"_s);
        QCOMPARE(coil.value(u"lbltjocklek"_s).toDouble(), c.wireDiameterMm);

        const QJsonObject delay = runCli(u"calc delay --distance 8 --json"_s).json();
        QCOMPARE(delay.value(u"fördröjning"_s).toDouble(), soundDelay(8).value());
        QCOMPARE(delay.value(u"fördröjningText"_s).toString(), u"232"_s);

        const QJsonObject volume = runCli(u"convert --volume 1 --unit liter --json"_s).json();
        // For one litre, the stored gallon figure equals its printed text exactly.
        QCOMPARE(volume.value(u"lblgallons"_s).toDouble(), 0.264172);
        QCOMPARE(volume.value(u"lblgallonsText"_s).toString(), u"0,264172"_s);

        const QJsonObject room =
            runCli(u"room --height 2,6 --width 4 --depth 6,35 --json"_s).json();
        const QJsonArray modes = room.value(u"List1"_s).toArray();
        QCOMPARE(modes.size(), kRoomModeCount);
        const RoomModeFrequencies f = roomModeFrequencies(2.6f, 4, 6.35f).value();
        // The JSON array keeps the text's order, so index 8 is the ninth row, while its frequency
        // is element 6 of the result of roomModeFrequencies.
        const QJsonObject oblique = modes[8].toObject();  // "082,5", the one oblique mode
        QCOMPARE(oblique.value(u"frequencyHzText"_s).toString(), u"082,5"_s);
        QCOMPARE(oblique.value(u"frequencyHz"_s).toDouble(), f[6]);
        QCOMPARE(oblique.value(u"kind"_s).toString(), u"sned"_s);
        QCOMPARE(oblique.value(u"height"_s).toInt(), 1);
        QCOMPARE(room.value(u"valueB"_s).toDouble(), 2.4);
        // This text uses CRLF line endings, whereas the standard output above uses plain "\n".
        QCOMPARE(room.value(u"lblvärdeab"_s).toString(),
                 u"Ditt rum:\r\nVärde A: 1,5\r\nVärde B: 2,4"_s);
    }

    void roomPictureIsWritten() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath(u"rum.png"_s);
        // The arguments are given as a list, so the temporary file path stays a single argument.
        const CliRun r = runCli({"room", "--height", "2,6", "--width", "4", "--depth", "6,35", "-o",
                                 png.toStdString()});
        QCOMPARE(r.code, 0);
        const QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(1131, 939));
        // Not a blank sheet: the mode lines are drawn in colour.
        int coloured = 0;
        // Samples every third pixel in each direction; a sample counts as coloured above
        // saturation 100, and on failure the count is printed.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                const QColor c = image.pixelColor(x, y);
                coloured += c.saturation() > 100 ? 1 : 0;
            }
        }
        QVERIFY2(coloured > 50, qPrintable(QString::number(coloured)));
    }

    void faultsAndFailures_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Usage faults end with code 2 and name the offending option or value; calculations that
        // fail end with code 1.
        QTest::newRow("power below the field's floor")
            << u"calc dbdiff --small 0,001 --large 3"_s << 2
            << u"Värdet 0,001 för --small är orimligt"_s;
        QTest::newRow("room of 100 m")
            << u"room --height 100 --width 4 --depth 5"_s << 2 << u"för --height är orimligt"_s;
        QTest::newRow("unknown calculation")
            << u"calc volume"_s << 2 << u"Beräkningen volume finns inte"_s;
        QTest::newRow("missing option")
            << u"calc delay"_s << 2 << u"Beräkningen delay behöver --distance CM"_s;
        QTest::newRow("another calculation's option")
            << u"calc wavelength --frequency 50 --distance 8"_s << 2
            << u"Beräkningen wavelength tar inte emot --distance"_s;
        QTest::newRow("volume and distance") << u"convert --volume 3 --distance 3 --unit mm"_s << 2
                                             << u"Ange antingen --volume eller --distance"_s;
        QTest::newRow("a distance unit for a volume")
            << u"convert --volume 3 --unit mm"_s << 2 << u"Enheten mm finns inte här"_s;
        // 1e38 cubic feet at 28,31685 litres each (283,1685 for 10) comes to about 2,8e39 litres,
        // more than a float can hold, so the conversion itself fails.
        QTest::newRow("volume beyond a single")
            << u"convert --volume 1e38 --unit kubikfot"_s << 1 << u"Ett fel uppstod. Felkod: 6"_s;
        QTest::newRow("room of no height") << u"room --height 0 --width 4 --depth 5"_s << 1
                                           << u"Ett eller flera mått saknas eller är fel."_s;
        QTest::newRow("driver count 0")
            << u"calc equivalent --count 2 --size 8 --equivalent-count 0"_s << 1
            << u"Ett fel uppstod."_s;
        // Only .png and .svg names are accepted for -o, and any other ending is a usage fault.
        QTest::newRow("picture of another kind")
            << u"room --height 2 --width 4 --depth 5 -o rum.jpg"_s << 2
            << u"måste sluta på .png eller .svg"_s;
    }
    void faultsAndFailures() {
        QFETCH(QString, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        // Several expected messages are fragments, such as "för --height är orimligt", that leave
        // out the value given.
        testing::expectFailure(runCli(args), code, message);
    }
};

}  // namespace kavelo

// The test class lives in the kavelo namespace, so QTEST_MAIN needs the qualified name.
QTEST_MAIN(kavelo::CalculatorsCliTest)
#include "calculators_cli_test.moc"
