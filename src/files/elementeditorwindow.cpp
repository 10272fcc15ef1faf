/*
 * Runs the element editor, a dialog that edits one element record. It reads and writes that record
 * as an element file in a browsed folder, and can load it into the design. Each numeric field is
 * tied to a member of record_ and has its own range check. Changes to Qts, Qms, Qes, Fs or Vas
 * refresh the shown Qts, the efficiency figures and the datasheet check line. filePath_ is the
 * file the record came from or was last saved to; save writes there and loadElement adds it to the
 * recent list. The browsed folder is read from mapp.ini at construction and written back whenever
 * the dialog ends.
 */
#include "files/elementeditorwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

#include <filesystem>
#include <system_error>

#include "analysis/analysis.h"
#include "core/elementfigures.h"
#include "core/numbertext.h"
#include "core/textfile.h"
#include "files/elementcheck.h"
#include "files/elementcheckline.h"
#include "ui_elementeditorwindow.h"
#include "widgets/designhost.h"
#include "widgets/folderpanel.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// One line holding the folder the editor last showed; it is read in the constructor and rewritten
// by done().
constexpr const char* kFolderFileName = "mapp.ini";

/// The check of Xmax, Pe and Le: 0 (not given) or within the limits, both
/// ends included.
Check givenWithin(ValueLimits limits) {
    // The predicate decides acceptance, so a 0 (value not given) passes alongside values inside
    // the limits.
    return openRange(limits.high * 2, 0, [limits](double v) { return limits.acceptsOrNone(v); });
}

/// The number a field shows, 0 when it shows none.
float fieldNumber(const QLineEdit* field) {
    // An empty or unparsable field counts as 0, which the Qts and efficiency code treats as not
    // given.
    return static_cast<float>(parseNumber(field->text().toStdString()).value_or(0));
}

/// Shows "Här står det uträknade värdet för Qts..." on a click.
class ClickFilter final : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    // Returning true keeps the release from reaching the label; all other events pass through
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

// The panel has to exist before readFolderFile, which moves it to the remembered folder. The
// fields are set up before any signal can store into record_. Picking a file in the list opens it
// straight away.
ElementEditorWindow::ElementEditorWindow(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ElementEditorWindow>()), services_(services) {
    ui_->setupUi(this);
    setUpElementCheckLine(*ui_->lblkontroll);
    panel_ = new FolderPanel(ui_->enhet, ui_->katalog, ui_->fil, services_.messages(),
                             QStringLiteral("*.elm"), startFolder(services_));
    panel_->showFolderIn(ui_->lblsökväg);
    panel_->setDeleteAllowed(true);
    readFolderFile();
    setUpFields();

    connect(panel_, &FolderPanel::fileChosen, this, &ElementEditorWindow::openFile);
    connect(ui_->chkOviktiga, &QCheckBox::clicked, this,
            [this](bool ticked) { setUseQmsQes(ticked); });
    // The filter is parented to the dialog, so Qt deletes it with the window.
    ui_->nyqts->installEventFilter(new ClickFilter(this, [this] {
        services_.messages().inform(this,
                                    QStringLiteral("Här står det uträknade värdet för Qts. I "
                                                   "samtliga beräkningar används detta "
                                                   "uträknade värde."),
                                    QStringLiteral("Qts"), MessageIcon::Information);
    }));
    // A click leaves the field being typed in; its check runs first.
    auto later = [this](std::function<void()> action) {
        // Each button action is deferred until pending field checks, and the stores into record_
        // they make, have finished. Save, load and clear therefore never act on a half-typed
        // value.
        return [this, action] { fields_->afterPendingChecks(action); };
    };
    connect(ui_->Command3D15, &QPushButton::clicked, this, later([this] { clearAll(); }));
    connect(ui_->Command3D17, &QPushButton::clicked, this, later([this] { save(); }));
    connect(ui_->Command3D18, &QPushButton::clicked, this, later([this] { saveAs(); }));
    connect(ui_->cmdskapamapp, &QPushButton::clicked, this, later([this] { newFolder(); }));
    connect(ui_->cmdladdaelem, &QPushButton::clicked, this, later([this] { loadElement(); }));
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::ElementEditor); });
    // Whether conversion can be opened is checked only here, at construction.
    ui_->Command3D14->setEnabled(services_.canOpenWindow(WindowId::UnitConversion));
    connect(ui_->Command3D14, &QPushButton::clicked, this,
            [this] { services_.openWindow(WindowId::UnitConversion, this); });
    setupToolWindow(*this);
}

ElementEditorWindow::~ElementEditorWindow() = default;

// Each entry ties a field to a record member, a range check, a reset text and the field that Enter
// moves to. Enter cycles from the model through the fields to Pe and back to the model. Fs, Qts,
// Qms and Qes also refresh the computed Qts; Vas refreshes the efficiency figures.
void ElementEditorWindow::setUpFields() {
    fields_ = new NumericFields(this, services_.messages());
    // With Qms & Qes unused, the computed-Qts label simply mirrors the typed Qts.
    auto qtsChanged = [this] {
        if (!ui_->chkOviktiga->isChecked()) {
            ui_->nyqts->setText(plainNumberText(record_.qts));
        }
        computedQtsUpdate();
    };
    fields_->add({
        {.field = ui_->modeltext,
         .enter = {.to = ui_->txttum},
         .storeText = [this](const QString& text) { storeModel(text); }},
        {.field = ui_->txttum,
         .stored = storedIn(record_.sizeInch),
         .enter = {.to = ui_->txtsd},
         .check = openRange(300, 0.1),
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->txtsd,
         .stored = storedIn(record_.sd),
         .enter = {.to = ui_->resfreqtext},
         .check = openRange(30000, 1),
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->resfreqtext,
         .stored = storedIn(record_.fs),
         .enter = {.to = ui_->eqvoltext},
         .check = openRange(400, 1),
         .reset = resetTo(QStringLiteral("0")),
         .extra = [this] { computedQtsUpdate(); }},
        {.field = ui_->eqvoltext,
         .stored = storedIn(record_.vas),
         .enter = {.to = ui_->qvaltext},
         .check = openRange(1600, 2),
         .reset = resetTo(QStringLiteral("0")),
         .extra = [this] { efficiencyUpdate(); }},
        {.field = ui_->qvaltext,
         .stored = storedIn(record_.qts),
         .enter = {.choose = [this]() -> QWidget* {
             // With Qms & Qes in use, Enter goes on to Qms; otherwise those disabled fields are
             // skipped and Enter jumps to Re.
             return ui_->chkOviktiga->isChecked() ? static_cast<QWidget*>(ui_->qmstext)
                                                  : ui_->coilrestext;
         }},
         .check = openRange(2, 0.05),
         .reset = resetTo(QStringLiteral("0")),
         .extra = qtsChanged},
        {.field = ui_->qmstext,
         .stored = storedIn(record_.qms),
         .enter = {.to = ui_->qestext},
         .check = openRange(30, 1),
         .reset = resetTo(QStringLiteral("0")),
         .extra = [this] { computedQtsUpdate(); }},
        {.field = ui_->qestext,
         .stored = storedIn(record_.qes),
         .enter = {.to = ui_->coilrestext},
         .check = openRange(20, 0.001),
         .reset = resetTo(QStringLiteral("0")),
         .extra = [this] { computedQtsUpdate(); }},
        {.field = ui_->coilrestext,
         .stored = storedIn(record_.re),
         .enter = {.to = ui_->txtle},
         .check = openRange(30, 1),
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->txtle,
         .stored = storedIn(record_.le),
         .enter = {.to = ui_->txtxmax},
         .check = givenWithin(kLeLimitsMh),
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->txtxmax,
         .stored = storedIn(record_.xmax),
         .enter = {.to = ui_->txtpe},
         .check = givenWithin(kXmaxLimitsMm),
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->txtpe,
         .stored = storedIn(record_.pe),
         .enter = {.to = ui_->modeltext},
         .check = givenWithin(kPeLimitsW),
         .reset = resetTo(QStringLiteral("0"))},
    });
}

void ElementEditorWindow::storeModel(const QString& text) {
    // The file holds the name in quotes: what it cannot hold is refused here,
    // where the user can still change it.
    const std::string model = text.toStdString();
    // On refusal the field goes back to the last accepted name, and record_.model is left
    // unchanged.
    if (const auto refusal = quotedTextRefusal("Modellnamnet", model)) {
        services_.messages().warn(this, qs(*refusal));
        ui_->modeltext->setText(qs(record_.model));
        return;
    }
    record_.model = model;
}

// Rereads Qts, Qes and Qms from the fields rather than trusting record_. It then shows either the
// computed Qts rounded to two decimals, or the typed Qts. The computed value is used when Qms &
// Qes are in use and both are above 0. Example: Qms 10 and Qes 0.5 give 0.476, shown as 0.48.
void ElementEditorWindow::computedQtsUpdate() {
    record_.qts = fieldNumber(ui_->qvaltext);
    record_.qes = fieldNumber(ui_->qestext);
    record_.qms = fieldNumber(ui_->qmstext);
    const auto computed = qtsFromQmsQes(record_.qms, record_.qes);
    if (ui_->chkOviktiga->isChecked() && computed) {
        // With a zero before the separator, as Qts shows without Qms & Qes.
        ui_->nyqts->setText(plainNumberText(roundToPattern(*computed, "#.##")));
    } else {
        ui_->nyqts->setText(plainNumberText(record_.qts));
    }
    // consistencyUpdate reads record_, so it has to run after the three assignments above.
    efficiencyUpdate();
    consistencyUpdate();
}

// Efficiency and sensitivity are shown only with Qms & Qes in use, and are computed from the Fs,
// Vas and Qes fields. Otherwise the labels keep the "---" that setUseQmsQes or clearAll put there.
void ElementEditorWindow::efficiencyUpdate() {
    if (!ui_->chkOviktiga->isChecked()) {
        return;
    }
    const EfficiencyFigures figures = efficiencyFigures(
        fieldNumber(ui_->resfreqtext), fieldNumber(ui_->eqvoltext), fieldNumber(ui_->qestext));
    ui_->lblno->setText(qs(figures.efficiencyText));
    ui_->dbmw->setText(qs(figures.sensitivityText));
}

void ElementEditorWindow::consistencyUpdate() {
    showElementCheckLine(*ui_->lblkontroll, record_.qts, record_.qms, record_.qes);
}

// Keeps the checkbox, the record flag and the enabled state of the Qms and Qes fields in step.
// Turning use off blanks the figures, and the computed Qts is refreshed in both cases.
void ElementEditorWindow::setUseQmsQes(bool use) {
    ui_->chkOviktiga->setChecked(use);
    record_.useQmsQes = use ? kTrue : kFalse;
    ui_->qmstext->setEnabled(use);
    ui_->qestext->setEnabled(use);
    if (use) {
        efficiencyUpdate();
    } else {
        ui_->lblno->setText(QStringLiteral("---"));
        ui_->dbmw->setText(QStringLiteral("---"));
    }
    computedQtsUpdate();
}

// Also forgets filePath_, so a save after clearing asks for a new name instead of overwriting the
// last file. record_ becomes a default record, each numeric field shows 0, and the element data
// title is reset.
void ElementEditorWindow::clearAll() {
    filePath_.clear();
    record_ = ElementRecord{};
    ui_->chkOviktiga->setChecked(false);
    ui_->qmstext->setEnabled(false);
    ui_->qestext->setEnabled(false);
    ui_->lblno->setText(QStringLiteral("---"));
    ui_->dbmw->setText(QStringLiteral("---"));
    for (QLineEdit* field :
         {ui_->txttum, ui_->txtsd, ui_->resfreqtext, ui_->eqvoltext, ui_->qvaltext, ui_->qmstext,
          ui_->qestext, ui_->coilrestext, ui_->txtle, ui_->txtxmax, ui_->txtpe}) {
        field->setText(QStringLiteral("0"));
    }
    ui_->modeltext->clear();
    ui_->nyqts->setText(QStringLiteral("0"));
    consistencyUpdate();
    services_.designHost().announceElementDataTitle(QStringLiteral("Elementdata"));
}

void ElementEditorWindow::openFile(const QString& name) {
    // Read first: a file that cannot be read leaves the element being edited
    // and its file as they were, so "&Spara" cannot write an emptied element
    // over that file.
    const QString path = panel_->pathOf(name);
    const auto read = readElementFile(path.toStdString());
    if (!read.ok()) {
        if (read.status == ReadStatus::WrongMarker) {
            services_.messages().warn(this, QStringLiteral("Kan inte läsa denna fil!"));
        } else {
            services_.messages().warn(
                this, QStringLiteral("Ett fel uppstod.\r\n") + qs(read.error.bracketed()),
                programTitle());
        }
        // The selection stays where the user moved it, so the arrow keys
        // pass a file that cannot be read; a file found missing leaves the
        // list.
        if (read.status == ReadStatus::Failed &&
            read.error.number == static_cast<int>(ErrorCode::FileNotFound)) {
            // Only a missing file leaves the list; other read failures keep the file listed.
            panel_->dropFile(name);
        }
        return;
    }
    // clearAll resets the checkbox, labels and filePath_, so it runs first and the path is set
    // after it.
    clearAll();
    filePath_ = path;
    // Qms and Qes stay as the file has them, used or not: the flag alone
    // says whether they count.
    record_ = read.value;
    showRecord();
}

// Writes every record value into its field, then sets the Qms & Qes state from the record's flag.
// computedQtsUpdate then rereads the Q fields into record_, so the stored Q values come from the
// shown text.
void ElementEditorWindow::showRecord() {
    ui_->modeltext->setText(qs(record_.model));
    const std::pair<QLineEdit*, float> shown[] = {
        {ui_->txttum, record_.sizeInch}, {ui_->txtsd, record_.sd},
        {ui_->resfreqtext, record_.fs},  {ui_->eqvoltext, record_.vas},
        {ui_->qvaltext, record_.qts},    {ui_->qmstext, record_.qms},
        {ui_->qestext, record_.qes},     {ui_->coilrestext, record_.re},
        {ui_->txtle, record_.le},        {ui_->txtxmax, record_.xmax},
        {ui_->txtpe, record_.pe},
    };
    for (const auto& [field, value] : shown) {
        field->setText(plainNumberText(value));
    }
    const bool use = isSet(record_.useQmsQes);
    ui_->chkOviktiga->setChecked(use);
    ui_->qmstext->setEnabled(use);
    ui_->qestext->setEnabled(use);
    if (!use) {
        ui_->nyqts->setText(plainNumberText(record_.qts));
    }
    efficiencyUpdate();
    computedQtsUpdate();
}

// With no file yet, save behaves as save-as. A refusal or a write error only warns and keeps
// filePath_. The list is refreshed either way.
void ElementEditorWindow::save() {
    if (filePath_.isEmpty()) {
        saveAs();
        return;
    }
    const SaveResult saved = writeElementFile(filePath_.toStdString(), record_);
    if (saved.refusal) {
        services_.messages().warn(this, qs(*saved.refusal), programTitle());
    } else if (saved.error) {
        services_.messages().warn(
            this, QStringLiteral("Ett fel uppstod!\r\n") + qs(saved.error->bracketed()),
            programTitle());
    }
    panel_->refresh();
}

// The prompt starts from the model name; cancelling or emptying it does nothing. ".elm" is added
// to the name, so "Woofer" is saved as "Woofer.elm" in the panel's folder.
void ElementEditorWindow::saveAs() {
    Messages& messages = services_.messages();
    QString name = qs(record_.model);
    if (!messages.prompt(this, QStringLiteral("Spara element"),
                         QStringLiteral("Skriv in ett filnamn för detta element"), name) ||
        name.isEmpty()) {
        return;
    }
    const QString path = panel_->pathOf(name + QStringLiteral(".elm"));
    if (QFileInfo::exists(path) &&
        !messages.ask(this,
                      QStringLiteral("Det finns redan en fil med namnet ''") + name +
                          QStringLiteral("''.\n\nVill du skriva över den?"),
                      QStringLiteral("Spara"), MessageIcon::Exclamation)) {
        return;
    }
    // A failed save keeps the file the editor had.
    const QString former = filePath_;
    filePath_ = path;
    const SaveResult saved = writeElementFile(filePath_.toStdString(), record_);
    if (!saved.ok()) {
        filePath_ = former;
        messages.warn(this,
                      saved.refusal
                          ? qs(*saved.refusal)
                          : QStringLiteral("Ett fel uppstod!\r\n") + qs(saved.error->bracketed()),
                      programTitle());
    }
    panel_->refresh();
}

// Creates one folder inside the panel's current folder; an existing name only gets an information
// message. The error_code form of create_directory reports failure without throwing. A false
// result with no error code is shown as a general access error.
void ElementEditorWindow::newFolder() {
    QString name;
    if (!services_.messages().prompt(this, QStringLiteral("Ny mapp"),
                                     QStringLiteral("Skriv in namnet på den nya mappen"), name) ||
        name.isEmpty()) {
        return;
    }
    const QString path = panel_->pathOf(name);
    if (QFileInfo::exists(path)) {
        services_.messages().inform(this, path + QStringLiteral(" - katalogen finns redan."),
                                    programTitle(), MessageIcon::None);
    } else {
        // A folder that cannot be made says why (no right to write here, a
        // name the file system refuses).
        std::error_code ec;
        if (!std::filesystem::create_directory(std::filesystem::path(path.toStdU16String()), ec)) {
            const Error error =
                ec ? errorFromErrno(ec.value()) : makeError(ErrorCode::PathFileAccessError);
            services_.messages().warn(this,
                                      QStringLiteral("Mappen ") + path +
                                          QStringLiteral(" kunde inte skapas.\r\n") +
                                          qs(error.bracketed()),
                                      programTitle());
        }
    }
    // Always refreshed, so a folder made here appears in the list at once.
    panel_->refresh();
}

void ElementEditorWindow::loadElement() {
    // Refused only when Fs, Vas and Qts are all 0; a record with any one of them set is loaded.
    if (record_.fs == 0 && record_.vas == 0 && record_.qts == 0) {
        services_.messages().warn(
            this, QStringLiteral("Kan inte ladda element eftersom flera parametrar saknas!"),
            programTitle());
        return;
    }
    // The main window shows the element; it exists once used.
    services_.keptWindow(WindowId::Main);
    DesignHost& host = services_.designHost();
    DesignFiles* files = host.designFiles();
    // Goes through the design files when the host provides them; otherwise the element goes
    // straight into the design.
    if (files) {
        files->loadElement(record_);
    } else {
        applyElementToDesign(services_.design(), record_);
    }
    host.announceElementLoaded(qs(record_.model), QStringLiteral("Elementdata"));
    // The element's own file, not whatever the list shows selected (a file
    // that could not be read keeps its selection).
    if (files && !filePath_.isEmpty()) {
        // Only a record read from a file or saved to one is added as recent.
        files->addRecentElement(filePath_);
    }
    accept();
}

void ElementEditorWindow::readFolderFile() {
    const auto text = readTextFile(services_.configFilePath(kFolderFileName));
    if (!text) {
        return;
    }
    const std::string& all = text.value().text;
    // Only the first line counts; a missing file leaves the panel in the start folder.
    const QString line = qs(all.substr(0, all.find('\n')));
    // A line that names no folder (any more) is ignored.
    if (!line.isEmpty() && QFileInfo(line).isDir()) {
        panel_->setFolder(line);
    }
}

void ElementEditorWindow::writeFolderFile() {
    // A failure is ignored: the next opening starts in the start folder.
    (void)writeTextFile(services_.configFilePath(kFolderFileName),
                        {panel_->folder().toStdString()});
}

void ElementEditorWindow::done(int result) {
    // done() is reached through accept, reject and closing the window, so the folder is remembered
    // however the dialog ends.
    writeFolderFile();
    QDialog::done(result);
}

}  // namespace kavelo
