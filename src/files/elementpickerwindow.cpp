/*
 * The picker's list mirrors the .elm files the FolderPanel shows. Selecting a name reads that file
 * and previews it, storing the record in preview_. Loading checks preview_ for Fs, Vas and Qts,
 * reads the file again, applies it to the design through DesignFiles when the host has one or
 * directly otherwise, and accepts the dialog. "&OK" is enabled only after a preview whose read
 * succeeded, and is disabled again whenever the list is refilled.
 */
#include "files/elementpickerwindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>

#include "core/elementfigures.h"
#include "core/numbertext.h"
#include "files/elementcheckline.h"
#include "ui_elementpickerwindow.h"
#include "widgets/designhost.h"
#include "widgets/folderpanel.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

// Formats an Error as its number and description for the message boxes below.
QString failureText(const Error& error) {
    return QStringLiteral("Felkod: %1 - %2").arg(error.number).arg(qs(error.description));
}

}  // namespace

ElementPickerWindow::ElementPickerWindow(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ElementPickerWindow>()), services_(services) {
    ui_->setupUi(this);
    setUpElementCheckLine(*ui_->lblkontroll);
    // The preview's room is kept while it is hidden: the window keeps its size.
    QSizePolicy policy = ui_->forhandsvisning->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui_->forhandsvisning->setSizePolicy(policy);
    ui_->fillista->setUniformItemSizes(true);
    // The panel lists only "*.elm" files and starts in the folder startFolder gives.
    panel_ = new FolderPanel(ui_->enhet, ui_->katalog, ui_->fil, services_.messages(),
                             QStringLiteral("*.elm"), startFolder(services_));
    panel_->showFolderIn(ui_->lblsökväg);
    // The list is filled here, again after each folder change and again on each show.
    fillList();
    connect(panel_, &FolderPanel::folderChanged, this, [this] { fillList(); });
    // Every newly selected name previews, so the arrow keys preview as they
    // move. The list's focus makes its first row current without selecting
    // it: that is no choice yet.
    connect(ui_->fillista, &QListWidget::itemSelectionChanged, this, [this] {
        const QString name = selectedName();
        if (!name.isEmpty()) {
            preview(name);
        }
    });
    // Double-click and "&OK" share loadSelected, so both need a selected row.
    connect(ui_->fillista, &QListWidget::itemDoubleClicked, this, [this] { loadSelected(); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { loadSelected(); });
    connect(ui_->Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Command3, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::Elements); });
    setupToolWindow(*this);
}

ElementPickerWindow::~ElementPickerWindow() = default;

// The panel rereads the folder before the list is refilled, so files added while the window was
// hidden appear.
void ElementPickerWindow::showEvent(QShowEvent* event) {
    panel_->refresh();
    fillList();
    QDialog::showEvent(event);
}

void ElementPickerWindow::fillList() {
    // Signals are blocked so that clearing the list does not emit itemSelectionChanged and preview
    // a row that is gone.
    QSignalBlocker block(ui_->fillista);
    ui_->fillista->clear();
    ui_->fillista->addItems(panel_->fileNames());
    // After a refill nothing is selected, so the button is off and the preview hidden until a name
    // is chosen.
    ui_->Command1->setEnabled(false);
    ui_->forhandsvisning->hide();
}

QString ElementPickerWindow::selectedName() const {
    const QListWidgetItem* item = ui_->fillista->currentItem();
    // A current row that is not selected gives an empty name, which both callers treat as no
    // choice.
    return item && item->isSelected() ? item->text() : QString();
}

void ElementPickerWindow::preview(const QString& name) {
    // Enabled before the read; each failing branch below disables it again.
    ui_->Command1->setEnabled(true);
    const auto read = readElementFile(panel_->pathOf(name).toStdString());
    // A file that is not an element file is skipped without a message; other read failures show
    // their error code.
    if (read.status == ReadStatus::WrongMarker) {
        ui_->forhandsvisning->hide();
        ui_->Command1->setEnabled(false);
        return;
    }
    if (!read.ok()) {
        ui_->forhandsvisning->hide();
        ui_->Command1->setEnabled(false);
        services_.messages().inform(
            this, QStringLiteral("Ett fel uppstod.\n\n") + failureText(read.error),
            QStringLiteral("Fel..."), MessageIcon::None);
        return;
    }
    // preview_ holds the last record read successfully; loadSelected checks its Fs, Vas and Qts.
    preview_ = read.value;
    const ElementRecord& e = preview_;
    ui_->namn->setText(qs(e.model));
    const std::pair<QLabel*, float> values[] = {
        {ui_->sd, e.sd},   {ui_->fs, e.fs},   {ui_->vas, e.vas}, {ui_->qts, e.qts},
        {ui_->qms, e.qms}, {ui_->qes, e.qes}, {ui_->re, e.re}};
    for (const auto& [label, value] : values) {
        label->setText(plainNumberText(value));
    }
    const bool use = isSet(e.useQmsQes);
    ui_->lbloviktiga->setText(use ? QStringLiteral("Använder Qms & Qes")
                                  : QStringLiteral("Använder inte Qms & Qes"));
    // Qms and Qes are drawn green when they are not used and black when they are.
    const QString colour =
        use ? QStringLiteral("color: rgb(0, 0, 0);") : QStringLiteral("color: rgb(0, 128, 0);");
    ui_->qms->setStyleSheet(colour);
    ui_->qes->setStyleSheet(colour);
    showElementCheckLine(*ui_->lblkontroll, e.qts, e.qms, e.qes);
    ui_->forhandsvisning->show();
}

void ElementPickerWindow::loadSelected() {
    Messages& messages = services_.messages();
    const QString name = selectedName();
    if (name.isEmpty()) {
        messages.warn(this, QStringLiteral("Du har inte valt något element i listan."),
                      QStringLiteral("Fel"));
        return;
    }
    // A value of 0 means "not given", so an element without Fs, Vas or Qts is refused before the
    // file is read again.
    if (preview_.fs == 0 || preview_.vas == 0 || preview_.qts == 0) {
        messages.warn(this, QStringLiteral("För få parametrar. Kan inte ladda in denna fil!"));
        return;
    }
    const QString path = panel_->pathOf(name);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The file is read anew, so what is loaded is the file's present content rather than preview_.
    const auto read = readElementFile(path.toStdString());
    QGuiApplication::restoreOverrideCursor();
    if (read.status == ReadStatus::WrongMarker) {
        messages.warn(this, QStringLiteral("Kan inte läsa denna fil!"));
        return;
    }
    if (!read.ok()) {
        messages.warn(this, QStringLiteral("Ett fel uppstod vid inladdning av "
                                           "elementparametrar.\n\n") +
                                failureText(read.error));
        return;
    }
    services_.keptWindow(WindowId::Main);
    DesignHost& host = services_.designHost();
    DesignFiles* files = host.designFiles();
    // With DesignFiles present the load goes through it; otherwise the record is applied to the
    // design directly.
    if (files) {
        files->loadElement(read.value);
    } else {
        applyElementToDesign(services_.design(), read.value);
    }
    // applyElementToDesign leaves the file path to its caller, so it is recorded here in both
    // cases.
    services_.design().elemFilePath = path.toStdString();
    host.announceElementLoaded(qs(read.value.model), QStringLiteral("Element-data - ") + name);
    // When baseQ yields a value, it replaces the text of the preview's Qts label.
    if (const auto q =
            baseQ(isSet(read.value.useQmsQes), read.value.qms, read.value.qes, read.value.qts)) {
        ui_->qts->setText(plainNumberText(q.value()));
    }
    if (files) {
        // The recent-files list is updated only when DesignFiles is present.
        files->addRecentElement(path);
    }
    accept();
}

}  // namespace kavelo
