/*
 * A modal dialog that works out the dimensions of closed, bass reflex, bandpass and octagon boxes
 * from volumes, element counts and port sizes, then shows boards and outside measures. The
 * constructor fills the per-kind control table kinds_, the Enter order of the numeric fields and
 * the signal connections. Edits to a kind's fields or to the shared measure frame run calculate
 * for that kind. calculate reads the fields with readInput and computes through computeDimensions.
 * It then either writes a failure text into the total labels or shows the result through
 * showComputed. failed_ keeps each kind's last outcome, which showResultOf checks before switching
 * to a result page. When the program shows the dialog, takeOverDesign copies the current design's
 * values into the matching kind's fields and selects that kind.
 */
#include "construction/boxdimensionswindow.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSignalBlocker>

#include <span>

#include "boxtools/boxpictures.h"
#include "construction/dimensiondrawing.h"
#include "core/numbertext.h"
#include "ui_boxdimensionswindow.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// The warning shown by showResultOf when the kind's calculation fails.
const QString kCannotShow = QStringLiteral(
    "Kan inte visa resultat eftersom ett eller flera värden är fel.\r"
    "Se till att alla värden är korrekt ifyllda och försök igen!");

// indexOf uses the enumerator's value as the index into kinds_, drawings_ and failed_, and
// chooseKind uses it as Framelåda's page index. The enumerators' values and the pages' order must
// therefore agree.
constexpr std::array kAllKinds = {BoxKind::Closed, BoxKind::BassReflex, BoxKind::Bandpass,
                                  BoxKind::Octagon};

std::size_t indexOf(BoxKind kind) {
    return static_cast<std::size_t>(kind);
}

// Each item shows the thickness in millimetres and carries it as data, which readInput reads back.
// The default is found by its data, so it has to be one of kBoardThicknesses; otherwise findData
// gives -1 and no item is selected.
void fillThicknesses(QComboBox* list) {
    for (const int mm : kBoardThicknesses) {
        list->addItem(QString::number(mm), mm);
    }
    list->setCurrentIndex(list->findData(kDefaultBoardThickness));
}

}  // namespace

BoxDimensionsWindow::BoxDimensionsWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::BoxDimensionsWindow>()),
      services_(services),
      design_(services.design()),
      messages_(services.messages()) {
    ui_->setupUi(this);
    setModal(true);
    fillThicknesses(ui_->combotjocklek);
    fillThicknesses(ui_->combotjocklek8);

    // Pixmaps are made for the window's device pixel ratio so they stay sharp on high-density
    // screens.
    const qreal ratio = devicePixelRatioF();
    ui_->imgsluten->setPixmap(boxSectionPixmap(kClosedBox, ratio));
    ui_->imgreflex->setPixmap(boxSectionPixmap(kBassReflexBox, ratio));
    showBandpassPicture();
    drawOctagonSymbol(octagonSymbol_);
    // The views keep pointers to octagonSymbol_ and to elements of drawings_. showComputed redraws
    // those display lists in place and then asks the views to update, so the members must outlive
    // the views.
    ui_->img8kant2->setDisplayList(&octagonSymbol_);
    ui_->bild_sluten->setDisplayList(&drawings_[indexOf(BoxKind::Closed)]);
    ui_->bild_reflex->setDisplayList(&drawings_[indexOf(BoxKind::BassReflex)]);
    ui_->bild_bandpass->setDisplayList(&drawings_[indexOf(BoxKind::Bandpass)]);
    ui_->img8kant->setDisplayList(&drawings_[indexOf(BoxKind::Octagon)]);
    // The drawings keep their aspect ratio within the room they get: their
    // height does not follow the width, so the fixed-size window keeps one
    // size whatever the boards' texts make of the columns.
    for (QWidget* drawing : {static_cast<QWidget*>(ui_->bild_sluten),
                             static_cast<QWidget*>(ui_->bild_reflex),
                             static_cast<QWidget*>(ui_->bild_bandpass),
                             static_cast<QWidget*>(ui_->img8kant)}) {
        QSizePolicy policy = drawing->sizePolicy();
        policy.setHeightForWidth(false);
        drawing->setSizePolicy(policy);
    }
    // The octagon's height is always computed.
    ui_->txthöjd8->setEnabled(false);

    // setUpKinds must run before connectControls, which reads the control table it fills.
    // chooseSolvedMeasure disables the solved measure's field before the first calculation.
    setUpKinds();
    setUpFields();
    connectControls();
    chooseSolvedMeasure();
    // The closed box's result panel stays set up until a result of another kind is asked for.
    showPanelOf(BoxKind::Closed);
    ui_->sidor->setCurrentWidget(ui_->inmatning);
    setupToolWindow(*this);
}

BoxDimensionsWindow::~BoxDimensionsWindow() = default;

void BoxDimensionsWindow::setUpKinds() {
    Ui::BoxDimensionsWindow& u = *ui_;
    // The members left out for a kind are tested for null before use in readInput,
    // connectControls, showComputed and takeOverDesign.
    controls(BoxKind::Closed) = {.net = u.txtnettovolym_sluten,
                                 .count = u.comboantalelem_sluten,
                                 .elementVolume = u.txtelementvol_sluten,
                                 .total = u.lbltotalvolym,
                                 .calculate = u.Command3,
                                 .option = u.optlåda0};
    controls(BoxKind::BassReflex) = {.net = u.txtnettovolym_reflex,
                                     .count = u.comboantalelem_reflex,
                                     .elementVolume = u.txtelementvol_reflex,
                                     .portCount = u.txtrörantal_reflex,
                                     .portDiameter = u.txtrördia_reflex,
                                     .portLength = u.txtrörlängd_reflex,
                                     .total = u.lbltotalvolym_reflex,
                                     .calculate = u.Command5,
                                     .option = u.optlåda1};
    controls(BoxKind::Bandpass) = {.net = u.txtnettovolym_bp1,
                                   .count = u.comboantalelem_bp,
                                   .elementVolume = u.txtelementvol_bp,
                                   .portCount = u.txtrörantal_bp1,
                                   .portDiameter = u.txtrördia_bp1,
                                   .portLength = u.txtrörlängd_bp1,
                                   .frontNet = u.txtnettovolym_bp2,
                                   .frontPortCount = u.txtrörantal_bp2,
                                   .frontPortDiameter = u.txtrördia_bp2,
                                   .frontPortLength = u.txtrörlängd_bp2,
                                   .total = u.lbltotalvolym_bp1,
                                   .frontTotal = u.lbltotalvolym_bp2,
                                   .calculate = u.Command4,
                                   .option = u.optlåda2};
    controls(BoxKind::Octagon) = {.net = u.txtnettovolym_8,
                                  .count = u.comboantalelem_8,
                                  .elementVolume = u.txtelementvol_8,
                                  .portCount = u.txtrörantal_8,
                                  .portDiameter = u.txtrördia_8,
                                  .portLength = u.txtrörlängd_8,
                                  .total = u.lbltotalvolym_8,
                                  .calculate = u.Command7,
                                  .option = u.optlåda3};
}

void BoxDimensionsWindow::setUpFields() {
    Ui::BoxDimensionsWindow& u = *ui_;
    // The dialog is the Qt parent and owns the fields object.
    fields_ = new NumericFields(this, messages_);
    // The fields are read when a calculation runs: no check on leaving, only
    // the Enter order.
    const auto enter = [](QLineEdit* field, QWidget* next) {
        // Enter in a field moves focus to next. The last field of each kind leads to its calculate
        // button, except the octagon's port length, which wraps back to its net volume.
        return FieldSpec{.field = field, .enter = {.to = next}};
    };
    fields_->add({
        enter(u.txtnettovolym_sluten, u.comboantalelem_sluten),
        enter(u.txtelementvol_sluten, u.Command3),
        enter(u.txtnettovolym_reflex, u.comboantalelem_reflex),
        enter(u.txtelementvol_reflex, u.txtrörantal_reflex),
        enter(u.txtrörantal_reflex, u.txtrördia_reflex),
        enter(u.txtrördia_reflex, u.txtrörlängd_reflex),
        enter(u.txtrörlängd_reflex, u.Command5),
        enter(u.txtnettovolym_bp1, u.comboantalelem_bp),
        enter(u.txtelementvol_bp, u.txtrörantal_bp1),
        enter(u.txtrörantal_bp1, u.txtrördia_bp1),
        enter(u.txtrördia_bp1, u.txtrörlängd_bp1),
        enter(u.txtrörlängd_bp1, u.txtnettovolym_bp2),
        enter(u.txtnettovolym_bp2, u.txtrörantal_bp2),
        enter(u.txtrörantal_bp2, u.txtrördia_bp2),
        enter(u.txtrördia_bp2, u.txtrörlängd_bp2),
        enter(u.txtrörlängd_bp2, u.Command4),
        enter(u.txtnettovolym_8, u.comboantalelem_8),
        enter(u.txtelementvol_8, u.txtrörantal_8),
        enter(u.txtrörantal_8, u.txtrördia_8),
        enter(u.txtrördia_8, u.txtrörlängd_8),
        enter(u.txtrörlängd_8, u.txtnettovolym_8),
        enter(u.txtbredd8, u.Command7),
        // Enter skips the measure being solved.
        FieldSpec{.field = u.txtbredd, .enter = {.choose = [this]() -> QWidget* {
                                           // Enter cycles width, depth, height, width, skipping
                                           // the disabled solved measure. With depth solved, Enter
                                           // in width goes to height.
                                           return solvedMeasure() == Measure::Depth ? ui_->txthöjd
                                                                                    : ui_->txtdjup;
                                       }}},
        FieldSpec{.field = u.txtdjup, .enter = {.choose = [this]() -> QWidget* {
                                          return solvedMeasure() == Measure::Height ? ui_->txtbredd
                                                                                    : ui_->txthöjd;
                                      }}},
        FieldSpec{.field = u.txthöjd, .enter = {.choose = [this]() -> QWidget* {
                                          return solvedMeasure() == Measure::Width ? ui_->txtdjup
                                                                                   : ui_->txtbredd;
                                      }}},
    });
}

void BoxDimensionsWindow::connectControls() {
    // The kinds are one group of their own: left to themselves, the options
    // of a parent count the measure options inside it too, and a click on
    // the kind already chosen then cleared it.
    auto* kindGroup = new QButtonGroup(this);
    for (const BoxKind kind : kAllKinds) {
        kindGroup->addButton(controls(kind).option);
    }
    for (const BoxKind kind : kAllKinds) {
        const KindControls& k = controls(kind);
        const auto recalculate = [this, kind] { calculate(kind); };
        // Fields a kind lacks are null and skipped. Each edit recomputes only that kind, so its
        // totals follow the typing.
        for (QLineEdit* field :
             {k.net, k.elementVolume, k.portCount, k.portDiameter, k.portLength, k.frontNet,
              k.frontPortCount, k.frontPortDiameter, k.frontPortLength}) {
            if (field) {
                connect(field, &QLineEdit::textChanged, this, recalculate);
            }
        }
        connect(k.count, &QComboBox::currentIndexChanged, this, recalculate);
        // Enter in the list moves on to the element volume.
        k.count->installEventFilter(this);
        connect(k.option, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on) {
                chooseKind(kind);
            }
        });
        connect(k.calculate, &QPushButton::clicked, this, [this, kind] { showResultOf(kind); });
    }
    // The bandpass picture follows the rear port count as it is typed.
    connect(ui_->txtrörantal_bp1, &QLineEdit::textChanged, this, [this] { showBandpassPicture(); });

    // The measure frame recalculates the selected kind.
    const auto recalculateSelected = [this] { calculate(kind_); };
    for (QLineEdit* field : {ui_->txtbredd, ui_->txtdjup, ui_->txthöjd}) {
        connect(field, &QLineEdit::textChanged, this, recalculateSelected);
    }
    connect(ui_->combotjocklek, &QComboBox::currentIndexChanged, this, recalculateSelected);
    for (QRadioButton* option : {ui_->optbredd, ui_->optdjup, ui_->opthöjd}) {
        // Only the option being turned on reacts, so one change of solved measure runs one
        // recalculation, not one per toggle.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                chooseSolvedMeasure();
                calculate(kind_);
            }
        });
    }
    const auto recalculateOctagon = [this] { calculate(BoxKind::Octagon); };
    connect(ui_->txtbredd8, &QLineEdit::textChanged, this, recalculateOctagon);
    connect(ui_->combotjocklek8, &QComboBox::currentIndexChanged, this, recalculateOctagon);

    // Both result pages go back to the input page.
    const auto back = [this] { ui_->sidor->setCurrentWidget(ui_->inmatning); };
    connect(ui_->Command6, &QPushButton::clicked, this, back);
    connect(ui_->Command8, &QPushButton::clicked, this, back);
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::BoxDimensions); });
}

// Enter in any kind's element-count list moves focus to that kind's element volume field and is
// consumed. Every other event goes on to QDialog.
bool BoxDimensionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (const KindControls& k : kinds_) {
                if (watched == k.count) {
                    k.elementVolume->setFocus(Qt::TabFocusReason);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Kinds and measures ---

void BoxDimensionsWindow::selectKind(BoxKind kind) {
    // setChecked on an option already checked emits no toggled signal, so chooseKind is called
    // directly. Otherwise the toggled connection calls it.
    QRadioButton* option = controls(kind).option;
    if (option->isChecked()) {
        chooseKind(kind);  // no toggle: run the choice all the same
    } else {
        option->setChecked(true);
    }
}

// Choosing a kind always returns to the input page, shows that kind's page and recalculates it, so
// its drawing and totals are current. The octagon gets its own measure frame.
void BoxDimensionsWindow::chooseKind(BoxKind kind) {
    ui_->sidor->setCurrentWidget(ui_->inmatning);
    ui_->Framelåda->setCurrentIndex(static_cast<int>(kind));
    kind_ = kind;
    calculate(kind);
    ui_->måttramar->setCurrentWidget(kind == BoxKind::Octagon ? ui_->frame_mått8 : ui_->frame_mått);
}

Measure BoxDimensionsWindow::solvedMeasure() const {
    if (ui_->optbredd->isChecked()) {
        return Measure::Width;
    }
    // With neither width nor depth checked, height is the solved measure.
    return ui_->optdjup->isChecked() ? Measure::Depth : Measure::Height;
}

QLineEdit* BoxDimensionsWindow::measureField(Measure measure) const {
    switch (measure) {
        case Measure::Width:
            return ui_->txtbredd;
        case Measure::Depth:
            return ui_->txtdjup;
        case Measure::Height:
            return ui_->txthöjd;
    }
    // Reached only for a value outside the three enumerators, which falls back to height.
    return ui_->txthöjd;
}

void BoxDimensionsWindow::chooseSolvedMeasure() {
    const Measure solved = solvedMeasure();
    for (const Measure m : {Measure::Width, Measure::Depth, Measure::Height}) {
        // Only the solved measure's field is disabled, because the calculation writes it.
        measureField(m)->setEnabled(m != solved);
    }
}

void BoxDimensionsWindow::showBandpassPicture() {
    // No rear ports: bandpass type 1 (closed rear chamber), else type 2.
    const auto ports = parseNumber(ui_->txtrörantal_bp1->text().toStdString());
    // An unreadable count counts as having ports, so it picks type 2. Only a count that reads as 0
    // picks type 1.
    const int type = ports && *ports == 0 ? kBandpass1Box : kBandpass2Box;
    ui_->imgbandpass->setPixmap(boxSectionPixmap(type, devicePixelRatioF()));
}

// --- Calculating ---

Result<DimensionInput> BoxDimensionsWindow::readInput(BoxKind kind) const {
    bool readable = true;
    // Every field is read even after one fails, with an unreadable field counting as 0. The whole
    // input is rejected at the end if any failed.
    const auto read = [&readable](const QLineEdit* field) {
        const auto v = parseNumber(field->text().toStdString());
        readable = readable && v.has_value();
        return v.value_or(0);
    };
    const KindControls& k = kinds_[indexOf(kind)];
    DimensionInput in;
    in.kind = kind;
    in.netVolume = read(k.net);
    // The list index is zero-based, so index 0 means one element; takeOverDesign converts the
    // other way.
    in.elementCount = k.count->currentIndex() + 1;
    in.elementVolume = read(k.elementVolume);
    if (k.portCount) {
        in.ports = {read(k.portCount), read(k.portDiameter), read(k.portLength)};
    }
    if (k.frontNet) {
        in.frontNetVolume = read(k.frontNet);
        in.frontPorts = {read(k.frontPortCount), read(k.frontPortDiameter),
                         read(k.frontPortLength)};
    }
    if (kind == BoxKind::Octagon) {
        in.width = read(ui_->txtbredd8);
        in.thickness = ui_->combotjocklek8->currentData().toInt();
    } else {
        in.solve = solvedMeasure();
        // The solved measure's text is what the calculation writes.
        in.width = in.solve == Measure::Width ? 0 : read(ui_->txtbredd);
        in.depth = in.solve == Measure::Depth ? 0 : read(ui_->txtdjup);
        in.height = in.solve == Measure::Height ? 0 : read(ui_->txthöjd);
        in.thickness = ui_->combotjocklek->currentData().toInt();
    }
    if (!readable) {
        return makeError(ErrorCode::TypeMismatch);
    }
    return in;
}

void BoxDimensionsWindow::calculate(BoxKind kind) {
    const KindControls& k = controls(kind);
    const Result<DimensionInput> input = readInput(kind);
    // A read error takes the same failure path as a computation error.
    const Result<DimensionResult> result =
        input ? computeDimensions(input.value()) : Result<DimensionResult>(input.error());
    // Recorded before the early return so showResultOf sees the outcome of this very calculation.
    failed_[indexOf(kind)] = !result;
    if (!result) {
        // The other results keep what they showed.
        const QString text = qs(dimension_text::failure(result.error()));
        k.total->setText(text);
        if (k.frontTotal) {
            k.frontTotal->setText(text);
        }
        return;
    }
    showComputed(result.value());
}

void BoxDimensionsWindow::showComputed(const DimensionResult& r) {
    namespace text = dimension_text;
    const KindControls& k = controls(r.kind);
    k.total->setText(qs(text::total(r.kind, r.total)));
    if (k.frontTotal) {
        k.frontTotal->setText(qs(text::total(r.kind, r.frontTotal)));
    }
    drawDimensions(drawings_[indexOf(r.kind)], r);

    // The octagon has its own result labels, and its height is always computed. It returns before
    // the shared measure field and the board labels, which belong to the other three kinds.
    if (r.kind == BoxKind::Octagon) {
        {
            // Writing the height starts no calculation of its own.
            const QSignalBlocker quiet(ui_->txthöjd8);
            ui_->txthöjd8->setText(qs(text::whole(r.height)));
        }
        ui_->lbldiameter8->setText(qs(text::millimetres(r.width)));
        ui_->lblsy8->setText(qs(text::millimetres(r.outerFaceWidth)));
        ui_->lblsi8->setText(qs(text::millimetres(r.innerFaceWidth)));
        ui_->lblhöjd8->setText(qs(text::millimetres(r.height)));
        ui_->lbltoppbott8->setText(qs(text::lid(r)));
        ui_->panel_mått8->setText(qs(text::outside(r)));
        ui_->img8kant->update();
        return;
    }

    {
        QLineEdit* solved = measureField(r.solved);
        // Blocking keeps the written text from firing textChanged, which would run calculate again
        // for the selected kind.
        const QSignalBlocker quiet(solved);
        solved->setText(qs(text::whole(r.solvedValue())));
    }
    QLabel* const closedBoards[] = {ui_->lblsluten0, ui_->lblsluten1, ui_->lblsluten2};
    QLabel* const reflexBoards[] = {ui_->lblreflex0, ui_->lblreflex1, ui_->lblreflex2};
    QLabel* const bandpassBoards[] = {ui_->lblbandpass0, ui_->lblbandpass1, ui_->lblbandpass2,
                                      ui_->lblbandpass3};
    // Closed and bass reflex have three board labels, bandpass four. The loop stops at the shorter
    // of the label list and r.boards, and leaves any extra labels as they were.
    const std::span<QLabel* const> boards =
        r.kind == BoxKind::Closed       ? std::span<QLabel* const>(closedBoards)
        : r.kind == BoxKind::BassReflex ? std::span<QLabel* const>(reflexBoards)
                                        : std::span<QLabel* const>(bandpassBoards);
    for (std::size_t i = 0; i < boards.size() && i < r.boards.size(); ++i) {
        boards[i]->setText(qs(text::board(r.boards[i])));
    }
    if (r.kind == BoxKind::Bandpass) {
        ui_->lblmått_bp->setText(qs(text::millimetres(r.rearChamberWidth)));
    }
    ui_->panel_mått->setText(qs(text::outside(r)));
    // All three views are repainted; showPanelOf keeps only one of them visible.
    for (DiagramView* view : {ui_->bild_sluten, ui_->bild_reflex, ui_->bild_bandpass}) {
        view->update();
    }
}

void BoxDimensionsWindow::showResult() {
    showResultOf(kind_);
}

// The kind is recalculated first, so a result page never shows values older than the fields. On
// failure the warning appears and the input page stays.
void BoxDimensionsWindow::showResultOf(BoxKind kind) {
    calculate(kind);
    if (failed_[indexOf(kind)]) {
        messages_.warn(this, kCannotShow, QStringLiteral("Fel"));
        return;
    }
    // The octagon has its own result page. The other kinds share one, and showPanelOf picks its
    // visible drawing and board frame.
    if (kind == BoxKind::Octagon) {
        ui_->lblmaterialtjocklek8->setText(
            qs(dimension_text::thickness(ui_->combotjocklek8->currentData().toInt())));
        ui_->sidor->setCurrentWidget(ui_->panel_resultat8);
        return;
    }
    ui_->lblmaterialtjocklek->setText(
        qs(dimension_text::thickness(ui_->combotjocklek->currentData().toInt())));
    showPanelOf(kind);
    ui_->sidor->setCurrentWidget(ui_->panel_resultat);
}

void BoxDimensionsWindow::showPanelOf(BoxKind kind) {
    ui_->lbllådtyp->setText(qs(dimension_text::kindTitle(kind)));
    const bool closed = kind == BoxKind::Closed;
    const bool reflex = kind == BoxKind::BassReflex;
    const bool bandpass = kind == BoxKind::Bandpass;
    ui_->bild_sluten->setVisible(closed);
    ui_->framesluten->setVisible(closed);
    ui_->bild_reflex->setVisible(reflex);
    ui_->framereflex->setVisible(reflex);
    ui_->bild_bandpass->setVisible(bandpass);
    ui_->framebandpass->setVisible(bandpass);
}

// --- Taking over the design ---

void BoxDimensionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show requested by the program takes over the design. A spontaneous one from the
    // window system keeps the user's edits.
    if (!event->spontaneous()) {
        takeOverDesign();
    }
}

void BoxDimensionsWindow::takeOverDesign() {
    // Calls the free function of the same name in namespace kavelo, not this member.
    const DesignTakeOver t = kavelo::takeOverDesign(design_);
    // When the design names no kind, the current kind is chosen again. That recalculates it and
    // returns to the input page.
    if (!t.kind) {
        chooseKind(kind_);
        return;
    }
    const KindControls& k = controls(*t.kind);
    // A value is written only when the kind has the field and the design provides it. Each write
    // fires textChanged and so a recalculation.
    const auto put = [](QLineEdit* field, const std::optional<std::string>& text) {
        if (field && text) {
            field->setText(qs(*text));
        }
    };
    put(k.net, t.netVolume);
    put(k.frontNet, t.frontNetVolume);
    if (t.elementCount) {
        // Element counts start at 1 and list indices at 0, so a count of 2 selects index 1.
        k.count->setCurrentIndex(*t.elementCount - 1);
    }
    put(k.portCount, t.portCount);
    put(k.portDiameter, t.portDiameter);
    put(k.portLength, t.portLength);
    put(k.frontPortCount, t.frontPortCount);
    put(k.frontPortDiameter, t.frontPortDiameter);
    put(k.frontPortLength, t.frontPortLength);
    // Selecting the kind last means the final calculation sees all the copied values. selectKind
    // runs chooseKind even when the kind is already checked.
    selectKind(*t.kind);
}

}  // namespace kavelo
