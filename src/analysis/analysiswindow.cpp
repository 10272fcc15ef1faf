/*
 * A modal, resizable dialog plots one analysis quantity of the current design and, when shown, the
 * saved one. refresh recomputes both sets of curves at the window's own power and then calls draw.
 * draw renders the chosen quantity into list_, which the graph view shows, and keeps the returned
 * plot_ for the mouse read-out. refresh runs at construction, on show, after an accepted power
 * value and on every DesignHost recalculation. Changing the quantity only redraws from the cached
 * curves. Copy and save render the same display list and captions once any pending field check has
 * finished.
 */
#include "analysis/analysiswindow.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>

#include "boxtools/boxtoollinks.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "ui_analysiswindow.h"
#include "widgets/designhost.h"
#include "widgets/diagramrenderer.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

AnalysisWindow::AnalysisWindow(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AnalysisWindow>()), services_(services) {
    ui_->setupUi(this);
    setModal(true);
    // draw casts the combo index to AnalysisQuantity and showQuantity casts back, so the items
    // must follow the enum's order.
    for (const auto& info : analysisQuantities()) {
        ui_->cboQuantity->addItem(qs(info.title));
    }
    ui_->graph->setDisplayList(&list_);
    // Without mouse tracking Qt sends moves only while a button is held, and the read-out would
    // not follow the cursor.
    ui_->graph->setMouseTracking(true);

    // The power starts as the settings' "Effekt i watt" and is the window's
    // own from then on.
    if (const auto settings = parseNumber(inputPowerText(services_).toStdString());
        settings && kAnalysisPowerLimitsW.accepts(*settings)) {
        powerW_ = *settings;
    }
    ui_->txtPower->setText(qs(plainText15(powerW_)));
    fields_ = new NumericFields(this, services_.messages());
    fields_->add({
        .field = ui_->txtPower,
        .stored = storedIn(powerW_),
        .enter = {.to = ui_->cboQuantity},
        .check = openRange(kAnalysisPowerLimitsW.high * 2, 0,
                           [](double v) { return kAnalysisPowerLimitsW.accepts(v); }),
        .reset = resetToStored(),
        .extra = [this] { refresh(); },
        .help = {QStringLiteral("Effekt"),
                 QStringLiteral("Den effekt i watt som varje element matas med, från 0,01 till "
                                "10000 W. Slaglängden, lufthastigheten i porten följer den.")},
    });

    // A new quantity only redraws; the curves already computed cover every quantity.
    connect(ui_->cboQuantity, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    connect(ui_->graph, &DiagramView::mouseMoved, this, [this](QPointF logical, Qt::MouseButtons) {
        ui_->lblReadOut->setText(qs(analysisReadOut(plot_, current_, logical.x(), logical.y())));
    });
    // Waiting for pending checks lets a power still being typed be settled before the picture is
    // taken.
    connect(ui_->cmdCopy, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { copyPicture(); }); });
    connect(ui_->cmdSave, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { savePicture(); }); });
    connect(ui_->cmdClose, &QPushButton::clicked, this, [this] { fields_->closeWindow(Accepted); });
    // Every recalculation: a new element, box, port or saved curve.
    connect(&services_.designHost(), &DesignHost::recalculated, this, [this] { refresh(); });
    refresh();

    // The diagram follows the window's size.
    setupToolWindow(*this, WindowSizing::Grows);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
}

void AnalysisWindow::showQuantity(AnalysisQuantity q) {
    ui_->cboQuantity->setCurrentIndex(static_cast<int>(q));
}

void AnalysisWindow::refresh() {
    const Design& d = services_.design();
    // saved_ is cleared first so stale saved curves vanish when the saved curve is hidden or no
    // longer exists.
    current_ = computeAnalysis(d, powerW_);
    saved_.reset();
    const CurveChoice* choice = services_.designHost().curveChoice();
    if (choice && choice->savedShown()) {
        if (const auto saved = savedAnalysisDesign(d)) {
            saved_ = computeAnalysis(*saved, powerW_);
        }
    }
    draw();
}

void AnalysisWindow::draw() {
    // currentIndex is -1 when nothing is selected; max maps that to the first quantity.
    const auto q = static_cast<AnalysisQuantity>(std::max(0, ui_->cboQuantity->currentIndex()));
    plot_ = drawAnalysis(list_, q, current_, saved_ ? &*saved_ : nullptr);
    const Design& d = services_.design();
    DiagramCaptions captions;
    captions.title = qs(analysisTitle(q) + " - " + diagramTitle(d));
    captions.subtitle = qs(diagramSubtitle(d) + ", " + plainText15(powerW_) + " W per element");
    ui_->graph->setCaptions(captions);
    ui_->graph->update();
}

void AnalysisWindow::copyPicture() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The size is scaled to device pixels so the copied image stays sharp on high-density screens.
    const QSize size = ui_->graph->diagramArea().size().toSize() * devicePixelRatio();
    clipboard->setImage(ui_->graph->renderImage(size, true));
}

void AnalysisWindow::savePicture() {
    QString path = QDir::home().filePath(QStringLiteral("analys.png"));
    if (!services_.messages().prompt(this, QStringLiteral("Spara bild"),
                                     QStringLiteral("Filnamn (.png eller .svg):"), path)) {
        return;
    }
    const auto format = diagramFileFormat(path.toStdString());
    if (!format) {
        services_.messages().warn(this, QStringLiteral("Bildfilen måste sluta på .png eller .svg."),
                                  QStringLiteral("Spara bild"));
        return;
    }
    // Files are always written at 1600 × 1200, whatever the window's size.
    const SaveResult saved = writeDiagramFile(path.toStdString(), *format, list_,
                                              ui_->graph->captions(), QSize(1600, 1200));
    // A refusal has its own message; any other error is shown under a general one.
    if (saved.refusal) {
        services_.messages().warn(this, qs(*saved.refusal), QStringLiteral("Spara bild"));
    } else if (saved.error) {
        services_.messages().warn(
            this, QStringLiteral("Bilden kunde inte sparas.\n") + qs(saved.error->bracketed()),
            QStringLiteral("Spara bild"));
    }
}

}  // namespace kavelo
