// The diagram view: the display list scaled into the widget with the aspect
// ratio kept, mouse positions back in logical units, and the same drawing as
// an image for the clipboard.

#include <QSignalSpy>
#include <QtTest>

#include "widgets/diagramview.h"

using namespace kavelo;

namespace {

// A thick red horizontal line across the middle of the canvas.
DisplayList redLine() {
    DisplayList list;
    list.setPen({8, kRed});
    list.line(0, kCanvasHeight / 2.0, kCanvasWidth, kCanvasHeight / 2.0);
    return list;
}

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

}  // namespace

class DiagramViewTest : public QObject {
    Q_OBJECT

private slots:
    // Wider than the canvas: white diagram centred, margins in the window's
    // colour, the line at the scaled height.
    void paintsScaledWithAspectRatio() {
        const DisplayList list = redLine();
        DiagramView view;
        view.setDisplayList(&list);
        view.resize(800, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QRectF area = view.diagramArea();
        QCOMPARE(area.height(), 400.0);
        QCOMPARE(area.width(), 400.0 * kCanvasWidth / kCanvasHeight);
        QCOMPARE(area.center(), QPointF(400, 200));

        const QImage shot = view.grab().toImage();
        const int middle = int(area.center().x());
        QVERIFY(isRed(shot.pixel(middle, 200)));
        QCOMPARE(QColor(shot.pixel(middle, 100)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(5, 100)), view.palette().color(QPalette::Window));
    }

    // Mouse positions come back in logical units; outside the diagram nothing.
    void mapsTheMouseToLogicalUnits() {
        DiagramView view;
        view.resize(int(kCanvasWidth / 10.0) + 100, int(kCanvasHeight / 10.0));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy moved(&view, &DiagramView::mouseMoved);
        QSignalSpy released(&view, &DiagramView::mouseReleased);

        const QRectF area = view.diagramArea();
        const QPoint at = (area.topLeft() + QPointF(282.75, 234.75)).toPoint();
        QTest::mouseMove(&view, at);
        QTRY_VERIFY(!moved.isEmpty());
        QTest::mouseClick(&view, Qt::RightButton, {}, at);
        QCOMPARE(released.count(), 1);
        const QPointF logical = released.at(0).at(0).toPointF();
        QVERIFY(qAbs(logical.x() - 2827.5) <= 10);
        QVERIFY(qAbs(logical.y() - 2347.5) <= 10);
        QCOMPARE(released.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);

        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 5));  // in the margin
        QCOMPARE(released.count(), 1);
    }

    // The clipboard's image holds the drawing, without the caption lines
    // unless asked for.
    void rendersAnImage() {
        const DisplayList list = redLine();
        DiagramView view;
        view.setDisplayList(&list);
        view.setCaptions({QStringLiteral("1 st Dynaudio 30W54"), QStringLiteral("Sluten")});
        const QImage image = view.renderImage(QSize(566, 470));
        QCOMPARE(image.size(), QSize(566, 470));
        QVERIFY(isRed(image.pixel(283, 235)));
        QCOMPARE(image, renderDiagramImage(list, QSize(566, 470)));
        QVERIFY(view.renderImage(QSize(566, 470), true) != image);
    }

    void emptyViewIsWhite() {
        DiagramView view;
        const QImage image = view.renderImage(QSize(100, 83));
        QCOMPARE(QColor(image.pixel(50, 40)), QColor(Qt::white));
    }
};

QTEST_MAIN(DiagramViewTest)
#include "diagramview_test.moc"
