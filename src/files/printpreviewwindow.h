#pragma once
// The preview of the printed page ("Förhandsgranska"): the page as the
// printer gets it, drawn by the same function, on white, with "Stäng" beside
// the diagram. It keeps its own copy of the diagram's drawing, taken when the
// preview was asked for.

#include <QDialog>
#include <QWidget>

#include <memory>

#include "core/canvas.h"
#include "files/printpage.h"

namespace Ui {
class PrintPreviewWindow;
}

namespace kavelo {

/// Shows a printed page scaled to the widget's size (the paper's aspect
/// ratio is the widget's business).
class PrintPageView final : public QWidget {
    Q_OBJECT
public:
    explicit PrintPageView(QWidget* parent = nullptr);

    void setPage(DisplayList diagram, PrintPageContent content);
    const DisplayList& diagram() const { return diagram_; }
    const PrintPageContent& content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DisplayList diagram_;
    PrintPageContent content_;
};

class PrintPreviewWindow final : public QDialog {
    Q_OBJECT
public:
    /// The page of `content` under a copy of `diagram`, an A4 sheet as large
    /// as the screen allows; the window sits at the screen's top left corner.
    PrintPreviewWindow(const DisplayList& diagram, PrintPageContent content,
                       QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    const PrintPageView& page() const;

private:
    std::unique_ptr<Ui::PrintPreviewWindow> ui_;
};

}  // namespace kavelo
