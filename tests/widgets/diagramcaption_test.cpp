// The diagram's title line ("2 st " and the element's model) over the plot:
// however long the model name, the title stays whole inside the width of
// the plot, clear of the "dB" label at the top left and of the edges, where
// it was cut off on both sides.

#include <QColor>
#include <QImage>
#include <QtTest>

#include "core/designstate.h"  // kGraphLeft
#include "core/graph.h"
#include "widgets/diagramrenderer.h"

using namespace kavelo;

namespace {

/// The columns (in pixels) of the title's dark red, or nothing drawn.
struct Span {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

Span titleSpan(const QImage& image) {
    Span s;
    for (int y = 0; y < image.height() / 4; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The caption colour RGB(128, 0, 0), antialiased on white.
            if (c.red() > c.green() + 60 && c.green() == c.blue() && c.red() < 230) {
                s.left = s.left < 0 ? x : std::min(s.left, x);
                s.right = std::max(s.right, x);
                s.top = s.top < 0 ? y : std::min(s.top, y);
                s.bottom = std::max(s.bottom, y);
            }
        }
    }
    return s;
}

}  // namespace

class DiagramCaptionTest : public QObject {
    Q_OBJECT

private slots:
    void titleStaysWholeOverThePlot_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("short model") << QStringLiteral("1 st Dynaudio 30W54");
        QTest::newRow("long model")
            << QStringLiteral("2 st Seas Prestige L26RO4Y Extra Lång Modellbeteckning 10 tum");
        QTest::newRow("very long model") << QStringLiteral(
            "9 par Ett mycket mycket långt modellnamn som ingen "
            "tillverkare skulle välja men som filen tillåter ändå");
    }
    void titleStaysWholeOverThePlot() {
        QFETCH(QString, title);
        DisplayList grid;
        drawGrid(grid, std::nullopt);
        const QSize size(1131, 939);  // a fifth of the canvas
        const DiagramCaptions captions{title, {}};
        const Span s = titleSpan(renderDiagramImage(grid, size, &captions));
        QVERIFY2(s.left >= 0, "no title drawn");

        const double scale = size.width() / double(kCanvasWidth);
        QVERIFY2(s.left >= kGraphLeft * scale - 2, qPrintable(QString::number(s.left)));
        QVERIFY2(s.right <= (kCanvasWidth - kGraphLeft) * scale + 2,
                 qPrintable(QString::number(s.right)));
        // Still a readable line: at least two thirds of the usual height.
        const DiagramCaptions shortTitle{QStringLiteral("1 st B"), {}};
        const Span usual = titleSpan(renderDiagramImage(grid, size, &shortTitle));
        QVERIFY(s.bottom - s.top >= (usual.bottom - usual.top) * 2 / 3);
    }
};

QTEST_MAIN(DiagramCaptionTest)
#include "diagramcaption_test.moc"
