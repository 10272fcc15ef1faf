// kavelo-cli dimensions: the window's numbers as JSON keyed by its control
// names, the result panel as text, the failure exit and the sketch files.

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "cli/cli.h"
#include "core/numbertext.h"
#include "support/clirun.h"

using namespace kavelo;

namespace {

// Builds the argument list as "dimensions" followed by the given arguments as std::string, then
// runs it through testing::runCli. The returned CliRun carries the exit code and the captured out
// and err text.
testing::CliRun dimensions(const QStringList& args) {
    std::vector<std::string> list{"dimensions"};
    for (const QString& a : args) {
        list.push_back(a.toStdString());
    }
    return testing::runCli(list);
}

// Appends --json and parses stdout as one JSON object. On a non-zero exit it logs the code and
// stderr, then returns an empty object. The key comparisons that follow then fail, and the warning
// shows why.
QJsonObject json(QStringList args) {
    args << QStringLiteral("--json");
    const testing::CliRun r = dimensions(args);
    if (r.code != 0) {
        qWarning("exit %d: %s", r.code, r.err.c_str());
        return {};
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

// Splits on single spaces and drops empty parts, so doubled spaces in a literal add no empty
// argument. There is no quoting, so no argument can hold a space.
QStringList args(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

class DimensionsCliTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test. With ',' as separator, "1,5" is read as 1.5 and totals print as
    // "20,9".
    void initTestCase() { setDecimalSeparator(','); }

    // One worked example per kind, read back from the JSON by the window's
    // control names.
    void jsonPerKind_data() {
        // Each row names the keys to read back: the total, the solved control, the outside-measure
        // object and the boards array. It also gives the first board flattened to "label first
        // second".
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("totalKey");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("solvedKey");
        QTest::addColumn<double>("solved");
        QTest::addColumn<QString>("outsideKey");
        QTest::addColumn<QString>("boardsKey");
        QTest::addColumn<QString>("firstBoard");  // label first second
        // 50 l net plus 2 × 1,5 l of elements gives the 53 total. 53 l over 300 × 300 gives the
        // solved height 589. The first board's 627 is 589 + 2 × 19 mm of board.
        QTest::newRow("closed") << "--net 50 --elements 2 --element-volume 1,5"
                                << "lbltotalvolym" << 53.0 << "txthöjd" << 589.0 << "panel_mått"
                                << "framesluten"
                                << "2 st bak/framsida: 627 338";
        // The total 50,9 is 50 l plus one 10 × 12 port of 0,94245 l, shown with one decimal. 50,9
        // l over 300 × 300 solves to a height of 566.
        QTest::newRow("reflex") << "--kind reflex --ports 1 --port-diameter 10 --port-length 12"
                                << "lbltotalvolym_reflex" << 50.9 << "txthöjd" << 566.0
                                << "panel_mått"
                                << "framereflex"
                                << "2 st bak/framsida: 604 338";
        // Width is solved across both chambers: (30 + 20) l over 300 × 600 is 277,8, which rounds
        // to 278. Both port counts are 0, so neither chamber gains port volume.
        QTest::newRow("bandpass")
            << "--kind bandpass --net 30 --front-net 20 --ports 0 --front-ports 0 --solve width "
               "--depth 300 --height 600"
            << "lbltotalvolym_bp1" << 30.0 << "txtbredd" << 278.0 << "panel_mått"
            << "framebandpass"
            << "2 st bak/framsida: 638 335";
        // The octagon reports under keys ending in 8 and lists its boards differently. "txthöjd8"
        // still starts with "txthöjd", so the outside-height check below applies to it.
        QTest::newRow("octagon") << "--kind octagon --ports 0 --width 300 --thickness 19"
                                 << "lbltotalvolym_8" << 50.0 << "txthöjd8" << 671.0
                                 << "panel_mått8"
                                 << "frameåttahörning"
                                 << "8 st skivor enligt följande: 671 140";
    }
    void jsonPerKind() {
        QFETCH(QString, arguments);
        QFETCH(QString, totalKey);
        QFETCH(double, total);
        QFETCH(QString, solvedKey);
        QFETCH(double, solved);
        QFETCH(QString, outsideKey);
        QFETCH(QString, boardsKey);
        QFETCH(QString, firstBoard);
        // Splits on single spaces rather than using args(), so the row strings must not hold
        // doubled spaces.
        const QJsonObject o = json(arguments.split(QLatin1Char(' ')));
        QCOMPARE(o.value(QStringLiteral("command")).toString(), QStringLiteral("dimensions"));
        QCOMPARE(o.value(totalKey).toDouble(), total);
        QCOMPARE(o.value(solvedKey).toDouble(), solved);
        const QJsonObject outside = o.value(outsideKey).toObject();
        // Rows that solve a height expect an outside height of solved + 38, for example 589 + 38 =
        // 627. The bandpass row solves width, so its fixed inside height of 600 gives 638.
        QCOMPARE(outside.value(QStringLiteral("heightMm")).toDouble(),
                 solvedKey.startsWith(QStringLiteral("txthöjd")) ? solved + 38 : 638.0);
        // The readable form of the outside measures sits under the outside key with "Text"
        // appended.
        QVERIFY(o.value(outsideKey + QStringLiteral("Text"))
                    .toString()
                    .startsWith(QStringLiteral("Utvändiga mått: ")));
        // QString::arg on a whole double writes "627", not "627.0". That lets the flattened board
        // match the row's text.
        const QJsonObject board = o.value(boardsKey).toArray().first().toObject();
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(board.value(QStringLiteral("label")).toString())
                     .arg(board.value(QStringLiteral("first")).toDouble())
                     .arg(board.value(QStringLiteral("second")).toDouble()),
                 firstBoard);
    }

    // The front chamber's 20 l plus one 0,94245 l port shows as "20,9". The rear chamber width is
    // 30 l over 300 × 600 = 166,7, which rounds to 167 mm. "solved" names the control that was
    // computed.
    void bandpassRearChamberAndBothTotals() {
        const QJsonObject o = json(
            args("--kind bandpass --net 30 --front-net 20 --front-ports 1 --front-port-diameter 10 "
                 "--front-port-length 12 --ports 0 --solve width --depth 300 --height 600"));
        QCOMPARE(o.value(QStringLiteral("lbltotalvolym_bp2Text")).toString(),
                 QStringLiteral("20,9"));
        QCOMPARE(o.value(QStringLiteral("lblmått_bpText")).toString(), QStringLiteral("167 mm"));
        QCOMPARE(o.value(QStringLiteral("solved")).toString(), QStringLiteral("txtbredd"));
    }

    // Without --json the output is the result panel, one line per entry, with the last line also
    // ending in a newline.
    void textIsTheResultPanel() {
        const testing::CliRun r = dimensions(args("--net 50 --elements 2 --element-volume 1,5"));
        QCOMPARE(r.code, 0);
        QCOMPARE(QString::fromStdString(r.out),
                 QStringLiteral("Sluten låda\n19 mm materialtjocklek\nLådvolym (total): 53\n"
                                "Färdiga lådsidor (mm):\nHöjd: 589\n2 st bak/framsida: 627 x 338\n"
                                "2 st sidor: 627 x 300\n2 st topp/bott: 300 x 300\n"
                                "Utvändiga mått: 627 x 338 x 338 mm.\n"));
    }

    // Exit 1 rows carry the window's message for values the calculation rejects. Exit 2 rows carry
    // text naming the refused option. Both go to testing::expectFailure.
    void failures_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("depth 0")
            << "--solve width --depth 0" << 1
            << "Kan inte visa resultat eftersom ett eller flera värden är fel.";
        QTest::newRow("negative volume")
            << "--net -10" << 1 << "Kan inte visa resultat eftersom ett eller flera värden är fel.";
        QTest::newRow("unknown kind") << "--kind round" << 2 << "--kind";
        QTest::newRow("ten elements") << "--elements 10" << 2 << "--elements";
        // A 20 mm board is refused at argument level with exit 2.
        QTest::newRow("a board the window does not offer")
            << "--thickness 20" << 2 << "Skivtjockleken (--thickness) ska vara en av 9, 12";
        // The octagon is refused with exit 2 when asked to solve width, and the expected text
        // names --solve height.
        QTest::newRow("octagon solving its width")
            << "--kind octagon --solve width" << 2 << "--solve height";
        // The drawing's file type is chosen by its extension; .jpg is refused with exit 2.
        QTest::newRow("a drawing file of another kind") << "-o skiss.jpg" << 2 << ".png eller .svg";
    }
    void failures() {
        QFETCH(QString, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        testing::expectFailure(dimensions(arguments.split(QLatin1Char(' '))), code, message);
    }

    // The files go to a temporary directory that is removed when dir goes out of scope. The PNG
    // uses the default arguments and the SVG uses the octagon.
    void drawsTheSketch() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath(QStringLiteral("skiss.png"));
        const QString svg = dir.filePath(QStringLiteral("skiss.svg"));
        QCOMPARE(dimensions({QStringLiteral("-o"), png}).code, 0);
        QCOMPARE(dimensions({QStringLiteral("--kind"), QStringLiteral("octagon"),
                             QStringLiteral("-o"), svg})
                     .code,
                 0);
        // If the file is missing or unreadable, QImage is null with an invalid size, so the size
        // comparison fails.
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1600, 1328));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("338 mm"));  // the lid, written on its dimension line
    }
};

// QTEST_MAIN supplies main() and runs each private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DimensionsCliTest)
#include "dimensions_cli_test.moc"
