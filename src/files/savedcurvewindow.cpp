/*
 * Fills the saved-curve dialog, which shows a saved column and a current column. Each column is a
 * stacked panel with a page for closed-style boxes and a page for bandpass boxes. refresh takes
 * both parameter columns from the design; showColumn picks the page, walks the row table of that
 * page, and shows and fills, or hides, each row's caption, value and unit labels by whether the
 * column holds a row with that id. The constructor connects to the design host's recalculated
 * signal, so the labels follow every recalculation while the window exists.
 */
#include "files/savedcurvewindow.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <span>

#include "files/curveparameters.h"
#include "ui_savedcurvewindow.h"
#include "widgets/designhost.h"
#include "widgets/services.h"
#include "widgets/uitext.h"
#include "widgets/windowsetup.h"

namespace kavelo {

namespace {

/// A row's value label in the saved and the current column; its caption and
/// unit are named "cap_" and "unit_" + the value's name.
struct RowControls {
    ParameterRowId id;
    const char* saved;
    const char* current;
};

// The rows of the closed-box page, used for every panel that is not Bandpass. Order does not
// matter, since rows are looked up by id.
constexpr RowControls kClosedRows[] = {
    {ParameterRowId::Element, "lblnamn", "namn2"},
    {ParameterRowId::Principle, "txtprincip", "princip2"},
    {ParameterRowId::Count, "txtantal", "antal2"},
    {ParameterRowId::Isobaric, "txtisobarik", "isobarik2"},
    {ParameterRowId::BoxVolume, "txtlådvolym", "volym2"},
    {ParameterRowId::Tuning, "txtavstämning", "avstämning2"},
    {ParameterRowId::Vas, "txtvas", "vas2"},
    {ParameterRowId::Fs, "txtfs", "fs2"},
    {ParameterRowId::Q, "txtqts", "q2"},
};

// The bandpass page has rear and front volumes and low and high tunings in place of one box volume
// and one tuning.
constexpr RowControls kBandpassRows[] = {
    {ParameterRowId::Element, "txtnamn_bp", "namn_bp"},
    {ParameterRowId::Principle, "txtprincip_bp", "princip_bp"},
    {ParameterRowId::Count, "txtantal_bp", "antal_bp"},
    {ParameterRowId::Isobaric, "txtisobarik_bp", "isobarik_bp"},
    {ParameterRowId::RearVolume, "txtvr_bp", "vr_bp"},
    {ParameterRowId::FrontVolume, "txtvf_bp", "vf_bp"},
    {ParameterRowId::LowTuning, "txtfr_bp", "fr_bp"},
    {ParameterRowId::HighTuning, "txtff_bp", "ff_bp"},
    {ParameterRowId::Vas, "txtvas_bp", "vas_bp"},
    {ParameterRowId::Fs, "txtfs_bp", "fs_bp"},
    {ParameterRowId::Q, "txtqts_bp", "qts_bp"},
};

}  // namespace

SavedCurveWindow::SavedCurveWindow(Services& services, QWidget* parent)
    : QDialog(parent), services_(services), ui_(std::make_unique<Ui::SavedCurveWindow>()) {
    ui_->setupUi(this);
    connect(ui_->Command2, &QPushButton::clicked, this, &QDialog::accept);
    // The window is the connection's context object, so the connection ends when the window is
    // destroyed.
    connect(&services_.designHost(), &DesignHost::recalculated, this, [this] { refresh(); });
    refresh();
    setupToolWindow(*this);
}

SavedCurveWindow::~SavedCurveWindow() = default;

void SavedCurveWindow::refresh() {
    const Design& design = services_.design();
    // The saved column is filled first and then the current one; each call touches only its own
    // panel and labels.
    showColumn(savedParameterColumn(design), true);
    showColumn(currentParameterColumn(design), false);
}

void SavedCurveWindow::showColumn(const ParameterColumn& column, bool saved) {
    const bool bandpass = column.panel == PrintBoxBlock::Bandpass;
    (saved ? ui_->savedPanels : ui_->currentPanels)->setCurrentIndex(bandpass ? 1 : 0);
    const std::span<const RowControls> rows =
        bandpass ? std::span<const RowControls>(kBandpassRows) : kClosedRows;
    for (const RowControls& controls : rows) {
        const QString name = QString::fromUtf8(saved ? controls.saved : controls.current);
        // Labels are found by object name at run time. Every name in the two tables must exist in
        // the form, together with its "cap_" and "unit_" twins.
        auto* caption = findChild<QLabel*>(QStringLiteral("cap_") + name);
        auto* value = findChild<QLabel*>(name);
        auto* unit = findChild<QLabel*>(QStringLiteral("unit_") + name);
        // A linear search by id. When the column lacks the id, the row's three labels are hidden;
        // when it holds the id twice, the first match is shown.
        const auto row = std::find_if(column.rows.begin(), column.rows.end(),
                                      [&](const ParameterRow& r) { return r.id == controls.id; });
        const bool shown = row != column.rows.end();
        caption->setVisible(shown);
        value->setVisible(shown);
        // The unit label is also hidden when the row has an empty unit, so no blank space follows
        // a value that has no unit.
        unit->setVisible(shown && !row->unit.empty());
        // Texts are set only for shown rows; hidden labels keep whatever text they had.
        if (shown) {
            caption->setText(qs(row->label));
            value->setText(qs(row->value));
            unit->setText(qs(row->unit));
        }
    }
}

}  // namespace kavelo
