#pragma once
// The print window ("Skriv ut"): which designs go on the page (the current,
// the saved, or both), a free text under them, and the page shown as a
// preview or sent to a printer or PDF file chosen in the platform's print
// dialog. The main window's curve boxes follow the choices, so its diagram
// (which the page shows) draws the chosen curves.

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

#include "files/printpage.h"

class QPrinter;

namespace Ui {
class PrintWindow;
}

namespace kavelo {

class Services;

class PrintWindow final : public QDialog {
    Q_OBJECT
public:
    explicit PrintWindow(Services& services, QWidget* parent = nullptr);
    ~PrintWindow() override;

    /// Lets the user choose the printer (or a PDF file) for "&Skriv ut";
    /// false when cancelled. The platform's print dialog unless replaced.
    using PrinterDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void setPrinterDialog(PrinterDialog dialog);

    /// "Förhandsgranska": the page in the preview window, shown modally.
    void preview();
    /// "&Skriv ut": the print dialog, then the page; the window closes when
    /// it was printed.
    void print();

private:
    /// Whether at least one design is chosen; shows the message otherwise.
    bool checkChoice();
    /// The main window shows the chosen curves; returns the page's texts.
    PrintPageContent preparePage();

    Services& services_;
    std::unique_ptr<Ui::PrintWindow> ui_;
    PrinterDialog printerDialog_;
};

}  // namespace kavelo
