// The printed page with a long model name: each column's value keeps to its
// column, on more lines when it must, and the whole name is on the page; it
// ran into the saved column's "Modell:" and was cut off in the preview.

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "core/numbertext.h"
#include "files/printpage.h"
#include "files/printpagepainter.h"
#include "pdftext.h"
#include "support/sampledesigns.h"

namespace kavelo {
namespace {

/// A word of the PDF and its box in points.
struct Word {
    QString text;
    double xMin = 0;
    double xMax = 0;
};

QList<Word> pdfWords(const QString& pdf) {
    const QString html = testing::poppler(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> words;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("word")) {
            Word w;
            w.xMin = xml.attributes().value(QStringLiteral("xMin")).toDouble();
            w.xMax = xml.attributes().value(QStringLiteral("xMax")).toDouble();
            w.text = xml.readElementText();
            words.append(w);
        }
    }
    return words;
}

const char* const kLongModel =
    "Ett mycket mycket långt modellnamn som ingen tillverkare skulle välja";

}  // namespace

class PrintPageLongTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setDecimalSeparator(','); }

    void longModelKeepsToItsColumn() {
        Design d = testing::bas200BassReflex();
        d.elemModel = kLongModel;
        d.savedModel = kLongModel;
        const auto content = printPageContent(d, {true, true}, "");
        QVERIFY(content);
        const QByteArray bytes = printPagePdf(DisplayList{}, *content);
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sida.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        // Each column holds the whole name, and every word of the current
        // column ends before the saved column begins.
        const QList<Word> words = pdfWords(pdf);
        double savedLeft = -1;
        for (const Word& w : words) {
            if (w.text == QStringLiteral("Modell:") && w.xMin > 200) {
                savedLeft = w.xMin;
            }
        }
        QVERIFY(savedLeft > 0);
        QStringList current;
        QStringList saved;
        for (const Word& w : words) {
            if (w.xMin < savedLeft) {
                QVERIFY2(w.xMax < savedLeft, qPrintable(w.text));
                current << w.text;
            } else {
                saved << w.text;
            }
        }
        const QString model = QString::fromUtf8(kLongModel);
        QVERIFY2(current.join(QLatin1Char(' ')).contains(model),
                 qPrintable(current.join(QLatin1Char(' '))));
        QVERIFY2(saved.join(QLatin1Char(' ')).contains(model),
                 qPrintable(saved.join(QLatin1Char(' '))));
    }
};

}  // namespace kavelo

QTEST_MAIN(kavelo::PrintPageLongTest)
#include "printpagelong_test.moc"
