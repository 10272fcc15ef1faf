/*
 * Builds the room resonance dialog and fills it from its three measure fields when asked. The
 * constructor registers height, width and depth with one shared range check and an Enter cycle
 * from height to width to depth and back. It writes the ranking text once, sizes the ranking box,
 * the mode list and the picture from font metrics, and draws the picture with no frequencies. The
 * show button reaches showFrequencies only through fields_->afterPendingChecks. showFrequencies
 * then refills the list and the proportions label, and redraws into picture_, the display list the
 * picture widget points at.
 */
#include "calculators/roomwindow.h"
#include "calculators/fieldnumber.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

#include "calculators/modepicture.h"
#include "calculators/roommodes.h"
#include "core/numbertext.h"
#include "ui_roomwindow.h"
#include "widgets/messages.h"
#include "widgets/numericfield.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {}  // namespace

RoomWindow::RoomWindow(Services& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::RoomWindow>()),
      messages_(services.messages()),
      services_(services) {
    ui_->setupUi(this);

    fields_ = new NumericFields(this, messages_);
    // kRoomMeasureLimitsM lets 0 and below through, so a 0 still reaches showFrequencies, where
    // roomModeFrequencies fails on it and the warning is shown.
    const Check dimension = rangeCheck(kRoomMeasureLimitsM);
    fields_->add({
        {.field = ui_->txthöjd,
         .enter = {.to = ui_->txtbredd},
         .check = dimension,
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->txtbredd,
         .enter = {.to = ui_->txtdjup},
         .check = dimension,
         .reset = resetTo(QStringLiteral("0"))},
        {.field = ui_->txtdjup,
         .enter = {.to = ui_->txthöjd},
         .check = dimension,
         .reset = resetTo(QStringLiteral("0"))},
    });

    // The ranking's columns line up in a fixed-pitch font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui_->txt->setFont(fixed);
    // ratioRankingText ends its lines with CR LF; each becomes a single LF before the text goes
    // into the plain-text box.
    ui_->txt->setPlainText(
        qs(ratioRankingText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QFontMetrics fixedMetrics(fixed);
    // The box is as wide as the sample line "10:   1.2      1.4" in the fixed font, plus the
    // scroll bar, both frame edges, two average characters and 8 pixels.
    ui_->txt->setFixedWidth(fixedMetrics.horizontalAdvance(QStringLiteral("10:   1.2      1.4")) +
                            ui_->txt->verticalScrollBar()->sizeHint().width() +
                            2 * ui_->txt->frameWidth() + 2 * fixedMetrics.averageCharWidth() + 8);

    const QFontMetrics metrics = fontMetrics();
    // "00000,0" is five whole digits and a decimal; modeFrequencyText pads to at least three whole
    // digits, so shorter frequencies fit too.
    ui_->List1->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00000,0")) +
                              ui_->List1->verticalScrollBar()->sizeHint().width() +
                              2 * ui_->List1->frameWidth() + 12);
    // The picture's labels about as large as the window's text.
    const int pictureWidth = 30 * metrics.height();
    // The height comes from the widget's heightForWidth, so the picture keeps its proportions at
    // any font size.
    ui_->modePicture->setFixedSize(pictureWidth, ui_->modePicture->heightForWidth(pictureWidth));
    // The empty axis is drawn at once, before any frequencies exist; the widget keeps a pointer to
    // picture_, which lives as long as the window.
    drawRoomModes(picture_, std::nullopt);
    ui_->modePicture->setDisplayList(&picture_);

    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { fields_->afterPendingChecks([this] { showFrequencies(); }); });
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { services_.showHelp(this, HelpTopic::RoomResonances); });
    connect(ui_->Command3, &QPushButton::clicked, this, &QDialog::accept);

    setupToolWindow(*this);
}

RoomWindow::~RoomWindow() = default;

void RoomWindow::showFrequencies() {
    const std::optional<float> h = singleFromField(ui_->txthöjd);
    const std::optional<float> w = singleFromField(ui_->txtbredd);
    const std::optional<float> d = singleFromField(ui_->txtdjup);
    const auto frequencies =
        (h && w && d) ? std::optional(roomModeFrequencies(*h, *w, *d)) : std::nullopt;
    const auto proportions =
        (h && w && d) ? std::optional(roomProportions(*h, *w, *d)) : std::nullopt;
    // A missing number and a failed calculation give the same warning, and the list, the label and
    // the picture keep what they showed.
    if (!frequencies || !frequencies->ok() || !proportions || !proportions->ok()) {
        messages_.warn(this, QStringLiteral("Ett eller flera mått saknas eller är fel."));
        return;
    }

    // Clearing first makes the 14 new lines replace the old ones; they are added in kRoomModes
    // order, not sorted.
    ui_->List1->clear();
    for (double f : frequencies->value()) {
        ui_->List1->addItem(qs(modeFrequencyText(f)));
    }
    ui_->lblvärdeab->setText(withLineBreaks(roomProportionsText(proportions->value())));
    drawRoomModes(picture_, frequencies->value());
    // The widget only holds a pointer to picture_, so it needs update() to repaint after the
    // redraw.
    ui_->modePicture->update();
}

}  // namespace kavelo
