/*
 * Prints one page. A PDF file target is drawn by printPagePdf and written out as bytes. Any other
 * target is painted with paintPrintPage through a QPainter across the whole paper. Either path
 * reports failure as a SaveResult error.
 */
#include "files/pageprinter.h"

#include <QPainter>
#include <QPrinter>

#include "files/printpagepainter.h"

namespace kavelo {

SaveResult printPage(QPrinter& printer, const DisplayList& diagram,
                     const PrintPageContent& content) {
    const QPageSize pageSize = printer.pageLayout().pageSize();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QByteArray pdf = printPagePdf(diagram, content, pageSize);
        // An empty result means the page could not be drawn into the PDF, and no file is written
        // then.
        if (pdf.isEmpty()) {
            return SaveResult::failed(makeError(ErrorCode::DeviceIoError));
        }
        return writeFileBytes(
            printer.outputFileName().toStdString(),
            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    }
    // The page brings its own margins: draw on the whole paper.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return SaveResult::failed(makeError(ErrorCode::PrinterError));
    }
    paintPrintPage(painter, QRectF(0, 0, printer.width(), printer.height()), paperTwips(pageSize),
                   diagram, content);
    // Both checks are needed: end() reports on the painter, printerState() on the print job.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return SaveResult::failed(makeError(ErrorCode::PrinterError));
    }
    return {};
}

}  // namespace kavelo
