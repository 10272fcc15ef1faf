// Qt's own dialogs speak Swedish with the program's translations: the print
// dialog of "Skriv ut" asks for no text that stays English, and the standard
// buttons read as a Swedish user expects.

#include <QCoreApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

#include "shell/swedishtexts.h"
#include "support/userinput.h"

using namespace kavelo;

namespace {

/// Installed before the program's translations, so asked last: it records
/// every text that no translation answered.
class Untranslated final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        const QString where = QString::fromLatin1(context);
        const QString text = QString::fromUtf8(sourceText);
        // The print dialog's own parts; the page sizes' names ("A4",
        // "Letter / ANSI A") are names, and "Form" is the title of a part
        // that is never a window.
        static const QRegularExpression languageFree(QStringLiteral("^[\\d\\s().x/.]*$"));
        if ((where.startsWith(QStringLiteral("QPrint")) ||
             where.startsWith(QStringLiteral("QPage"))) &&
            where != QStringLiteral("QPageSize") && text != QStringLiteral("Form") &&
            !languageFree.match(text).hasMatch()) {
            texts.insert(where + QStringLiteral(": ") + text);
        }
        return {};
    }
    mutable QSet<QString> texts;
};

QPushButton* buttonReading(QWidget& w, const QString& text) {
    for (auto* b : w.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

class SwedishTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        useSwedishLocale();
        QCoreApplication::installTranslator(&untranslated_);
        installSwedishTexts(owner_);
    }

    void thePrintDialogSpeaksSwedish_data() {
        QTest::addColumn<bool>("toPdf");
        QTest::newRow("a printer") << false;
        QTest::newRow("no printer: a PDF file") << true;
    }
    void thePrintDialogSpeaksSwedish() {
        QFETCH(bool, toPdf);
        untranslated_.texts.clear();
        QPrinter printer;
        if (toPdf) {
            printer.setOutputFormat(QPrinter::PdfFormat);
        }
        QPrintDialog dialog(&printer);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(buttonReading(dialog, QStringLiteral("&Skriv ut")));
        // The options, with the page tab, as the user opens them.
        QPushButton* options = buttonReading(dialog, QStringLiteral("&Alternativ >>"));
        QVERIFY(options);
        QTest::mouseClick(options, Qt::LeftButton);
        QVERIFY(buttonReading(dialog, QStringLiteral("&Alternativ <<")));
        bool namesThePrinter = false;
        for (auto* label : dialog.findChildren<QLabel*>()) {
            namesThePrinter = namesThePrinter || label->text() == QStringLiteral("&Namn:");
        }
        QVERIFY(namesThePrinter);
        // The file question, and whatever the dialog asked for on the way.
        QCOMPARE(QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?")
                     .arg(QStringLiteral("låda.pdf")),
                 QStringLiteral("låda.pdf finns redan.\nVill du ersätta den?"));
        dialog.reject();
        QVERIFY2(untranslated_.texts.isEmpty(),
                 qPrintable(QStringList(untranslated_.texts.values()).join(QStringLiteral("; "))));
    }

    void theStandardButtonsSpeakSwedish_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("swedish");
        QTest::newRow("message box Yes") << "QPlatformTheme"
                                         << "&Yes"
                                         << "&Ja";
        QTest::newRow("message box No") << "QPlatformTheme"
                                        << "&No"
                                        << "&Nej";
        QTest::newRow("message box Cancel") << "QPlatformTheme"
                                            << "Cancel"
                                            << "Avbryt";
        QTest::newRow("input dialog Cancel") << "QInputDialog"
                                             << "Cancel"
                                             << "Avbryt";
    }
    void theStandardButtonsSpeakSwedish() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, swedish);
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                             english.toUtf8().constData()),
                 swedish);
    }

private:
    Untranslated untranslated_;
    QObject owner_;
};

QTEST_MAIN(SwedishTextsTest)
#include "swedishtexts_test.moc"
