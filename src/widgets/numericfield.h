#pragma once
// The numeric input field behaviour every window shares: the whole text is
// selected on entry, Enter moves on (putting in a default text first), the
// value is checked when the field is left (a lone "?" shows the field's help,
// " är inget tal!", " är ett orimligt värde!", reset and refocus), the
// accepted number is stored, the window's extra effects run, and the arrow
// keys step the value where the window allows it.
//
// A window declares its fields as a table of FieldSpec rows, one per field,
// with the columns of its field table: Stored in, Enter, Check, Reset, Extra,
// plus the help text and the step rule. Designated initializers keep the
// columns named and in that order; leave out what a row does not have.
//
//     // In the box window, after setupUi:
//     fields_.setRecalculation(&design_.calcDirect, [this] { recalculate(); });
//     fields_.add({
//         .field = ui_->boxvoltext,
//         .stored = storedIn(design_.boxVolume),
//         .enter = {.choose = [this] { return isClosed() ? nullptr : ui_->boxrestext; },
//                   .action = [this] { if (isClosed()) storeAtOnce(); }},
//         .check = openRange(2001, 0.1),
//         .reset = resetToStored(),
//         .recalc = kRecalcOnLeave | kRecalcOnEnter | kRecalcOnStep,
//         .help = {QStringLiteral("Lådvolym"), kBoxVolumeHelp},
//         .step = tenthStep({.at = 2000}, {.at = 0}),
//     });
//     fields_.add({
//         .field = ui_->txtFf,
//         .stored = storedIn(design_.frontTuning),
//         .enter = {.choose = [this] {
//             return ui_->txtFr->isEnabled() ? ui_->txtFr : ui_->txtVr; }},
//         // L is the text of txtFr read as a number and rounded to a whole number.
//         .check = openRange(200, Limit::fieldText(ui_->txtFr)),
//         .reset = resetToStored(),
//         .recalc = kRecalcOnLeave | kRecalcOnEnter | kRecalcOnStep,
//         .step = tenthStep({.at = 200}, {.at = Limit::of(design_.rearTuning),
//                                         .becomes = Limit::of(design_.rearTuning, 1)}),
//     });
//
// Leaving a field: the check runs when the focus moves to another control of
// the same window (Tab, Shift+Tab, Enter, a click, an access key, setFocus).
// It does not run when the window merely loses activation (a message box, a
// menu, another program) or is hidden. After a keyboard or programmatic
// focus change the check has run when the call returns; after a mouse click
// it runs from the event loop, once the click has been delivered (so that a
// message box does not swallow the button's release). Window tests that
// leave a field with a click therefore let events run before they look.
//
// While one field's check runs (its message box open, the focus being put
// back), focus changes that the check itself causes are not the user leaving
// another field: they start no second check, so two bad fields never chase
// the focus between them.

#include <QObject>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/designstate.h"
#include "core/fieldlimits.h"

class QLineEdit;
class QWidget;

namespace kavelo {

class Messages;

/// A limit of a range check or of arrow stepping: none, a fixed number, or a
/// value read at the moment it is needed (another field's text, a design
/// value). A limit that cannot be read (another field holding no number)
/// does not apply.
class Limit {
public:
    Limit() = default;
    Limit(double value) : read_([value] { return std::optional<double>(value); }) {}  // NOLINT
    /// A value computed when needed.
    static Limit of(std::function<std::optional<double>()> read);
    /// A stored value, read when needed, plus an offset ("rearTuning + 1").
    static Limit of(const float& value, double offset = 0);
    /// The text of another field read as a number and rounded to a whole
    /// number (half away from zero).
    static Limit fieldText(const QLineEdit* field);

    std::optional<double> value() const;
    bool isSet() const { return static_cast<bool>(read_); }

private:
    std::function<std::optional<double>()> read_;
};

/// Rounds half away from zero into a whole-number type, held to its range.
template <typename T>
T roundedWhole(double v) {
    static_assert(std::is_integral_v<T>);
    if (std::isnan(v)) {
        return 0;
    }
    const double r = std::round(v);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(r);
}

/// Where an accepted number goes: a getter and a setter, or nothing (the
/// window reads the text when it computes).
struct Stored {
    std::function<double()> get = {};
    std::function<void(double)> set = {};
    bool isSet() const { return static_cast<bool>(get) && static_cast<bool>(set); }
};

/// Stores into a variable (float, double or a whole number; whole numbers are
/// rounded half away from zero and held to their type's range).
template <typename T>
Stored storedIn(T& variable) {
    static_assert(std::is_arithmetic_v<T>);
    return Stored{[&variable] { return static_cast<double>(variable); },
                  [&variable](double v) {
                      if constexpr (std::is_floating_point_v<T>) {
                          variable = static_cast<T>(v);
                      } else {
                          variable = roundedWhole<T>(v);
                      }
                  }};
}

/// What Enter does.
struct EnterRule {
    /// The control that receives the focus; nullptr: the focus stays.
    QWidget* to = nullptr;
    /// Chooses the target when it depends on the window's state (overrides `to`).
    std::function<QWidget*()> choose = {};
    /// Put into the field first when its text is empty or exactly "0".
    QString defaultText = {};
    /// Runs after the focus has moved (and the field was checked).
    std::function<void()> action = {};
};

/// The leaving check: U, L and the form. With RangeForm::None every text is
/// accepted (a text field, or a field whose Extra does its own reading).
///
/// The number a field already holds is never refused: it came from a step
/// held to its bound, from a file or from an earlier limit, and refusing it
/// would put the same number back and refuse it again, so the window could
/// not be closed.
struct Check {
    RangeForm form = RangeForm::None;
    Limit upper = {};
    Limit lower = {};
    /// A further test for a value tied to another value (the order of two
    /// tunings): a number it refuses is unreasonable like one out of range.
    std::function<bool(double)> accepts = {};
};
/// Open form: v is unreasonable when v ≥ U, or v > 0 and v ≤ L.
inline Check openRange(Limit upper, Limit lower, std::function<bool(double)> accepts = {}) {
    return {RangeForm::Open, std::move(upper), std::move(lower), std::move(accepts)};
}
/// Closed form: v is unreasonable when v ≥ U or v ≤ L.
inline Check closedRange(Limit upper, Limit lower) {
    return {RangeForm::Closed, std::move(upper), std::move(lower), {}};
}
/// The check of a field whose limits are fixed, from its row of limits.
inline Check rangeCheck(const FieldLimits& limits) {
    return {limits.form, limits.upper, limits.lower, {}};
}
/// Whether a number passes the range test of a check (limits read now), as
/// the leaving check decides it for a newly typed number.
bool passesRange(double v, const Check& check);

/// What the text becomes after a rejected entry.
struct Reset {
    /// A fixed text; when empty, the stored value as plain number text.
    QString text = {};
};
inline Reset resetToStored() {
    return {};
}
inline Reset resetTo(QString text) {
    return {std::move(text)};
}

/// The help a lone "?" shows: a message box without icon.
struct Help {
    QString title = {};
    QString text = {};
};

/// Recalculations a field asks for when calcDirect is on.
enum RecalcOn : unsigned {
    kRecalcNever = 0,
    kRecalcOnLeave = 1,  // after the leaving check (after Extra)
    kRecalcOnEnter = 2,  // after Enter has moved the focus
    kRecalcOnStep = 4,   // after an arrow step
};

/// One bound of arrow stepping: when the stepped value passes `at`, the text
/// becomes `becomes` (or `at` itself when `becomes` is not set).
struct StepBound {
    Limit at = {};
    Limit becomes = {};
};

/// A step stores only what the field's check accepts, so the keys cannot
/// carry a value past the field's limits; the one exception is the bound a
/// Tenth step was held to, which the design takes even where it lies on the
/// check's border (a high tuning held to 200 Hz), unless the check's
/// `accepts` refuses it.
enum class StepKind {
    None,
    /// Up s + s/10, Down s − s/10 from the stored value s, held to the bounds,
    /// stored, and written back with "#.##".
    Tenth,
    /// The text ± 1, except that Up does nothing at exactly `stopUp` and Down
    /// nothing at exactly `stopDown`; written as plain text and stored.
    ByOne,
};

/// The arrow-key rule of a field.
struct StepRule {
    StepKind kind = StepKind::None;
    StepBound upper = {};  // Tenth: "above ... the text becomes"
    StepBound lower = {};  // Tenth: "below ... the text becomes"
    double stopUp = 0;
    double stopDown = 0;
};
inline StepRule tenthStep(StepBound upper, StepBound lower) {
    return {StepKind::Tenth, std::move(upper), std::move(lower), 0, 0};
}
inline StepRule byOneStep(double stopUp, double stopDown) {
    return {StepKind::ByOne, {}, {}, stopUp, stopDown};
}

/// One row of a window's field table.
struct FieldSpec {
    QLineEdit* field = nullptr;
    Stored stored = {};
    EnterRule enter = {};
    Check check = {};
    Reset reset = {};
    /// Further effects after the value was stored (dependent fields, labels).
    std::function<void()> extra = {};
    /// Recalculations through calcDirect (see RecalcOn).
    unsigned recalc = kRecalcNever;
    Help help = {};
    StepRule step = {};
    /// For text fields: receives the text as it stands after the check.
    std::function<void(const QString&)> storeText = {};
};

/// The numeric fields of one window. Create it with the window (as a member
/// or a child), then add the field table; it installs itself on each field.
class NumericFields final : public QObject {
    Q_OBJECT
public:
    NumericFields(QWidget* window, Messages& messages);
    ~NumericFields() override;

    /// The design's calcDirect flag and the window's recalculation; fields
    /// with a RecalcOn flag recalculate only while the flag is set.
    void setRecalculation(const Flag* calcDirect, std::function<void()> recalculate);

    void add(FieldSpec spec);
    void add(std::vector<FieldSpec> specs);

    /// The row of a field, or nullptr.
    const FieldSpec* spec(const QLineEdit* field) const;

    /// Writes the stored value into the field as plain number text.
    void showStored(QLineEdit* field) const;

    /// Runs the leaving check now, as if the focus had left the field (for a
    /// window that must settle a field before it computes). True when the
    /// text was accepted as typed.
    bool leave(QLineEdit* field);

    /// Presses Up (true) or Down on a field with a step rule.
    void step(QLineEdit* field, bool up);

    // What every window with fields and buttons needs around its fields.

    /// Runs a user's action (a button, a link, an option) once the field the
    /// click left has been checked: that check runs from the event loop, and
    /// a refused text must be settled before the action sees the design. A
    /// check's message box runs its own event loop; the action waits until
    /// the message is closed.
    void afterPendingChecks(std::function<void()> action);
    /// Runs the leaving check of the window's focused field (or of the field
    /// a click has just left), if it is one of these and enabled; false when
    /// it refused its text, and within an action of afterPendingChecks whose
    /// click made a field refuse its text: that click closes and leaves
    /// nothing.
    bool settleFocusedField();
    /// Closes the window (a QDialog) with a result, as OK, Escape and the
    /// close box do: the field being typed in is settled first, and a refused
    /// text keeps the window open with the message shown and the stored value
    /// back in the field (false). `beforeClosing` runs once the text is taken.
    bool closeWindow(int result, const std::function<void()>& beforeClosing = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row;
    Row* rowOf(const QObject* field) const;
    void enter(Row& row);
    bool check(Row& row);
    void recalcIf(const Row& row, unsigned when);
    /// Selects the whole text of the field of these that has the focus,
    /// unless it is `left` (the field a check was run for).
    void selectEnteredField(const QLineEdit* left);

    void runAfterChecks(std::function<void()> action);

    QWidget* window_;
    Messages& messages_;
    const Flag* calcDirect_ = nullptr;
    std::function<void()> recalculate_;
    std::vector<std::unique_ptr<Row>> rows_;
    unsigned refusals_ = 0;      // texts refused so far
    bool clickRefused_ = false;  // within an action whose click made a field refuse
};

/// The plain number text of a value as a field shows it (up to 7 significant
/// digits, the user's decimal separator).
QString plainNumberText(double value);

}  // namespace kavelo
