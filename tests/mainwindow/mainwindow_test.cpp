// The main design window, driven as a person would: clicks in the diagram,
// the check boxes, "Spara kurva", the recent elements, leaving the window.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "boxtools/boxwindow.h"
#include "boxtools/registration.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "files/elementfile.h"
#include "files/settingsfile.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "mainwindow/registration.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/unprivileged.h"
#include "support/userinput.h"
#include "widgets/designhost.h"
#include "widgets/diagramview.h"

using namespace kavelo;

namespace {

/// One run of the program's design windows over a settings folder, built
/// through the window registry as the program builds them.
struct Session : Controls<MainWindow> {
    // design, messages, main and box are references into the host, so they must be declared after
    // host: members are initialised in declaration order. box is the box window the registry
    // keeps.
    explicit Session(const QString& folder, Design d = {})
        : host(std::move(d)),
          design(host.design()),
          messages(host.messages()),
          main(openMainWindow(host, folder)),
          box(host.kept<BoxWindow>(WindowId::Box)) {
        window = &main;
    }

    TestHost host;
    Design& design;
    FakeMessages& messages;
    MainWindow& main;
    BoxWindow& box;

    DiagramView* graph() { return find<DiagramView>("graph"); }

    /// The widget position of a frequency and level in the diagram.
    QPoint at(double frequencyHz, double levelDb) {
        const QRectF area = graph()->diagramArea();
        const CanvasPoint p = mapPoint(frequencyHz, levelDb);
        const double scale = area.width() / kCanvasWidth;
        return (area.topLeft() + QPointF(p.x, p.y) * scale).toPoint();
    }
    void click(double frequencyHz, double levelDb, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint pos = at(frequencyHz, levelDb);
        // Moving before the press updates the read-out labels to the clicked point, as
        // cursorReadOut shows for a move alone.
        QTest::mouseMove(graph(), pos);
        QTest::mousePress(graph(), button, Qt::NoModifier, pos);
        QTest::mouseRelease(graph(), button, Qt::NoModifier, pos);
    }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so the comparison still runs and fails
    // visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // Without a settings file the factory design is used: 120 litres and the Dynaudio driver. The
    // saved-curve box is disabled because no curve has been saved.
    void factoryDesignWithoutSettingsFile() {
        Session s(dir_->path());
        s.main.show();
        QCOMPARE(s.main.windowTitle(), QStringLiteral("Kavelo - Namnlös.."));
        QCOMPARE(s.design.boxVolume, 120.0f);
        QCOMPARE(s.design.calcDirect, kTrue);
        QVERIFY(
            s.label("lab").startsWith(QStringLiteral("Volym: 120 liter.   Port: 1 st  ø10 x ")));
        QCOMPARE(s.graph()->captions().title, QStringLiteral("1 st Dynaudio 30W54"));
        QCOMPARE(s.graph()->captions().subtitle, QStringLiteral("Basreflex"));
        QVERIFY(!s.find<QCheckBox>("showBcheck")->isEnabled());
        QVERIFY(s.find<QCheckBox>("chk3db")->isEnabled());
        QCOMPARE(s.messages.count(), 0);
    }

    void anElementOpenedFirstGetsTheDefaultBoxAndItsCurve() {
        // Settings that would say otherwise are not read.
        {
            Session s(dir_->path());
            // A volume of 77 is written on leaving, yet it must not reach the run below, which
            // starts from an element.
            s.design.boxVolume = 77;
            s.main.leave();
        }
        Design design = testing::bas200();
        design.seriesRes = 0.4f;
        Session s(dir_->path(), design);
        MainWindow& main = s.main;
        // The element gets a 50-litre box tuned to 40 Hz, whatever the settings file holds.
        QCOMPARE(s.design.boxVolume, 50.0f);
        QCOMPARE(s.design.boxTuning, 40.0f);
        QCOMPARE(main.windowTitle(), QStringLiteral("Kavelo - Namnlös..."));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The curve is drawn with 124 points once the window is exposed.
        QCOMPARE(main.lastResult().currentPoints.size(), std::size_t{124});
        QCOMPARE(main.findChild<DiagramView*>(QStringLiteral("graph"))->captions().title,
                 QStringLiteral("1 st Bas 200"));
        // Qes' = 0,4 × (5,6 + 0,4) / 5,6 = 0,4286, Qms·Qes' / (Qms + Qes') = 0,37
        QCOMPARE(s.design.elemQtsCorr, 0.37f);
    }

    void settingsWrittenOnLeavingAndReadByTheNextRun() {
        {
            Session s(dir_->path());
            s.design.boxVolume = 77;
            s.design.boxTuning = 33;
            s.design.boxFilePath = "/lådor/min.box";
            s.main.show();
            // This menu command leaves the window: it hides it and writes kavelo.ini into the
            // folder.
            s.find<QAction>("mnuHuvudmeny")->trigger();
            QVERIFY(!s.main.isVisible());
        }
        QVERIFY(QFile::exists(dir_->path() + QStringLiteral("/kavelo.ini")));
        Session next(dir_->path());
        QCOMPARE(next.design.boxVolume, 77.0f);
        QCOMPARE(next.design.boxTuning, 33.0f);
        QCOMPARE(next.main.windowTitle(), QStringLiteral("Kavelo - /lådor/min.box"));
    }

    void aReadOnlySettingsFileIsKeptAndSaidOnce() {
        const QString ini = dir_->path() + QStringLiteral("/kavelo.ini");
        {
            Session s(dir_->path());
            s.design.boxVolume = 77;
            s.main.leave();
        }
        // Every write bit is cleared on the settings file.
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // The folder is opened to all so that the unprivileged user can reach the file.
        testing::Unprivileged::openToAll(dir_->path().toStdString());
        // The bytes are kept to show later that the file was not rewritten.
        const QByteArray kept = readAll(ini);

        Session s(dir_->path());
        s.design.boxVolume = 55;
        s.main.show();
        {
            testing::Unprivileged user;
            if (!user.ok()) {
                QSKIP(user.why().c_str());
            }
            // The window is left twice while unprivileged; the message about the read-only file
            // must appear only once.
            s.main.leave();
            s.main.show();
            s.main.leave();
        }
        QCOMPARE(s.messages.count(), 1);
        QCOMPARE(s.messages.last().text,
                 QStringLiteral("Inställningsfilen %1 får inte skrivas (skrivskyddad). "
                                "Inställningarna sparas inte i den.")
                     .arg(ini));
        QCOMPARE(readAll(ini), kept);
        QVERIFY(!s.main.isVisible());
    }

    // Centred on the screen when created; where the user moved it, it stays
    // when it is shown again.
    void centredOnceWhenCreated() {
        Session s(dir_->path());
        const QRect area = s.main.screen()->availableGeometry();
        // Within one pixel, because halving an odd width or height rounds.
        QVERIFY(std::abs(s.main.geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(s.main.geometry().center().y() - area.center().y()) <= 1);
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        const QPoint moved = s.main.pos() + QPoint(40, 30);
        s.main.move(moved);
        s.main.leave();
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        // The position the user moved the window to survives leaving and showing again.
        QCOMPARE(s.main.pos(), moved);
    }

    void closingTheWindowWritesTheSettingsAndHides() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        // Closing takes the same path as leaving: the window hides and the settings are written.
        s.main.close();
        QVERIFY(!s.main.isVisible());
        QVERIFY(QFile::exists(dir_->path() + QStringLiteral("/kavelo.ini")));
    }

    void closedBoxShowsTheMinus3dBPoint() {
        Session s(dir_->path());
        s.design.boxVolume = 50;
        s.box.fillFromDesign();
        s.box.selectBoxType(kClosedBox);
        QCOMPARE(s.label("lbl3db"), QStringLiteral("Frekvens: 45 Hz"));
        // The Qtc of this driver in the 50-litre closed box, which the summary label also shows
        // with a comma.
        QCOMPARE(s.design.closedQtc, 0.827f);
        QVERIFY(s.label("lab").contains(QStringLiteral("(Qtc = 0,827)")));
        QVERIFY(
            s.label("lab").contains(QStringLiteral("Den akusktiska volymen (Vab) är 60 liter.")));

        QCOMPARE(s.graph()->captions().subtitle, QStringLiteral("Sluten"));
        s.box.selectBoxType(kBandpass1Box);
        // A bandpass box has no -3 dB point: the label shows dashes and chk3db is disabled.
        QCOMPARE(s.label("lbl3db"), QStringLiteral("---"));
        QCOMPARE(s.graph()->captions().subtitle, QStringLiteral("Bandpass 1"));
        QVERIFY(!s.find<QCheckBox>("chk3db")->isEnabled());
    }

    void cursorReadOut() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        // 20 Hz at 10 dB is mapped to a pixel, and the labels read back the same values. QTRY
        // allows for the update to arrive through events.
        QTest::mouseMove(s.graph(), s.at(20, 10));
        QTRY_COMPARE(s.label("freqlabel"), QStringLiteral("20"));
        QCOMPARE(s.label("levellabel"), QStringLiteral("10"));
    }

    void clickToTuneSetsTheTuningAndDrawsAMarker() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        s.click(38, 0);
        // The tuning is the frequency the read-out shows at the clicked pixel. Pixels are whole,
        // so it lands only near 38.
        const float tuning = static_cast<float>(*parseNumber(s.label("freqlabel").toStdString()));
        QVERIFY(std::abs(tuning - 38) < 0.6);
        QCOMPARE(s.design.boxTuning, tuning);
        const auto lines = s.main.displayList().opsOf<LineOp>();
        QVERIFY(!lines.empty());
        // The tuning marker is the last line drawn, with a one-pixel red pen.
        QCOMPARE(lines.back().pen, (Pen{1, kRed}));
        QCOMPARE(s.messages.count(), 0);

        // Away from the 0 dB line nothing happens; too high a tuning is refused.
        s.click(50, 3);
        QCOMPARE(s.design.boxTuning, tuning);
        // 150 Hz is above the bass reflex limit, so it is refused with a message and the tuning
        // stays.
        s.click(150, 0);
        QCOMPARE(s.messages.count(), 1);
        QVERIFY(s.messages.last().text.endsWith(QStringLiteral(" är ett orimligt värde!")));
        QCOMPARE(s.design.boxTuning, tuning);
    }

    void bandpass2ButtonsSetLowAndHighTuning() {
        Session s(dir_->path());
        s.box.selectBoxType(kBandpass2Box);
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        s.design.frontTuning = 80;
        s.design.rearTuning = 30;
        s.click(40, 0, Qt::LeftButton);
        QVERIFY(std::abs(s.design.rearTuning - 40) < 0.6);
        s.click(100, 0, Qt::RightButton);
        QVERIFY(std::abs(s.design.frontTuning - 100) < 1.5);
        s.click(120, 0, Qt::LeftButton);  // above the high tuning
        QCOMPARE(s.messages.count(), 1);
        s.click(30, 0, Qt::RightButton);  // below the low tuning
        QCOMPARE(s.messages.count(), 2);

        // A right click sets a high tuning just over a half hertz (79,5 …
        // 79,9); a left click above it but under its whole number would pass
        // the low tuning's limit (the high tuning rounded). It is refused,
        // and the low tuning stays below the high one.
        s.messages.clear();
        s.design.rearTuning = 30;
        s.design.frontTuning = 80;

        // The read-outs of the pixels around 80 Hz, left to right.
        QList<QPair<QPoint, float>> shown;
        // Each pixel of the 0 dB row from 78 to 82 Hz is visited, and the frequency the read-out
        // shows there is recorded.
        const int y = s.at(80, 0).y();
        for (int x = s.at(78, 0).x(); x <= s.at(82, 0).x(); ++x) {
            QTest::mouseMove(s.graph(), QPoint(x, y));
            shown.append({QPoint(x, y),
                          static_cast<float>(*parseNumber(s.label("freqlabel").toStdString()))});
        }
        // A high tuning just over a half, and a low one above it but under
        // the high tuning's whole number.
        std::optional<QPair<qsizetype, qsizetype>> route;
        // Finds the first pair i < j where pixel j reads above pixel i but below pixel i's value
        // rounded. For example, high 79,6 and low 79,8 both lie under 80.
        for (qsizetype i = 0; i < shown.size() && !route; ++i) {
            const float high = shown[i].second;
            for (qsizetype j = i + 1; j < shown.size() && !route; ++j) {
                if (shown[j].second > high && shown[j].second < std::round(high)) {
                    route = {i, j};
                }
            }
        }
        // If the pixel grid yields no such pair, the test fails with the reason rather than
        // passing unchecked.
        QVERIFY2(route, "no two pixels read a tuning just over a half and one above it");
        const auto [highAt, high] = shown[route->first];
        const auto [lowAt, low] = shown[route->second];

        // Each move comes before its click so that the click acts on the frequency just recorded
        // for that pixel.
        QTest::mouseMove(s.graph(), highAt);
        QTest::mouseClick(s.graph(), Qt::RightButton, Qt::NoModifier, highAt);
        QCOMPARE(s.design.frontTuning, high);
        QTest::mouseMove(s.graph(), lowAt);
        QTest::mouseClick(s.graph(), Qt::LeftButton, Qt::NoModifier, lowAt);
        QCOMPARE(s.messages.count(), 1);
        // The refusal names the low value as plainText writes it, and neither tuning changes.
        QCOMPARE(s.messages.last().text, QString::fromStdString(plainText(low)) +
                                             QStringLiteral(" är ett orimligt värde!"));
        QCOMPARE(s.design.rearTuning, 30.0f);
        QCOMPARE(s.design.frontTuning, high);
    }

    void saveCurveEnablesSparad() {
        Session s(dir_->path());
        s.main.show();
        QCheckBox* sparad = s.find<QCheckBox>("showBcheck");
        // Command2 saves the current curve, copying its volume, box type and model into the saved
        // fields.
        QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(sparad->isEnabled());
        QVERIFY(!sparad->isChecked());
        QCOMPARE(s.design.savedVolume, 120.0f);
        QCOMPARE(s.design.savedBoxType, kBassReflexBox);
        QCOMPARE(s.design.savedModel, std::string("Dynaudio 30W54"));

        QTest::mouseClick(sparad, Qt::LeftButton);
        QVERIFY(sparad->isChecked());
        // Checking the box adds the saved curve, also of 124 points.
        QCOMPARE(s.main.lastResult().savedPoints.size(), std::size_t{124});
    }

    void recentElements() {
        Session s(dir_->path());
        ElementRecord bas{"Bas 200", 28.5f, 62, 0.35f, 2.9f, 0.4f, 5.6f, kTrue, 220, 8};
        const std::string path = (dir_->path() + QStringLiteral("/bas.elm")).toStdString();
        QVERIFY(writeElementFile(path, bas).ok());
        const QString other = dir_->path() + QStringLiteral("/annan.elm");
        s.main.addRecentElement(QString::fromStdString(path));
        // Adding the same path twice keeps both entries, as RecentElements does.
        s.main.addRecentElement(QString::fromStdString(path));
        QCOMPARE(s.find<QAction>("mnuRecent0")->text(), QString::fromStdString(path));
        QCOMPARE(s.find<QAction>("mnuRecent1")->text(), QString::fromStdString(path));
        QVERIFY(!s.find<QAction>("mnuRecent2")->isVisible());
        // After two adds of path and three of other, the list is other, other, other, path; the
        // newest four are kept, so path sits in slot 3.
        for (int i = 0; i < 3; ++i) {
            s.main.addRecentElement(other);
        }
        QCOMPARE(s.find<QAction>("mnuRecent3")->text(), QString::fromStdString(path));

        // The element data view follows and takes back its own title.
        QWidget* view = s.host.keptWindow(WindowId::ElementData);
        // The element data view gets a title naming a file, which loading from the recent list
        // must replace with "Elementdata".
        s.host.designHost().announceElementDataTitle(QStringLiteral("Element-data - x.elm"));
        s.find<QAction>("mnuRecent3")->trigger();
        QCOMPARE(s.design.elemModel, std::string("Bas 200"));
        QCOMPARE(s.design.elemFilePath, path);
        QCOMPARE(s.graph()->captions().title, QStringLiteral("1 st Bas 200"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Elementdata"));
        QCOMPARE(fieldText(view, "modeltext"), QStringLiteral("Bas 200"));

        // A missing file: the message with its error number, the design kept.
        s.find<QAction>("mnuRecent0")->trigger();
        QCOMPARE(s.messages.last().text,
                 QStringLiteral("Kunde inte ladda in filen:\n\n\nFelkod: 53"));
        QCOMPARE(s.design.elemModel, std::string("Bas 200"));

        QFile box(other);
        QVERIFY(box.open(QIODevice::WriteOnly));
        // A box file's first line under an .elm name: the file exists, but the element loader
        // refuses it as unreadable.
        box.write("\"Kavelo 2.0 box\"\r\n");
        box.close();
        s.find<QAction>("mnuRecent0")->trigger();
        QCOMPARE(s.messages.last().text, QStringLiteral("Kan inte läsa denna fil!"));
    }

    void equalBandpassTuningsReportTheFailure() {
        Session s(dir_->path());
        s.box.selectBoxType(kBandpass2Box);
        // Equal low and high tunings make the recalculation fail. The window reports the failure
        // with its number 5 in a message.
        s.design.rearTuning = s.design.frontTuning;
        s.main.recalculate();
        QCOMPARE(s.messages.last().text,
                 QStringLiteral("Ett fel uppstod då frekvensgången beräknades.\n[5] Ogiltigt "
                                "proceduranrop eller argument"));
    }

    void tuningAdviceOnRightClick() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        // The next question the fake messages ask is answered yes.
        s.messages.answerAsk(true);
        QTest::mouseClick(s.find<QLabel>("lab"), Qt::RightButton);
        QCOMPARE(s.messages.count(), 1);
        QCOMPARE(s.messages.last().title, QStringLiteral("Vägledning"));
        // The advice from recommendedTuning is shown with one decimal ("#.#") and, once accepted,
        // stored as the box tuning.
        const double expected = recommendedTuning(s.design).value();
        QCOMPARE(s.messages.last().text,
                 QStringLiteral("Avstämningsfrekvensen bör ligga runt %1 Hz\r\nVill du använda "
                                "denna avstämning?")
                     .arg(QString::fromStdString(formatPattern(expected, "#.#"))));
        QCOMPARE(s.design.boxTuning, static_cast<float>(expected));

        // Advice the box window's tuning field would refuse is not stored.
        const float tuning = s.design.boxTuning;
        // In a 0.5-litre box the advice is one the tuning field refuses. Question and refusal
        // bring the count from 1 to 3, and the tuning stays.
        s.design.boxVolume = 0.5f;
        s.messages.answerAsk(true);
        QTest::mouseClick(s.find<QLabel>("lab"), Qt::RightButton);
        QCOMPARE(s.messages.count(), 3);
        const QString refused =
            QString::fromStdString(formatPattern(recommendedTuning(s.design).value(), "#.#"));
        QCOMPARE(s.messages.last().text, refused + QStringLiteral(" är ett orimligt värde!"));
        QCOMPARE(s.design.boxTuning, tuning);

        s.box.selectBoxType(kClosedBox);
        QTest::mouseClick(s.find<QLabel>("lab"), Qt::RightButton);
        // A closed box gets no advice, so the count stays at 3.
        QCOMPARE(s.messages.count(), 3);
    }

    // A command is enabled exactly when its window is registered, and opens
    // it by id; the port command opens the port window of the box type.
    void commandsFollowTheRegistry() {
        Session s(dir_->path());
        // These two commands are enabled before the window is ever shown.
        QVERIFY(s.find<QAction>("cmdbox")->isEnabled());
        QVERIFY(s.find<QAction>("mnuInstallningar")->isEnabled());
        s.main.show();
        QVERIFY(s.find<QAction>("cmdbas")->isEnabled());
        QVERIFY(s.find<QAction>("mnuVisaParametrar")->isEnabled());
        s.find<QAction>("cmdbas")->trigger();
        QCOMPARE(s.host.opened, QList<WindowId>{WindowId::ElementData});
        QVERIFY(s.find<QAction>("mnuQvarde")->isEnabled());
        s.find<QAction>("mnuQvarde")->trigger();
        QCOMPARE(s.host.opened.last(), WindowId::QCorrection);
        // The bass reflex box's port window.
        QVERIFY(s.find<QAction>("cmdrör")->isEnabled());
        s.find<QAction>("mnuBasreflexror")->trigger();
        QCOMPARE(s.host.opened.last(), WindowId::Port);

        // For bandpass 2 the same port command opens the two-port window; for a closed box it is
        // disabled.
        s.box.selectBoxType(kBandpass2Box);
        QVERIFY(s.find<QAction>("cmdrör")->isEnabled());
        s.find<QAction>("mnuBasreflexror")->trigger();
        QCOMPARE(s.host.opened.last(), WindowId::TwoPort);
        s.box.selectBoxType(kClosedBox);
        QVERIFY(!s.find<QAction>("cmdrör")->isEnabled());

        s.find<QAction>("mnuHjalp")->trigger();
        QCOMPARE(s.host.helpTopics, QList<HelpTopic>{HelpTopic::MainWindow});
        s.find<QAction>("cmdcalc")->trigger();
        QCOMPARE(s.host.calculatorStarts, 1);
    }

    // Every recalculation is announced once, with the result the window shows.
    void recalculationsAreAnnounced() {
        Session s(dir_->path());
        QStringList announced;
        QObject::connect(
            &s.host.designHost(), &DesignHost::recalculated, &s.main,
            [&](const ResponseResult& r) { announced << QString::fromStdString(r.caption3db); });
        // One recalculation comes from the window and one from the host. Both announce the caption
        // that lbl3db shows.
        s.main.recalculate();
        s.host.designHost().recalculate();
        QCOMPARE(announced, QStringList(2, s.label("lbl3db")));
    }

    void copyDiagramPutsAPictureOnTheClipboard() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        QGuiApplication::clipboard()->clear();
        s.find<QAction>("cmdkopiera")->trigger();
        const QImage image = QGuiApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        // A width above 100 pixels shows that a real rendering was copied, not an empty
        // placeholder.
        QVERIFY(image.width() > 100);
    }

    void openBoxFileShowsTheDesign() {
        Session s(dir_->path());
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        // A curve is saved and the check boxes are flipped so that opening a file can be seen to
        // reset them: afterwards showAcheck is checked and showBcheck is not.
        s.main.saveCurrentCurve();
        s.find<QCheckBox>("showBcheck")->setChecked(true);
        s.find<QCheckBox>("showAcheck")->setChecked(false);
        // The copy gets an upper-case non-ASCII name, which the window title must show as it is.
        const QString path = copyTestFile("box-bandpass2-text-ports.box", "LÅDA.box");

        QVERIFY(s.main.openBoxFile(path));
        QCOMPARE(s.messages.count(), 0);
        QCOMPARE(s.main.windowTitle(), QStringLiteral("Kavelo - LÅDA.box"));
        // The stored path uses the platform's native separators.
        QCOMPARE(s.design.boxFilePath, QDir::toNativeSeparators(path).toStdString());
        QCOMPARE(s.design.boxType, std::int16_t{kBandpass2Box});
        QCOMPARE(s.box.findChild<QComboBox*>(QStringLiteral("combolådtyp"))->currentIndex(),
                 kBandpass2Box);
        QCOMPARE(boxField(s, "txtVr"), QStringLiteral("30"));
        QCOMPARE(boxField(s, "txtVf"), QStringLiteral("20"));
        QCOMPARE(boxField(s, "txtFr"), QStringLiteral("35"));
        QCOMPARE(boxField(s, "txtFf"), QStringLiteral("90"));
        QCOMPARE(s.graph()->captions().title, QStringLiteral("1 st Bas 200"));
        QVERIFY(s.find<QCheckBox>("showAcheck")->isChecked());
        QVERIFY(!s.find<QCheckBox>("showBcheck")->isChecked());
        QCOMPARE(s.main.lastResult().currentPoints.size(), std::size_t{124});
    }

    void openBoxFileRefusals_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // A missing file and an element file are refused with messages titled as error messages. A
        // box file cut short gives error 62 under the program's title.
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("Filen finns inte!")
                                      << QStringLiteral("Felmeddelande");
        QTest::newRow("element file")
            << QByteArray("\"Kavelo 2.0\"\r\n\"Bas 200\"\r\n28.5\r\n")
            << QStringLiteral("Kan inte läsa denna fil!") << QStringLiteral("Felmeddelande");
        // Cut short after the chamber volumes: nothing of it reaches the design.
        QTest::newRow("cut short")
            << QByteArray(
                   "\"Kavelo 2.0 box\"\r\n0\r\n\"Kort\"\r\n40\r\n30\r\n0.5\r\n"
                   "12\r\n")
            << QStringLiteral("Ett fel uppstod.\n[62] Indata efter filslut")
            << QStringLiteral("Kavelo");
    }

    void openBoxFileRefusals() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Session s(dir_->path());
        s.main.show();
        // A valid box is opened first, so the design, the path and the title have values that must
        // survive the refused open.
        QVERIFY(s.main.openBoxFile(copyTestFile("box-bassreflex.box", "LÅDA.box")));
        const std::vector<std::string> before = boxFileLines(s.design);
        const std::string beforePath = s.design.boxFilePath;
        const QString bad = dir_->path() + QStringLiteral("/ANNAN.box");
        // Empty content means that no file is written at all.
        if (!content.isEmpty()) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        QVERIFY(!s.main.openBoxFile(bad));
        QCOMPARE(s.messages.count(), 1);
        QCOMPARE(s.messages.last().text, message);
        QCOMPARE(s.messages.last().title, title);
        // Comparing the lines a box file would be written from checks that no part of the design
        // changed.
        QCOMPARE(boxFileLines(s.design), before);
        QCOMPARE(s.design.boxFilePath, beforePath);
        QCOMPARE(s.main.windowTitle(), QStringLiteral("Kavelo - LÅDA.box"));
        QCOMPARE(boxField(s, "boxvoltext"), QStringLiteral("50"));
    }

private:
    /// A copy of a test file in the test's folder, under another name.
    QString copyTestFile(const char* name, const char* as) {
        const QString copy = dir_->filePath(QString::fromUtf8(as));
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(copy);
        if (!QFile::copy(QStringLiteral(KAVELO_TEST_DATA "/") + QString::fromUtf8(name), copy)) {
            // Missing test data stops the whole run at once.
            qFatal("cannot copy %s", name);
        }
        return copy;
    }
    static QString boxField(Session& s, const char* name) { return fieldText(&s.box, name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
