/*
 * The main window owns the diagram's display list and is where every change to the design ends, in
 * recalculate. recalculate computes the response into displayList_ and lastResult_, writes the
 * results into the design, publishes them through the design host, and refreshes the captions, the
 * summary label and the 3 dB read-out. The window registers itself with the design host as
 * recalculator, as design-file handler and as curve choice, and undoes this on destruction. Box
 * and element files are read into the design and shown through showLoadedDesign or loadElement.
 * Closing only hides the window after writing kavelo.ini and the program's own settings;
 * quitProgram also ends the event loops.
 */
#include "mainwindow/mainwindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>

#include "core/elementfigures.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "core/summary.h"
#include "core/textfile.h"
#include "files/boxfile.h"
#include "files/elementfile.h"
#include "files/settingsfile.h"
#include "mainwindow/tolerancesettings.h"
#include "mainwindow/toolbaricons.h"
#include "ui_mainwindow.h"
#include "widgets/designhost.h"
#include "widgets/messages.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

/// The element data view's title for an element not opened by the picker.
const QString kElementDataTitle = QStringLiteral("Elementdata");

/// The window's place and the recent boxes in the program's own settings.
const QString kGeometryKey = QStringLiteral("huvudfonster/geometri");
// Keys in the program's own settings file, kept apart from kavelo.ini and read with QSettings in
// INI format.
const QString kRecentBoxesKey = QStringLiteral("senaste/lador");

// A style sheet giving the summary label the colour the last result chose for it.
QString colourStyle(Rgb c) {
    return QStringLiteral("color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      services_(services),
      design_(services.design()),
      messages_(services.messages()),
      host_(services.designHost()) {
    // The box window holds the box type and count the design is loaded into;
    // the element data view is loaded with it, so that it follows every
    // element from the start.
    services_.keptWindow(WindowId::Box);
    services_.keptWindow(WindowId::ElementData);
    ui_->setupUi(this);
    // The host calls recalculate for changes made in other windows; the destructor clears this
    // callback.
    host_.setRecalculator([this] { recalculate(); });
    host_.setDesignFiles(this);
    host_.setCurveChoice(this);
    connect(&host_, &DesignHost::portCommandAvailabilityChanged, this,
            &MainWindow::setPortCommandAvailable);
    connect(&host_, &DesignHost::diagramTitleRefreshRequested, this,
            &MainWindow::refreshDiagramTitle);
    setWindowModality(Qt::ApplicationModal);
    // The tolerance band as the last run left it.
    host_.setToleranceBand(readToleranceChoice(services_).band());

    // The diagram view draws from displayList_, which recalculate fills.
    ui_->graph->setDisplayList(&displayList_);
    // Room for three lines of summary text plus margins and frame, so a short summary does not let
    // the layout shrink the label.
    ui_->lab->setMinimumHeight(3 * ui_->lab->fontMetrics().lineSpacing() + 2 * ui_->lab->margin() +
                               2 * ui_->lab->frameWidth());
    // The filter turns a right-button release on the summary label into tuningAdvice.
    ui_->lab->installEventFilter(this);
    ui_->showAcheck->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(192, 0, 0); }"));
    ui_->showBcheck->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(0, 0, 192); }"));

    const std::pair<QAction*, ToolbarIcon> icons[] = {
        {ui_->cmdöppna, ToolbarIcon::OpenBox},
        {ui_->cmdspara, ToolbarIcon::SaveBox},
        {ui_->cmdskrivut, ToolbarIcon::Print},
        {ui_->cmdkopiera, ToolbarIcon::CopyDiagram},
        {ui_->cmdsök, ToolbarIcon::FindElement},
        {ui_->cmdbas, ToolbarIcon::ElementData},
        {ui_->cmdbox, ToolbarIcon::BoxParameters},
        {ui_->cmdrör, ToolbarIcon::PortTube},
        {ui_->cmdförslag, ToolbarIcon::BoxSuggestion},
        {ui_->cmdlådmått, ToolbarIcon::BoxDimensions},
        {ui_->cmdanalys, ToolbarIcon::Analysis},
        {ui_->cmdcalc, ToolbarIcon::Calculator},
    };
    for (const auto& [action, icon] : icons) {
        action->setIcon(toolbarIcon(icon));
    }

    // The recent box files, after "Spara låda som...", and the desktop's keys.
    for (std::size_t k = 0; k < recentBoxActions_.size(); ++k) {
        // Owned by the window and hidden until showRecentBoxes gives it a path.
        QAction* action = new QAction(this);
        action->setObjectName(QStringLiteral("mnuRecentBox%1").arg(k));
        action->setVisible(false);
        // Inserted before "Förhandsgranska", and so is the separator below, so the recent boxes
        // sit between the save commands and the preview.
        ui_->menuArkiv->insertAction(ui_->mnuForhandsgranska, action);
        // The index is captured by value; the slot reads the list at click time, so it opens
        // whatever path is now in that position.
        connect(action, &QAction::triggered, this,
                [this, k] { openRecentBox(static_cast<int>(k)); });
        recentBoxActions_[k] = action;
    }
    ui_->menuArkiv->insertSeparator(ui_->mnuForhandsgranska);
    setStandardShortcuts();

    // The recent-element entries, hidden until the first one exists.
    recentSeparator_ = ui_->menuElement->addSeparator();
    // Stays hidden until addRecentElement adds the first entry.
    recentSeparator_->setVisible(false);
    for (std::size_t k = 0; k < recentActions_.size(); ++k) {
        QAction* action = ui_->menuElement->addAction(QString());
        action->setObjectName(QStringLiteral("mnuRecent%1").arg(k));
        action->setVisible(false);
        connect(action, &QAction::triggered, this,
                [this, k] { openRecentElement(static_cast<int>(k)); });
        recentActions_[k] = action;
    }

    // connectCommands also sets the commands' first enabled states, so it must come after the
    // actions exist.
    connectCommands();

    // Creation: the creation values, then the stored design (or the default
    // box when an element was opened before this window existed).
    for (QMenu* menu :
         {ui_->menuFunktioner, ui_->menuLada, ui_->menuElement, ui_->menuArkiv, ui_->menuHjalp}) {
        menu->setEnabled(false);
    }
    DiagramCaptions captions;
    // The title shown until a loaded design sets its own captions.
    captions.title = QStringLiteral("1 st Dynaudio 30W54");
    ui_->graph->setCaptions(captions);
    applyCreationValues(design_);
    if (design_.elemFs == 0 && design_.elemVas == 0 && design_.elemQts == 0) {
        // readSettings' outcome is not checked: on failure the design holds the factory design, so
        // applySettings always has a complete design to show.
        readSettings(services_.configFilePath(kSettingsFileName), design_);
        applySettings();
    } else {
        applyDefaultBassReflexBox(design_);
        if (BoxFields* fields = box()) {
            fields->fillFromDesign();
        }
    }
    for (QMenu* menu :
         {ui_->menuFunktioner, ui_->menuLada, ui_->menuElement, ui_->menuArkiv, ui_->menuHjalp}) {
        menu->setEnabled(true);
    }
    // A type and a count are always selected once creation is done, whichever path loaded the
    // design.
    if (BoxFields* fields = box()) {
        if (!fields->hasTypeSelection()) {
            fields->selectBoxType(kBassReflexBox);
        }
        if (!fields->hasCountSelection()) {
            fields->selectElementCount(1);
        }
    }
    // The diagram takes the room the window grows by; the side panel and the
    // summary line keep theirs, and the window's first size is its least.
    ui_->mainLayout->setColumnStretch(0, 1);
    ui_->mainLayout->setRowStretch(0, 1);
    ui_->graph->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The size hint of the laid-out window becomes its least size, so the window can only grow
    // from it.
    setMinimumSize(sizeHint());
    setupToolWindow(*this, WindowSizing::Grows);
    // Last, so the stored geometry replaces the first size and the recent boxes appear in the file
    // menu.
    restoreProgramSettings();
}

MainWindow::~MainWindow() {
    // The recalculator is always cleared; the other two are cleared only while they still point
    // here, so a registration made by another object stays.
    host_.setRecalculator(nullptr);
    if (host_.designFiles() == this) {
        host_.setDesignFiles(nullptr);
    }
    if (host_.curveChoice() == this) {
        host_.setCurveChoice(nullptr);
    }
}

BoxFields* MainWindow::box() const {
    return host_.boxFields();
}

void MainWindow::connectCommands() {
    // Connects a menu or tool action's triggered signal to a slot of this window.
    auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, slot);
    };
    // The commands that open a window: each is enabled when its window is
    // registered (updateCommands).
    windowCommands_ = {
        {ui_->cmdöppna, WindowId::BoxFileOpen},
        {ui_->mnuHamtaLada, WindowId::BoxFileOpen},
        {ui_->mnuSparaLadaSom, WindowId::BoxFileSave},
        {ui_->cmdskrivut, WindowId::Print},
        {ui_->mnuSkrivUt, WindowId::Print},
        {ui_->mnuForhandsgranska, WindowId::PrintPreview},
        {ui_->mnuLadmatt, WindowId::BoxDimensions},
        {ui_->cmdsök, WindowId::ElementEditor},
        {ui_->mnuHamtaElement, WindowId::ElementEditor},
        {ui_->cmdbas, WindowId::ElementData},
        {ui_->mnuVisaParametrar, WindowId::ElementData},
        {ui_->mnuQvarde, WindowId::QCorrection},
        {ui_->cmdbox, WindowId::Box},
        {ui_->mnuLadparametrar, WindowId::Box},
        {ui_->cmdförslag, WindowId::Suggestion},
        {ui_->mnuLadforslag, WindowId::Suggestion},
        {ui_->cmdlådmått, WindowId::BoxDimensions},
        {ui_->mnuInstallningar, WindowId::Settings},
        {ui_->mnuToleransband, WindowId::ToleranceBand},
        {ui_->cmdanalys, WindowId::Analysis},
        {ui_->mnuAnalys, WindowId::Analysis},
        {ui_->mnuOm, WindowId::About},
    };
    for (const auto& [action, window] : windowCommands_) {
        // The structured binding is copied into a named capture, since lambdas cannot capture
        // structured bindings directly before C++20.
        on(action, [this, window = window] { services_.openWindow(window, this); });
    }
    // "Spara låda" writes straight to the design's file when it has one.
    for (QAction* action : {ui_->cmdspara, ui_->mnuSparaLada}) {
        on(action, [this] { saveBox(); });
    }
    // The port command opens the port window of the box type.
    for (QAction* action : {ui_->cmdrör, ui_->mnuBasreflexror}) {
        // The port window is chosen at click time, from the box type the design has then.
        on(action, [this] { services_.openWindow(portWindowOf(design_.boxType), this); });
    }
    connect(ui_->cmdsparadevärden, &QPushButton::clicked, this,
            [this] { services_.openWindow(WindowId::SavedCurve, this); });
    on(ui_->cmdkopiera, [this] { copyDiagram(); });
    on(ui_->mnuKopiera, [this] { copyDiagram(); });
    on(ui_->mnuAvsluta, [this] { quitProgram(); });
    on(ui_->cmdcalc, [this] { services_.startCalculator(this); });
    on(ui_->mnuMinirakare, [this] { services_.startCalculator(this); });
    on(ui_->mnuHjalp, [this] { services_.showHelp(this, HelpTopic::MainWindow); });
    on(ui_->mnuHuvudmeny, [this] { leave(); });
    // Runs after windowCommands_ is filled, since it enables each action from that list.
    updateCommands();

    // clicked fires only on user clicks; code that calls setChecked elsewhere calls recalculate
    // itself.
    connect(ui_->showAcheck, &QCheckBox::clicked, this, [this] { recalculate(); });
    connect(ui_->showBcheck, &QCheckBox::clicked, this, [this] { recalculate(); });
    connect(ui_->chk3db, &QCheckBox::clicked, this, [this] { recalculate(); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { saveCurrentCurve(); });

    connect(ui_->graph, &DiagramView::mouseMoved, this,
            [this](QPointF logical, Qt::MouseButtons) { showCursor(logical); });
    // The read-out labels are updated first, because clickInDiagram reads the frequency and the
    // level from them.
    connect(ui_->graph, &DiagramView::mouseReleased, this,
            [this](QPointF logical, Qt::MouseButton button) {
                showCursor(logical);
                clickInDiagram(button);
            });
}

void MainWindow::updateCommands() {
    for (const auto& [action, window] : windowCommands_) {
        action->setEnabled(services_.canOpenWindow(window));
    }
    for (QAction* action : {ui_->cmdspara, ui_->mnuSparaLada}) {
        // "Spara låda" needs the save window as well, since saveBox falls back to it when the
        // design has no file.
        action->setEnabled(services_.canOpenWindow(WindowId::BoxFileSave));
    }
    // The port command's enabled state depends on the registry too, so it is applied again from
    // the stored availability.
    setPortCommandAvailable(portCommandAvailable_);
}

void MainWindow::applySettings() {
    // A box type outside the known range, or a count outside 1-9, gives a warning and leaves the
    // windows as they were.
    if (design_.boxType < kClosedBox || design_.boxType > kBandpass2Box || design_.elemCount < 1 ||
        design_.elemCount > 9) {
        messages_.warn(this, QStringLiteral("Ett fel uppstod vid uppdatering av datafält.\n") +
                                 qs(makeError(ErrorCode::InvalidArgument).bracketed()));
        return;
    }
    design_.calcDirect = kTrue;
    // For settings, the box type value serves as the index in the type list.
    showLoadedDesign(design_.boxType);
    setTitle();
    host_.announceElementDataTitle(kElementDataTitle);
}

void MainWindow::showLoadedDesign(int typeListIndex) {
    BoxFields* fields = box();
    if (fields) {
        // The type and count are selected before the fields are filled, so the fields follow the
        // chosen type.
        fields->selectBoxType(typeListIndex);
        fields->selectElementCount(design_.elemCount);
    }
    // Recorded so that showEvent does not refresh the element view again for this model.
    shownModel_ = design_.elemModel;
    if (fields) {
        fields->fillFromDesign();
    }
    updateCaptions();
    // A loaded design shows the current curve and hides the saved one.
    ui_->showAcheck->setChecked(true);
    ui_->showBcheck->setChecked(false);
    recalculate();
}

bool MainWindow::openBoxFile(const QString& path) {
    // Native separators, so the stored path and the title use the platform's form.
    return openBoxFile(QDir::toNativeSeparators(path).toStdString());
}

bool MainWindow::openBoxFile(const std::string& file) {
    if (!pathExists(file)) {
        messages_.warn(this, QStringLiteral("Filen finns inte!"));
        return false;
    }
    // The busy cursor is restored before any message can appear.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const auto read = readBoxFile(file, design_);
    QGuiApplication::restoreOverrideCursor();
    // A file of another kind gets a short message; any other failure shows its catalogue error in
    // brackets.
    if (read.status == ReadStatus::WrongMarker) {
        messages_.warn(this, QStringLiteral("Kan inte läsa denna fil!"));
        return false;
    }
    if (!read.ok()) {
        messages_.warn(this, QStringLiteral("Ett fel uppstod.\n") + qs(read.error.bracketed()),
                       programTitle());
        return false;
    }
    // The path is stored only after a successful read, so a failed open keeps the design's former
    // file.
    design_.boxFilePath = file;
    showLoadedDesign(read.value.typeListIndex);
    // The title shows only the file name here, while setTitle shows the whole path.
    setWindowTitle(QStringLiteral("Kavelo - ") + QFileInfo(qs(file)).fileName());
    rememberBox(qs(file));
    return true;
}

bool MainWindow::saveBoxFile(const QString& path) {
    const std::string file = QDir::toNativeSeparators(path).toStdString();
    const SaveResult saved = writeBoxFile(design_, file);
    // A refusal means the design cannot be written as asked, and the writer's own text is shown;
    // an error means the write itself failed.
    if (saved.refusal) {
        messages_.warn(this, qs(*saved.refusal), programTitle());
        return false;
    }
    if (saved.error) {
        messages_.warn(this, QStringLiteral("Ett fel uppstod.\r\n") + qs(saved.error->bracketed()),
                       programTitle());
        return false;
    }
    design_.boxFilePath = file;
    setWindowTitle(QStringLiteral("Kavelo - ") + QFileInfo(path).fileName());
    rememberBox(path);
    return true;
}

void MainWindow::saveBox() {
    // With no file yet, saving goes through the save-as window.
    if (design_.boxFilePath.empty()) {
        services_.openWindow(WindowId::BoxFileSave, this);
    } else {
        saveBoxFile(qs(design_.boxFilePath));
    }
}

QString MainWindow::summaryText() const {
    // When the last result has no summary, the label's text is used, with Windows line breaks.
    if (lastResult_.summary) {
        return qs(lastResult_.summary->text);
    }
    QString shown = ui_->lab->text();
    return shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void MainWindow::recalculate() {
    if (design_.boxType == kClosedBox || design_.boxType == kBassReflexBox) {
        ui_->lbl3db->setText(QStringLiteral("---"));
    }
    const CurveOptions options{ui_->showAcheck->isChecked(), ui_->showBcheck->isChecked(),
                               ui_->chk3db->isChecked()};
    const BoxFields* fields = box();
    // Without the box window, field texts are derived from the design.
    lastResult_ = computeResponse(design_, options, displayList_,
                                  fields ? fields->fieldTexts() : defaultFieldTexts(design_),
                                  host_.toleranceBand());
    // The results are written into the design before they are published, so listeners read an
    // updated design.
    applyResponse(design_, lastResult_);
    host_.publishRecalculation(lastResult_);
    ui_->lbl3db->setText(qs(lastResult_.caption3db));
    // The caption lines follow the design as the window repaints them.
    updateCaptions();
    ui_->graph->update();
    // On an error the summary label and the 3 dB checkbox keep their last state.
    if (lastResult_.error) {
        messages_.warn(this, qs(lastResult_.errorMessage()));
        return;
    }
    if (lastResult_.summary) {
        ui_->lab->setText(withLineBreaks(lastResult_.summary->text));
        ui_->lab->setStyleSheet(colourStyle(lastResult_.summary->colour));
    }
    // The 3 dB option applies only to closed and bass reflex boxes; for other types it is disabled
    // and its read-out shows "---".
    const bool vented = design_.boxType == kClosedBox || design_.boxType == kBassReflexBox;
    ui_->chk3db->setEnabled(vented);
    if (!vented) {
        ui_->lbl3db->setText(QStringLiteral("---"));
    }
}

void MainWindow::setPortCommandAvailable(bool available) {
    // Hidden for a closed box; enabled when the box type's port window exists.
    portCommandAvailable_ = available;
    // Visibility follows availability alone; enabling also needs the type's port window to be
    // registered.
    const bool enabled = available && services_.canOpenWindow(portWindowOf(design_.boxType));
    ui_->cmdrör->setVisible(available);
    ui_->mnuBasreflexror->setEnabled(enabled);
    ui_->cmdrör->setEnabled(enabled);
}

void MainWindow::refreshDiagramTitle() {
    // Only the title is replaced; the subtitle stays as it was.
    DiagramCaptions captions = ui_->graph->captions();
    captions.title = qs(diagramTitle(design_));
    ui_->graph->setCaptions(captions);
}

void MainWindow::updateCaptions() {
    ui_->graph->setCaptions({qs(diagramTitle(design_)), qs(diagramSubtitle(design_))});
}

void MainWindow::setTitle() {
    setWindowTitle(design_.boxFilePath.empty()
                       ? QStringLiteral("Kavelo - Namnlös..")
                       : QStringLiteral("Kavelo - ") + qs(design_.boxFilePath));
}

void MainWindow::addRecentElement(const QString& path) {
    addRecentElement(path.toStdString());
}

void MainWindow::addRecentElement(const std::string& file) {
    recent_.add(file);
    // Shown from the first entry on; actions beyond the list's length are emptied and hidden.
    recentSeparator_->setVisible(true);
    const auto& entries = recent_.entries();
    for (std::size_t k = 0; k < recentActions_.size(); ++k) {
        const bool used = k < entries.size();
        recentActions_[k]->setText(used ? qs(entries[k]) : QString());
        recentActions_[k]->setVisible(used);
    }
}

void MainWindow::openRecentElement(int k) {
    const auto& entries = recent_.entries();
    // An index outside the list, possible if the list changed, does nothing.
    if (k < 0 || static_cast<std::size_t>(k) >= entries.size()) {
        return;
    }
    openElementFile(std::string(entries[static_cast<std::size_t>(k)]));
}

bool MainWindow::openElementFile(const QString& path) {
    return openElementFile(QDir::toNativeSeparators(path).toStdString());
}

bool MainWindow::openElementFile(const std::string& file) {
    // Unlike openBoxFile, there is no existence check: a missing file fails the read and shows its
    // error number.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const auto read = readElementFile(file);
    QGuiApplication::restoreOverrideCursor();
    if (read.status == ReadStatus::WrongMarker) {
        messages_.warn(this, QStringLiteral("Kan inte läsa denna fil!"));
        return false;
    }
    if (!read.ok()) {
        messages_.warn(
            this,
            QStringLiteral("Kunde inte ladda in filen:\n\n\nFelkod: %1").arg(read.error.number));
        return false;
    }
    // The path is stored before loading, and only after a successful read.
    design_.elemFilePath = file;
    loadElement(read.value);
    host_.announceElementDataTitle(kElementDataTitle);
    return true;
}

void MainWindow::loadElement(const ElementRecord& record) {
    // The element's effect on the design also decides the diagram title and whether the current
    // curve is shown.
    const ElementApplied applied = applyElementToDesign(design_, record);
    shownModel_ = design_.elemModel;
    DiagramCaptions captions = ui_->graph->captions();
    captions.title = qs(applied.diagramTitle);
    ui_->graph->setCaptions(captions);
    ui_->showAcheck->setChecked(applied.showCurrent);
    ui_->showBcheck->setChecked(false);
    recalculate();
}

void MainWindow::saveCurrentCurve() {
    saveCurve(design_);
    // A saved curve now exists: its checkbox is enabled but left unchecked, and the saved-values
    // button is enabled when its window is registered.
    ui_->showBcheck->setEnabled(true);
    ui_->cmdsparadevärden->setEnabled(services_.canOpenWindow(WindowId::SavedCurve));
    ui_->showBcheck->setChecked(false);
}

// The curve-choice queries answer from the two checkboxes.
bool MainWindow::currentShown() const {
    return ui_->showAcheck->isChecked();
}

bool MainWindow::savedShown() const {
    return ui_->showBcheck->isChecked();
}

bool MainWindow::savedAvailable() const {
    return ui_->showBcheck->isEnabled();
}

// Used through the curve choice (the print window); recalculates so the diagram draws the chosen
// curves.
void MainWindow::showCurves(bool current, bool saved) {
    ui_->showAcheck->setChecked(current);
    ui_->showBcheck->setChecked(saved);
    recalculate();
}

void MainWindow::leave() {
    const std::string settingsPath = services_.configFilePath(kSettingsFileName);
    const SaveResult saved = writeSettings(settingsPath, design_);
    // A write-protected settings file is reported only once for the life of the window, through
    // settingsKeptSaid_.
    if (!saved.ok() && !saved.refusal &&
        saved.error->number == static_cast<int>(ErrorCode::PermissionDenied)) {
        // A settings file the user may not write to is kept as it is: said
        // once, and the program goes on.
        if (!settingsKeptSaid_) {
            settingsKeptSaid_ = true;
            messages_.warn(this,
                           QStringLiteral("Inställningsfilen %1 får inte skrivas (skrivskyddad). "
                                          "Inställningarna sparas inte i den.")
                               .arg(qs(settingsPath)));
        }
    } else if (!saved.ok()) {
        // A refusal (a settings file that is a folder or a device) says why.
        const QString why = saved.refusal ? qs(*saved.refusal) + QStringLiteral("\n\n") : QString();
        messages_.warn(this, QStringLiteral("Fel vid skrivning till inställningsfilen!\n\n") + why +
                                 QStringLiteral("Felkod: %1").arg(saved.error->number));
    }
    // The program's own settings are written whatever happened to kavelo.ini; the window is then
    // hidden, not destroyed.
    saveProgramSettings();
    hide();
}

void MainWindow::quitProgram() {
    leave();
    // Every event loop ends, the start menu's among them: the program stops.
    QCoreApplication::quit();
}

void MainWindow::setStandardShortcuts() {
    const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {
        {ui_->mnuHamtaLada, QKeySequence::Open},      {ui_->mnuSparaLada, QKeySequence::Save},
        {ui_->mnuSparaLadaSom, QKeySequence::SaveAs}, {ui_->mnuSkrivUt, QKeySequence::Print},
        {ui_->mnuAvsluta, QKeySequence::Quit},        {ui_->mnuKopiera, QKeySequence::Copy},
        {ui_->mnuHjalp, QKeySequence::HelpContents},
    };
    for (const auto& [action, key] : keys) {
        // A standard key may map to several sequences or to none, depending on the platform.
        action->setShortcuts(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // Desktops without a binding of their own for these get the common one.
    const std::pair<QAction*, QKeySequence> fallbacks[] = {
        {ui_->mnuSparaLadaSom, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {ui_->mnuAvsluta, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [action, fallback] : fallbacks) {
        // Only when the platform gave no sequence.
        if (action->shortcut().isEmpty()) {
            action->setShortcut(fallback);
        }
    }
    // The tool buttons do what a menu command does: their tooltips name its key.
    const std::pair<QAction*, QAction*> twins[] = {
        {ui_->cmdöppna, ui_->mnuHamtaLada},
        {ui_->cmdspara, ui_->mnuSparaLada},
        {ui_->cmdskrivut, ui_->mnuSkrivUt},
        {ui_->cmdkopiera, ui_->mnuKopiera},
    };
    for (const auto& [button, command] : twins) {
        if (!command->shortcut().isEmpty()) {
            // Runs once, from the constructor, so the key is appended to each tooltip only once.
            button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                               command->shortcut().toString(QKeySequence::NativeText) +
                               QLatin1Char(')'));
        }
    }
}

void MainWindow::restoreProgramSettings() {
    const QSettings settings(qs(services_.configFilePath(kProgramSettingsFileName)),
                             QSettings::IniFormat);
    // A missing key gives an empty array, which leaves the window at its present geometry.
    restoreGeometry(settings.value(kGeometryKey).toByteArray());
    std::vector<std::string> stored;
    for (const QString& path : settings.value(kRecentBoxesKey).toStringList()) {
        stored.push_back(path.toStdString());
    }
    recentBoxes_ = RecentBoxes(stored);
    showRecentBoxes();
}

void MainWindow::saveProgramSettings() {
    QSettings settings(qs(services_.configFilePath(kProgramSettingsFileName)),
                       QSettings::IniFormat);
    settings.setValue(kGeometryKey, saveGeometry());
    QStringList paths;
    for (const std::string& path : recentBoxes_.entries()) {
        paths << qs(path);
    }
    settings.setValue(kRecentBoxesKey, paths);
}

void MainWindow::rememberBox(const QString& path) {
    // Stored as an absolute path, so the list entry stays valid whatever the current directory.
    recentBoxes_.add(QFileInfo(path).absoluteFilePath().toStdString());
    showRecentBoxes();
    // Saved at once, not only when the window is left.
    saveProgramSettings();
}

void MainWindow::showRecentBoxes() {
    const auto& entries = recentBoxes_.entries();
    for (std::size_t k = 0; k < recentBoxActions_.size(); ++k) {
        const bool used = k < entries.size();
        QString text;
        if (used) {
            // "&1 …/Min låda.box": the number is the access key.
            text = QStringLiteral("&%1 ").arg(k + 1) +
                   QDir::toNativeSeparators(qs(entries[k]))
                       .replace(QLatin1Char('&'), QStringLiteral("&&"));
        }
        recentBoxActions_[k]->setText(text);
        recentBoxActions_[k]->setVisible(used);
    }
}

void MainWindow::openRecentBox(int k) {
    const auto& entries = recentBoxes_.entries();
    if (k < 0 || static_cast<std::size_t>(k) >= entries.size()) {
        return;
    }
    const std::string path = entries[static_cast<std::size_t>(k)];
    // A box file that no longer exists is dropped from the list, and the shortened list is saved
    // at once.
    if (!QFileInfo::exists(qs(path))) {
        messages_.warn(this, QStringLiteral("Filen finns inte längre och tas bort ur listan:\n") +
                                 QDir::toNativeSeparators(qs(path)));
        recentBoxes_.remove(path);
        showRecentBoxes();
        saveProgramSettings();
        return;
    }
    openBoxFile(qs(path));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is refused, so the window is never destroyed by closing; leave hides it.
    event->ignore();
    leave();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    updateCommands();
    updateCaptions();
    // When the design's model differs from the one last shown, the element view is refreshed.
    if (shownModel_ != design_.elemModel) {
        refreshElementView();
    }
}

void MainWindow::refreshElementView() {
    shownModel_ = design_.elemModel;
    refreshDiagramTitle();
    // The current curve is shown only when the box volume and the tuning are both positive.
    ui_->showAcheck->setChecked(design_.boxVolume > 0 && design_.boxTuning > 0);
    ui_->showBcheck->setChecked(false);
    // The series-resistance corrected Qts; left as it was when it cannot be
    // computed.
    if (const auto corrected = correctedQts(design_)) {
        design_.elemQtsCorr = static_cast<float>(corrected.value());
    }
    recalculate();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is consumed, so the label does not also handle the right-button release.
    if (watched == ui_->lab && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        tuningAdvice();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showCursor(QPointF logical) {
    // The texts come from the diagram's logical coordinates of the mouse.
    const CursorValues values = cursorValues(logical.x(), logical.y());
    ui_->freqlabel->setText(qs(values.frequency));
    ui_->levellabel->setText(qs(values.level));
}

void MainWindow::clickInDiagram(Qt::MouseButton button) {
    const ClickButton which = button == Qt::LeftButton    ? ClickButton::Left
                              : button == Qt::RightButton ? ClickButton::Right
                                                          : ClickButton::Other;
    const ClickOutcome outcome =
        clickToTune(design_, ui_->freqlabel->text().toStdString(),
                    ui_->levellabel->text().toStdString(), which, plainText(design_.rearTuning));
    // A message means nothing changes and no marker is drawn.
    if (outcome.message) {
        messages_.warn(this, qs(*outcome.message));
        return;
    }
    if (outcome.field) {
        switch (*outcome.field) {
            case TuningField::BoxTuning:
                design_.boxTuning = outcome.value;
                break;
            case TuningField::FrontTuning:
                design_.frontTuning = outcome.value;
                break;
            case TuningField::RearTuning:
                design_.rearTuning = outcome.value;
                break;
        }
        // The box window's fields are refilled so they show the new tuning.
        if (BoxFields* fields = box()) {
            fields->fillFromDesign();
        }
        recalculate();
    }
    // The markers are drawn into displayList_ after any recalculation above, then the view
    // repaints.
    if (outcome.markAfterRecalculation) {
        for (const TuningMarker& marker : tuningMarkers(design_)) {
            drawTuningMarker(displayList_, marker.frequencyHz, marker.label);
        }
        ui_->graph->update();
    }
}

void MainWindow::tuningAdvice() {
    // Tuning advice is given only for bass reflex boxes.
    if (design_.boxType != kBassReflexBox) {
        return;
    }
    // Qualified, so the free function is called and not this member of the same name.
    const Result<TuningAdvice> advice = kavelo::tuningAdvice(design_);
    // Nothing happens when no advice can be computed or the user declines.
    if (!advice || !messages_.ask(this, qs(advice.value().question), QStringLiteral("Vägledning"),
                                  MessageIcon::Information)) {
        return;
    }
    // A tuning the box window's field would refuse is not stored: that window
    // could then not be left.
    if (advice.value().refusal) {
        messages_.warn(this, qs(*advice.value().refusal));
        return;
    }
    design_.boxTuning = static_cast<float>(advice.value().tuningHz);
    recalculate();
}

void MainWindow::copyDiagram() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The image has the device's pixel size: a 600×400 area at ratio 2 becomes 1200×800.
    const QSize size = ui_->graph->diagramArea().size().toSize() * devicePixelRatio();
    clipboard->setImage(ui_->graph->renderImage(size, false));
}

}  // namespace kavelo
