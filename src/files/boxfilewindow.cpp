/*
 * Runs the box file dialog in one of two modes: saving the current design as a box file or as a
 * text report, or opening a box file into the design. The folder panel supplies the folder and any
 * picked name. run() turns the typed name into a path and hands it to the design files that the
 * main window holds, or to saveText for a report. Cancelling sets the restart flag, which the next
 * showEvent consumes to return to the start folder. succeed() moves the twin window of the other
 * mode to the folder just used and clears that window's flag.
 */
#include "files/boxfilewindow.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QShowEvent>

#include <chrono>

#include "files/boxfile.h"
#include "files/designfilekind.h"
#include "ui_boxfilewindow.h"
#include "widgets/designhost.h"
#include "widgets/folderpanel.h"
#include "widgets/messages.h"
#include "widgets/services.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

/// The longest name the user may type in save mode.
constexpr int kSaveNameLength = 8;

// Converts Qt's current date into the chrono date that exportDesignText takes for the report's
// date line; QDate gives month and day as ints, hence the unsigned casts.
std::chrono::year_month_day today() {
    const QDate d = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year{d.year()},
                                       std::chrono::month{static_cast<unsigned>(d.month())},
                                       std::chrono::day{static_cast<unsigned>(d.day())}};
}

}  // namespace

// One form serves both modes: the title, the main button's text and the report box's visibility
// follow the mode. A double click on a file, Enter in the name field and the main button all lead
// to run(), so they share one path.
BoxFileWindow::BoxFileWindow(Services& services, Mode mode, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::BoxFileWindow>()),
      services_(services),
      mode_(mode) {
    ui_->setupUi(this);
    const bool save = mode_ == Mode::Save;
    setWindowTitle(save ? QStringLiteral("Spara låda") : QStringLiteral("Hämta låda"));
    ui_->Command3D17->setText(save ? QStringLiteral("&Spara låda") : QStringLiteral("&Hämta låda"));
    ui_->chktext->setVisible(save);

    // Remembered so that reject() and showEvent can send a later use back here.
    startFolder_ = startFolder(services_);
    panel_ = new FolderPanel(ui_->enhet, ui_->katalog, ui_->fil, services_.messages(),
                             QStringLiteral("*.box"), startFolder_);
    panel_->setDeleteAllowed(true);
    panel_->showFolderIn(ui_->lblsökväg);
    connect(panel_, &FolderPanel::fileChosen, this, [this](const QString& name) {
        // A name picked from the list is taken whole, however long.
        ui_->txtfilnamn->setMaxLength(
            std::max(ui_->txtfilnamn->maxLength(), static_cast<int>(name.size())));
        ui_->txtfilnamn->setText(name);
    });
    connect(panel_, &FolderPanel::fileActivated, this, [this] { run(); });
    // In save mode the limit drops back to the save length once the text fits it. A long name
    // picked from the list can then be edited shorter but not typed longer again.
    connect(ui_->txtfilnamn, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (mode_ == Mode::Save && text.size() <= kSaveNameLength) {
            ui_->txtfilnamn->setMaxLength(kSaveNameLength);
        }
    });
    connect(ui_->txtfilnamn, &QLineEdit::returnPressed, this, [this] { run(); });
    connect(ui_->Command3D17, &QPushButton::clicked, this, [this] { run(); });
    connect(ui_->Command3D18, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::BoxFiles); });
    setupToolWindow(*this);
}

BoxFileWindow::~BoxFileWindow() = default;

void BoxFileWindow::showEvent(QShowEvent* event) {
    // The flag is consumed here, so one cancel resets the folder for one showing only.
    if (restartInStartFolder_) {
        restartInStartFolder_ = false;
        panel_->setFolder(startFolder_);
    }
    const bool save = mode_ == Mode::Save;
    ui_->txtfilnamn->setMaxLength(save ? kSaveNameLength : 32767);
    ui_->chktext->setVisible(save);
    // A report is asked for each time: a tick left from an earlier export
    // would write the report where the box file was meant to go.
    ui_->chktext->setChecked(false);
    // The list is refreshed before the name is cleared, so files saved or deleted since the last
    // showing appear at once.
    panel_->refresh();
    ui_->txtfilnamn->clear();
    ui_->txtfilnamn->setFocus();
    QDialog::showEvent(event);
}

void BoxFileWindow::reject() {
    // "&Avbryt": the next use starts again in the start folder.
    restartInStartFolder_ = true;
    QDialog::reject();
}

// Returns null when the host has no design files; run() then stops without a message, and saveText
// writes the report with an empty summary.
DesignFiles* BoxFileWindow::designFiles() {
    // The main window holds the design's file and title; it exists once used.
    services_.keptWindow(WindowId::Main);
    return services_.designHost().designFiles();
}

// The steps run in order: the empty-name check, then the report branch, then the box file. The
// report branch gets the raw typed text, so saveText can swap a ".box" ending for ".txt". Only box
// files get ".box" added.
void BoxFileWindow::run() {
    Messages& messages = services_.messages();
    const QString typed = ui_->txtfilnamn->text();
    if (typed.isEmpty()) {
        messages.warn(this, QStringLiteral("Du har inte valt något filnamn!"));
        return;
    }
    const QString folder = panel_->folder();
    if (mode_ == Mode::Save && ui_->chktext->isChecked()) {
        if (saveText(folder, typed)) {
            succeed();
        }
        return;
    }
    const QString name =
        typed.right(4).toLower() == QStringLiteral(".box") ? typed : typed + QStringLiteral(".box");
    const QString path = joinPath(folder, name);
    DesignFiles* files = designFiles();
    if (!files) {
        return;
    }
    // Opening asks no overwrite question. The window closes only when the design files report
    // success, so a failed read leaves it open for another choice.
    if (mode_ == Mode::Open) {
        if (files->openBoxFile(path)) {
            succeed();
        }
        return;
    }
    // Declining the overwrite keeps the window open with the name still in the field.
    if (QFileInfo::exists(path) &&
        !messages.ask(this, QStringLiteral("Filen finns redan. Vill du ersätta den?"),
                      QStringLiteral("Felmeddelande"), MessageIcon::Question)) {
        return;
    }
    if (files->saveBoxFile(path)) {
        succeed();
    }
}

// Returns true when the window may close: after the report is written, and also when the user
// declines to replace an existing file. Returns false, after a warning, to keep the window open.
bool BoxFileWindow::saveText(const QString& folder, const QString& typed) {
    Messages& messages = services_.messages();
    // A report is a ".txt" file: a box file's name picked from the list
    // gives its report beside it ("Min låda.box" gives "Min låda.txt").
    QString name = typed;
    if (name.endsWith(QStringLiteral(".box"), Qt::CaseInsensitive)) {
        name.chop(4);
    }
    if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".txt");
    }
    const QString path = joinPath(folder, name);
    // Nor is a report ever written over a design's file, whatever its name.
    if (readsAsDesignFile(QDir::toNativeSeparators(path).toStdString())) {
        messages.warn(this, name + QStringLiteral(" är en låd- eller elementfil. Rapporten skrivs "
                                                  "inte över den."));
        return false;
    }
    if (QFileInfo::exists(path) &&
        !messages.ask(this, QStringLiteral("Filen finns redan. Vill du ersätta den?"),
                      QStringLiteral("Felmeddelande"), MessageIcon::Question)) {
        return true;  // the window closes without writing
    }
    DesignFiles* files = designFiles();
    // The report is still written when no design files exist; its summary is then empty.
    const QString summary = files ? files->summaryText() : QString();
    const SaveResult saved =
        exportDesignText(path.toStdString(), services_.design(), summary.toStdString(), today());
    // A refusal is shown as its own text; an I/O error gets the generic heading with its bracketed
    // code.
    if (saved.refusal) {
        messages.warn(this, QString::fromStdString(*saved.refusal), programTitle());
        return false;
    }
    if (saved.error) {
        messages.warn(this,
                      QStringLiteral("Ett fel uppstod.\r\n") +
                          QString::fromStdString(saved.error->bracketed()),
                      programTitle());
        return false;
    }
    return true;
}

void BoxFileWindow::succeed() {
    const QString folder = panel_->folder();
    const WindowId other = mode_ == Mode::Save ? WindowId::BoxFileOpen : WindowId::BoxFileSave;
    // Clearing the twin's flag stops an earlier cancel in that window from sending it back to the
    // start folder the next time it is shown.
    if (auto* twin = qobject_cast<BoxFileWindow*>(services_.keptWindow(other))) {
        twin->panel_->setFolder(folder);
        twin->restartInStartFolder_ = false;
    }
    accept();
}

}  // namespace kavelo
