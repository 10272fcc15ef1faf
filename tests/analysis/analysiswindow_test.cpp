// The analysis window "Analys", driven as a person would: opened from
// Funktioner and the tool bar, each curve chosen from the list, the power
// typed, the read-out under the mouse, the window made larger, and the
// curves following the design and the saved curve of the main window.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "analysis/analysiswindow.h"
#include "analysis/registration.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowtest.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/designhost.h"
#include "widgets/diagramview.h"

using namespace kavelo;

namespace {

/// The main window (the factory design: the Dynaudio 30W54 in 120 l at
/// 30 Hz, Re 6,25 ohm, Sd 400 cm²) and the analysis window, built through the
/// registry as the program builds them.
struct Session : Controls<AnalysisWindow> {
    Session() : main(openMainWindow(host, {registerAnalysisWindows})) {
        window = &host.kept<AnalysisWindow>(WindowId::Analysis);
    }

    DiagramView* graph() const { return find<DiagramView>("graph"); }
    const DisplayList& drawing() const { return *graph()->displayList(); }
    /// The lines drawn with a pen.
    int linesIn(Pen pen) const {
        int n = 0;
        for (const auto& l : drawing().opsOf<LineOp>()) {
            n += l.pen == pen;
        }
        return n;
    }
    bool says(const std::string& text) const {
        for (const auto& t : drawing().opsOf<TextOp>()) {
            if (t.text == text) {
                return true;
            }
        }
        return false;
    }
    void recalculate() { host.designHost().recalculate(); }

    TestHost host;
    MainWindow& main;
};

constexpr Pen kRedCurve{2, kRed};
constexpr Pen kBlueCurve{2, kBlue};
constexpr int kSegments = kAnalysisPoints - 1;

}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void opensFromFunktionerAndTheToolBar() {
        Session s;
        for (const char* name : {"mnuAnalys", "cmdanalys"}) {
            QAction* command = s.main.findChild<QAction*>(QString::fromUtf8(name));
            QVERIFY(command);
            QVERIFY(command->isEnabled());
            s.host.opened.clear();
            command->trigger();
            QCOMPARE(s.host.opened, QList<WindowId>{WindowId::Analysis});
        }
        QCOMPARE(s.main.findChild<QAction*>(QStringLiteral("mnuAnalys"))->text(),
                 QStringLiteral("Analys..."));
        QVERIFY(s.show());
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Analys"));
    }

    // Each curve of the list: drawn in red through every point, or the
    // reason it is not, in Swedish, in its place.
    void eachQuantity_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("missing");
        QTest::newRow("excursion") << "Slaglängd"
                                   << "";
        QTest::newRow("port speed") << "Lufthastighet i port"
                                    << "";
        QTest::newRow("impedance") << "Impedans"
                                   << "";
        QTest::newRow("impedance phase") << "Impedansens fas"
                                         << "";
        QTest::newRow("phase") << "Fas"
                               << "";
        QTest::newRow("group delay") << "Gruppfördröjning"
                                     << "";
        QTest::newRow("maximum level") << "Maximal ljudnivå"
                                       << "Kan inte beräknas: Xmax eller Pe saknas.";
    }
    void eachQuantity() {
        QFETCH(QString, entry);
        QFETCH(QString, missing);
        Session s;
        QVERIFY(s.show());
        QComboBox* list = s.find<QComboBox>("cboQuantity");
        QCOMPARE(list->count(), 7);
        choose(list, entry);
        QCOMPARE(list->currentText(), entry);
        QVERIFY(s.graph()->captions().title.startsWith(entry + QStringLiteral(" (")));
        QVERIFY(s.graph()->captions().title.contains(QStringLiteral(") - 1 st Dynaudio 30W54")));
        if (missing.isEmpty()) {
            // A phase breaks where it wraps from -180° to 180°.
            const auto q = static_cast<AnalysisQuantity>(list->currentIndex());
            const std::vector<double>& curve = *s.window->curves().curves(q).front();
            int wraps = 0;
            for (std::size_t i = 1; i < curve.size(); ++i) {
                wraps += std::fabs(curve[i] - curve[i - 1]) > 180;
            }
            QCOMPARE(s.linesIn(kRedCurve) + wraps, kSegments);
        } else {
            QCOMPARE(s.linesIn(kRedCurve), 0);
            QVERIFY(s.says(missing.toStdString()));
        }
    }

    // The power per element: typed and taken with Enter; the excursion
    // follows its square root. A power out of range is refused as every
    // field refuses it.
    void thePowerDrivesTheCurves() {
        Session s;
        QVERIFY(s.show());
        QCOMPARE(s.text("txtPower"), QStringLiteral("50"));
        QCOMPARE(s.graph()->captions().subtitle, QStringLiteral("Basreflex, 50 W per element"));
        const double at50 = s.window->curves().excursionMm[40];
        typeAndKey(s.field("txtPower"), QStringLiteral("200"), Qt::Key_Return);
        QCOMPARE(s.graph()->captions().subtitle, QStringLiteral("Basreflex, 200 W per element"));
        QVERIFY(std::fabs(s.window->curves().excursionMm[40] - 2 * at50) < 1e-9 * at50);

        s.host.messages().clear();
        typeAndTab(s.field("txtPower"), QStringLiteral("0"));
        QCOMPARE(s.host.messages().count(), 1);
        QCOMPARE(s.host.messages().last().text, QStringLiteral("0 är ett orimligt värde!"));
        QCOMPARE(s.text("txtPower"), QStringLiteral("200"));
        QCOMPARE(s.window->curves().powerW, 200.0);
    }

    // Without being asked: a new Xmax and a smaller box show at the next
    // recalculation, the saved curve in blue while "Sparad" is ticked.
    void followsTheDesign() {
        Session s;
        QVERIFY(s.show());
        const double before = s.window->curves().excursionMm[10];
        s.host.design().elemXmax = 6.5f;
        s.host.design().boxVolume = 60;
        s.recalculate();
        QVERIFY(s.says("Xmax 6,5 mm"));
        QVERIFY(s.window->curves().excursionMm[10] != before);
        QCOMPARE(s.linesIn(kBlueCurve), 0);

        click(s.main.findChild<QPushButton*>(QStringLiteral("Command2")));  // "Spara kurva"
        QCheckBox* saved = s.main.findChild<QCheckBox*>(QStringLiteral("showBcheck"));
        if (!saved->isChecked()) {
            click(saved);
        }
        QTRY_VERIFY(saved->isChecked());
        QTRY_COMPARE(s.linesIn(kBlueCurve), kSegments);
        click(saved);
        QTRY_COMPARE(s.linesIn(kBlueCurve), 0);
    }

    // The picture: to the clipboard, and as a PNG or SVG file named in a
    // prompt; another ending is refused with a message.
    void copiesAndSavesThePicture() {
        Session s;
        QVERIFY(s.show());
        QGuiApplication::clipboard()->clear();
        click(s.find<QPushButton>("cmdCopy"));
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());

        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("slaglängd.png"));
        s.host.messages().answerPrompt(png);
        click(s.find<QPushButton>("cmdSave"));
        QTRY_VERIFY(QFile::exists(png));
        QCOMPARE(QImage(png).size(), QSize(1600, 1200));
        QCOMPARE(s.host.messages().last().title, QStringLiteral("Spara bild"));

        const QString svg = dir.filePath(QStringLiteral("fas.svg"));
        s.host.messages().answerPrompt(svg);
        click(s.find<QPushButton>("cmdSave"));
        QTRY_VERIFY(QFile::exists(svg));

        s.host.messages().clear();
        s.host.messages().answerPrompt(dir.filePath(QStringLiteral("bild.bmp")));
        click(s.find<QPushButton>("cmdSave"));
        QTRY_COMPARE(s.host.messages().count(), 2);
        QCOMPARE(s.host.messages().last().text,
                 QStringLiteral("Bildfilen måste sluta på .png eller .svg."));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("bild.bmp"))));
    }

    // Larger window, larger diagram; the mouse over it reads the frequency
    // and the curve's value there.
    void resizesAndReadsOut() {
        Session s;
        QVERIFY(s.show());
        const QSize small = s.graph()->size();
        s.window->resize(s.window->width() + 300, s.window->height() + 200);
        QTRY_VERIFY(s.graph()->width() > small.width());
        QTRY_VERIFY(s.graph()->height() > small.height());

        const QRectF area = s.graph()->diagramArea();
        const double x = area.left() + area.width() * analysisX(100) / kCanvasWidth;
        const double y = area.top() + area.height() * 0.5;
        QTest::mouseMove(s.graph(), QPoint(qRound(x), qRound(y)));
        QTRY_VERIFY(s.label("lblReadOut").startsWith(QStringLiteral("100 Hz: ")));
        QVERIFY(s.label("lblReadOut").endsWith(QStringLiteral(" mm")));
    }
};

QTEST_MAIN(AnalysisWindowTest)
#include "analysiswindow_test.moc"
