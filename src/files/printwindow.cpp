#include "files/printwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "files/pageprinter.h"
#include "files/printpagepainter.h"
#include "files/printpreviewwindow.h"
#include "ui_printwindow.h"
#include "widgets/designhost.h"
#include "widgets/messages.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

/// The platform's print dialog: printer, copies and the PDF file target.
bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Skriv ut"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

/// Where a PDF goes when there is no printer at all: beside the box file,
/// named after it, or "Kavelo.pdf" among the user's documents.
QString defaultPdfPath(const Design& design) {
    if (!design.boxFilePath.empty()) {
        const QFileInfo box(qs(design.boxFilePath));
        return box.dir().filePath(box.completeBaseName() + QStringLiteral(".pdf"));
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Kavelo.pdf"));
}

/// The main window's drawing, which the page shows (blank without one).
const DisplayList& shownDiagram(Services& services) {
    static const DisplayList kEmpty;
    const CurveChoice* curves = services.designHost().curveChoice();
    return curves ? curves->diagram() : kEmpty;
}

}  // namespace

PrintWindow::PrintWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      ui_(std::make_unique<Ui::PrintWindow>()),
      printerDialog_(showPrintDialog) {
    ui_->setupUi(this);
    ui_->lblskrivA->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(192, 0, 0); }"));
    ui_->lblskrivB->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(0, 0, 192); }"));
    // "Sparad konstruktion" as the main window's "Sparad": usable once a
    // curve was saved, ticked when the saved curve is shown.
    const CurveChoice* curves = services_.designHost().curveChoice();
    ui_->lblskrivB->setEnabled(curves && curves->savedAvailable());
    ui_->lblskrivB->setChecked(curves && curves->savedAvailable() && curves->savedShown());

    connect(ui_->Command4, &QPushButton::clicked, this, &PrintWindow::print);
    connect(ui_->Command1, &QPushButton::clicked, this, &PrintWindow::preview);
    connect(ui_->Command5, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::Printing); });
    setupToolWindow(*this);
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::setPrinterDialog(PrinterDialog dialog) {
    printerDialog_ = std::move(dialog);
}

bool PrintWindow::checkChoice() {
    if (ui_->lblskrivA->isChecked() || ui_->lblskrivB->isChecked()) {
        return true;
    }
    services_.messages().warn(this, qs(kNothingToPrintMessage), programTitle());
    return false;
}

PrintPageContent PrintWindow::preparePage() {
    const PrintChoice choice{ui_->lblskrivA->isChecked(), ui_->lblskrivB->isChecked()};
    if (CurveChoice* curves = services_.designHost().curveChoice()) {
        curves->showCurves(choice.current, choice.saved);
    }
    // Both unticked was refused before: there is a page.
    return *printPageContent(services_.design(), choice, ui_->text->toPlainText().toStdString());
}

void PrintWindow::preview() {
    if (!checkChoice()) {
        return;
    }
    PrintPageContent content = preparePage();
    PrintPreviewWindow page(shownDiagram(services_), std::move(content), this);
    page.exec();
}

void PrintWindow::print() {
    if (!checkChoice()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Kavelo"));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFromTo(1, 1);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // No printer at all: the dialog offers the PDF file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(defaultPdfPath(services_.design()));
    }
    if (!printerDialog_(printer, this)) {
        return;  // cancelled: nothing changes
    }
    const PrintPageContent content = preparePage();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const SaveResult printed = printPage(printer, shownDiagram(services_), content);
    QGuiApplication::restoreOverrideCursor();
    if (printed.refusal) {
        services_.messages().warn(this, qs(*printed.refusal), programTitle());
        return;
    }
    if (printed.error) {
        services_.messages().warn(
            this, QStringLiteral("Ett fel uppstod.\r\n") + qs(printed.error->bracketed()),
            programTitle());
        return;
    }
    accept();
}

}  // namespace kavelo
