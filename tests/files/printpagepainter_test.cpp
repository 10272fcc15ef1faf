// The printed page: drawn onto an image, and written as a PDF by kavelo-cli.

#include "files/printpagepainter.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

#include "cli/cli.h"
#include "core/numbertext.h"
#include "files/boxfile.h"
#include "pdftext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

using testing::pdfText;
using testing::poppler;

Design closedBox() {
    return testing::bas200Closed();
}

// The other model name lets the PDF text tell the current column from the saved one.
Design bandpass2Box() {
    Design d = testing::bas200Bandpass2();
    d.elemModel = "Mellan 130";
    return d;
}

/// Whether any pixel in `area` is strongly of the saved curve's blue or the
/// current column's dark red.
bool hasColour(const QImage& image, const QRect& area, bool blue) {
    // The loops include bottom() and right() because those lie on the rectangle's last row and
    // column; an empty area returns false.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strong thresholds keep the grey fill and white paper from matching either colour,
            // since neither is low in red or in blue.
            if (blue ? (c.blue() > 150 && c.red() < 80) : (c.red() > 150 && c.blue() < 80)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class PrintPagePainterTest : public QObject {
    Q_OBJECT

private slots:
    // Expected texts in the PDF use a comma separator.
    void initTestCase() { setDecimalSeparator(','); }

    // The heading of a column is drawn in its curve's colour: the dark red
    // current column on the left half, the blue saved column on the right.
    void columnsFollowTheChoices_data() {
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QSizeF>("paper");
        QTest::newRow("current, A4") << true << false << kA4Twips;
        QTest::newRow("both, A4") << true << true << kA4Twips;
        QTest::newRow("saved, Letter") << false << true << kLetterTwips;
    }
    void columnsFollowTheChoices() {
        QFETCH(bool, current);
        QFETCH(bool, saved);
        QFETCH(QSizeF, paper);
        Design d = bandpass2Box();
        saveCurve(d);
        // The pair is {current, saved}, as printPageContent takes it.
        const auto content = printPageContent(d, {current, saved}, "");
        QVERIFY(content.has_value());

        // The image is one tenth of the paper size in twips on each side.
        QImage image(paper.toSize() / 10, QImage::Format_RGB32);
        // The grey fill lets the white check below prove that the painter covered the whole sheet.
        image.fill(Qt::gray);
        QPainter painter(&image);
        DisplayList empty;
        // An empty drawing adds no curve colours, so only the columns' colours are found below.
        paintPrintPage(painter, QRectF(image.rect()), paper, empty, *content);
        painter.end();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));  // the whole sheet is white

        // Below the diagram, which takes the upper part of the page.
        const int top = image.height() * 45 / 100;
        const QRect left(0, top, image.width() / 2, image.height() - top);
        const QRect right(image.width() / 2, top, image.width() / 2, image.height() - top);
        // Each half holds its own colour exactly when its column was chosen, and never the other
        // column's colour.
        QCOMPARE(hasColour(image, left, false), current);
        QCOMPARE(hasColour(image, right, true), saved);
        QVERIFY(!hasColour(image, left, true));
        QVERIFY(!hasColour(image, right, false));
    }

    // The diagram takes about three quarters of the page's width and near
    // half its height, in its own proportions, where it took 59 % by 34 %.
    void diagramTakesThreeQuartersOfTheWidth_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::newRow("A4") << kA4Twips;
        QTest::newRow("Letter") << kLetterTwips;
    }
    void diagramTakesThreeQuartersOfTheWidth() {
        QFETCH(QSizeF, paper);
        // printDiagramArea takes the paper size alone, so the layout is checked without painting.
        const QRectF area = printDiagramArea(paper);
        QCOMPARE(area.width() / paper.width(), 0.75);
        // The height must lie between 43 % of the page and half of it.
        QVERIFY2(area.height() / paper.height() > 0.43 && area.height() <= paper.height() / 2,
                 qPrintable(QString::number(area.height() / paper.height())));
        // The diagram begins in the top tenth and ends inside the right edge.
        QVERIFY(area.top() < paper.height() / 10);
        QVERIFY(area.right() < paper.width());
    }

    void cliWritesOneA4PageWithText() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string current = dir.filePath(QStringLiteral("sluten.box")).toStdString();
        const std::string other = dir.filePath(QStringLiteral("bandpass.box")).toStdString();
        // One file becomes the current design and the other, through --saved, the saved column.
        QVERIFY(writeBoxFile(closedBox(), current).ok());
        QVERIFY(writeBoxFile(bandpass2Box(), other).ok());
        const QString pdf = dir.filePath(QStringLiteral("sida.pdf"));

        std::ostringstream out;
        std::ostringstream err;
        // "--text" carries a newline so both free-text lines must reach the page.
        const int code = cli::run({"print", current, "--saved", other, "-o", pdf.toStdString(),
                                   "--text", "Till snickaren\nRad två"},
                                  out, err, cli::Environment{});
        // The error stream is checked first so a failure shows what the command reported.
        QVERIFY2(err.str().empty(), err.str().c_str());
        QCOMPARE(code, 0);

        const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
        // The regex demands exactly one page followed by a newline, so "Pages: 10" would not pass.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        // No paper is given on the command line, so the PDF is expected in A4.
        QVERIFY2(info.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info));
        const QString text = pdfText(pdf);
        // The texts come from both columns and the free text, so each part of the page must be
        // present.
        for (const char* expected :
             {"Konstruktionsdata", "Konstruktionsdata - sparad", "Bas 200", "Mellan 130", "Sluten",
              "---", "Bandpass typ 2", "20 liter", "Till snickaren", "Rad två"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
    }

    void cliWithoutSavedPrintsTheCurrentColumnOnly() {
        QTemporaryDir dir;
        const std::string box = dir.filePath(QStringLiteral("sluten.box")).toStdString();
        QVERIFY(writeBoxFile(closedBox(), box).ok());
        const QString pdf = dir.filePath(QStringLiteral("sida.pdf"));
        std::ostringstream out;
        std::ostringstream err;
        // Without --saved only the current design is printed.
        QCOMPARE(cli::run({"print", box, "-o", pdf.toStdString()}, out, err, cli::Environment{}),
                 0);
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Konstruktionsdata")));
        // "sparad" occurs only in the saved column's heading, so its absence shows that column was
        // left out.
        QVERIFY(!text.contains(QStringLiteral("sparad")));
    }
};

}  // namespace kavelo

// QTEST_MAIN builds main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(kavelo::PrintPagePainterTest)
#include "printpagepainter_test.moc"
