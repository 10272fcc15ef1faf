#include "widgets/numericfield.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/numbertext.h"
#include "widgets/messages.h"
#include "widgets/uitext.h"

namespace kavelo {

namespace {

// Checks in progress, in the whole program: focus changes made while a check
// runs (a message box taking and returning the focus, the focus put back into
// the rejected field) are the check's own doing, not the user leaving a field.
// There is one user-interface thread, so a plain counter does.
int g_checksRunning = 0;

class CheckScope {
public:
    CheckScope() { ++g_checksRunning; }
    ~CheckScope() { --g_checksRunning; }
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;
};

std::optional<double> readNumber(const QString& text) {
    return parseNumber(text.toStdString());
}

// Focus changes that leave a field: moving to another control of the window.
// Losing the window's activation (a message box, another program), opening a
// popup or the menu bar does not.
bool leavesField(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::NoFocusReason:
            return false;
        default:
            return true;
    }
}

bool unreasonable(double v, const Check& check) {
    if (check.accepts && !check.accepts(v)) {
        return true;
    }
    return !withinLimits(v, check.form, check.upper.value(), check.lower.value());
}

// The field's stored value, compared as the single it is kept in.
bool holdsAlready(const FieldSpec& spec, double v) {
    return spec.stored.get && static_cast<float>(v) == static_cast<float>(spec.stored.get());
}

}  // namespace

bool passesRange(double v, const Check& check) {
    return check.form == RangeForm::None || !unreasonable(v, check);
}

// --- Limit ---

Limit Limit::of(std::function<std::optional<double>()> read) {
    Limit limit;
    limit.read_ = std::move(read);
    return limit;
}

Limit Limit::of(const float& value, double offset) {
    return of([&value, offset] { return std::optional<double>(value + offset); });
}

Limit Limit::fieldText(const QLineEdit* field) {
    const QPointer<const QLineEdit> guarded(field);
    return of([guarded]() -> std::optional<double> {
        if (!guarded) {
            return std::nullopt;
        }
        const std::optional<double> v = readNumber(guarded->text());
        if (!v) {
            return std::nullopt;
        }
        return std::round(*v);
    });
}

std::optional<double> Limit::value() const {
    if (!read_) {
        return std::nullopt;
    }
    return read_();
}

QString plainNumberText(double value) {
    return QString::fromStdString(plainText(static_cast<float>(value)));
}

// --- NumericFields ---

struct NumericFields::Row {
    FieldSpec spec;
    QPointer<QLineEdit> field;
    // Set by the focus-out event when the user leaves the field; the check
    // then runs once Qt has finished moving the focus.
    bool leaving = false;
    Qt::FocusReason leaveReason = Qt::OtherFocusReason;
    // Set while the check of a click that left the field waits in the event
    // loop; whoever runs it first clears it.
    bool checkPending = false;
};

NumericFields::NumericFields(QWidget* window, Messages& messages)
    : QObject(window), window_(window), messages_(messages) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        Row* row = rowOf(old);
        if (!row || !row->leaving) {
            return;
        }
        row->leaving = false;
        if (row->leaveReason != Qt::MouseFocusReason) {
            check(*row);
            selectEnteredField(row->field);
            return;
        }
        // A click: let the press and release reach the control first, so a
        // message box cannot leave a button pressed down.
        row->checkPending = true;
        QTimer::singleShot(0, this, [this, field = row->field] {
            Row* r = field ? rowOf(field) : nullptr;
            if (r && r->checkPending) {
                r->checkPending = false;
                check(*r);
                selectEnteredField(field);
            }
        });
    });
}

NumericFields::~NumericFields() = default;

void NumericFields::setRecalculation(const Flag* calcDirect, std::function<void()> recalculate) {
    calcDirect_ = calcDirect;
    recalculate_ = std::move(recalculate);
}

void NumericFields::add(FieldSpec spec) {
    Q_ASSERT(spec.field);
    auto row = std::make_unique<Row>();
    row->field = spec.field;
    row->spec = std::move(spec);
    row->field->installEventFilter(this);
    rows_.push_back(std::move(row));
}

void NumericFields::add(std::vector<FieldSpec> specs) {
    for (FieldSpec& s : specs) {
        add(std::move(s));
    }
}

NumericFields::Row* NumericFields::rowOf(const QObject* field) const {
    if (!field) {
        return nullptr;
    }
    for (const auto& row : rows_) {
        if (row->field == field) {
            return row.get();
        }
    }
    return nullptr;
}

const FieldSpec* NumericFields::spec(const QLineEdit* field) const {
    const Row* row = rowOf(field);
    return row ? &row->spec : nullptr;
}

void NumericFields::showStored(QLineEdit* field) const {
    const Row* row = rowOf(field);
    if (row && row->spec.stored.get) {
        field->setText(plainNumberText(row->spec.stored.get()));
    }
}

bool NumericFields::leave(QLineEdit* field) {
    Row* row = rowOf(field);
    return row ? check(*row) : true;
}

void NumericFields::afterPendingChecks(std::function<void()> action) {
    const unsigned refusalsBefore = refusals_;
    runAfterChecks([this, refusalsBefore, action = std::move(action)] {
        const bool outer = clickRefused_;
        clickRefused_ = refusals_ != refusalsBefore;
        action();
        clickRefused_ = outer;
    });
}

void NumericFields::runAfterChecks(std::function<void()> action) {
    // While a check's message box is open its event loop runs this; look
    // again a little later rather than acting under the message.
    constexpr int kLookAgainMs = 50;
    QTimer::singleShot(g_checksRunning > 0 ? kLookAgainMs : 0, window_,
                       [this, action = std::move(action)]() mutable {
                           if (g_checksRunning > 0) {
                               runAfterChecks(std::move(action));
                           } else {
                               action();
                           }
                       });
}

bool NumericFields::settleFocusedField() {
    if (clickRefused_) {
        return false;
    }
    for (const auto& row : rows_) {
        if (row->checkPending && row->field && row->field->isEnabled()) {
            row->checkPending = false;
            if (!check(*row)) {
                return false;
            }
        }
    }
    auto* field = qobject_cast<QLineEdit*>(window_->focusWidget());
    if (!field || !field->isEnabled()) {
        return true;
    }
    return leave(field);
}

bool NumericFields::closeWindow(int result, const std::function<void()>& beforeClosing) {
    if (!settleFocusedField()) {
        return false;
    }
    if (beforeClosing) {
        beforeClosing();
    }
    if (auto* dialog = qobject_cast<QDialog*>(window_)) {
        dialog->done(result);
    } else {
        window_->hide();
    }
    return true;
}

void NumericFields::selectEnteredField(const QLineEdit* left) {
    // The check of the field left may have rewritten the field entered (the
    // area after the diameter), which drops the selection made on entry.
    auto* entered = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (entered && entered != left && entered->window() == window_->window() && rowOf(entered)) {
        entered->selectAll();
    }
}

void NumericFields::recalcIf(const Row& row, unsigned when) {
    if ((row.spec.recalc & when) && calcDirect_ && isSet(*calcDirect_) && recalculate_) {
        recalculate_();
    }
}

bool NumericFields::check(Row& row) {
    const CheckScope scope;
    const QPointer<QLineEdit> field = row.field;
    const FieldSpec& s = row.spec;
    const QString typed = field->text();
    const auto storedText = [&] {
        return s.stored.get ? plainNumberText(s.stored.get())
                            : (s.reset.text.isEmpty() ? QStringLiteral("0") : s.reset.text);
    };

    // 1. A lone "?" asks for the field's help; nothing is stored.
    if (!s.help.text.isEmpty() && typed == QStringLiteral("?")) {
        ++refusals_;
        messages_.inform(window_, s.help.text, s.help.title, MessageIcon::None);
        if (field) {
            field->setText(storedText());
        }
        return false;
    }

    // 2. and 3. Not a number, or an unreasonable value.
    bool accepted = true;
    if (s.check.form != RangeForm::None) {
        const std::optional<double> v = readNumber(typed);
        if (!v) {
            ++refusals_;
            accepted = false;
            messages_.warn(window_, notANumberText(typed), QStringLiteral("Felmeddelande"));
        } else if (unreasonable(*v, s.check) && !holdsAlready(s, *v)) {
            ++refusals_;
            accepted = false;
            messages_.warn(window_, unreasonableValueText(typed), QStringLiteral("Felmeddelande"));
        }
        if (!field) {
            return false;  // the window went away while the message was open
        }
        if (!accepted) {
            field->setText(s.reset.text.isEmpty() ? storedText() : s.reset.text);
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    }

    // 4. Store the text as it now stands. A stored-value reset keeps the old
    // number exactly (the plain text holds only 7 digits of it).
    if (!field) {
        return false;
    }
    const bool keepsStored = !accepted && s.reset.text.isEmpty();
    if (s.stored.set && !keepsStored) {
        if (const std::optional<double> v = readNumber(field->text())) {
            s.stored.set(*v);
        }
    }
    if (s.storeText) {
        s.storeText(field->text());
    }

    // 5. Extra effects.
    if (s.extra) {
        s.extra();
    }
    recalcIf(row, kRecalcOnLeave);
    return accepted;
}

void NumericFields::enter(Row& row) {
    QLineEdit* field = row.field;
    const FieldSpec& s = row.spec;
    if (!s.enter.defaultText.isEmpty() &&
        (field->text().isEmpty() || field->text() == QStringLiteral("0"))) {
        field->setText(s.enter.defaultText);
    }
    QWidget* target = s.enter.choose ? s.enter.choose() : s.enter.to;
    if (target && target != field) {
        // Moving the focus runs this field's leaving check.
        target->setFocus(Qt::OtherFocusReason);
    }
    if (s.enter.action) {
        s.enter.action();
    }
    recalcIf(row, kRecalcOnEnter);
    // Typing after Enter replaces the text of the field the focus is in,
    // this one included when the focus stays (its text may be rewritten).
    selectEnteredField(nullptr);
}

void NumericFields::step(QLineEdit* field, bool up) {
    Row* row = rowOf(field);
    if (!row) {
        return;
    }
    const FieldSpec& s = row->spec;
    switch (s.step.kind) {
        case StepKind::None:
            return;
        case StepKind::Tenth: {
            if (!s.stored.isSet()) {
                return;
            }
            // From the stored value, not from the text being typed.
            const double from = s.stored.get();
            const float stepped = static_cast<float>(up ? from + from / 10 : from - from / 10);
            field->setText(plainNumberText(stepped));
            const double v = readNumber(field->text()).value_or(stepped);
            const auto holdTo = [&](const StepBound& bound, bool above) {
                const std::optional<double> at = bound.at.value();
                if (!at || (above ? !(v > *at) : !(v < *at))) {
                    return false;
                }
                const std::optional<double> becomes =
                    bound.becomes.isSet() ? bound.becomes.value() : at;
                field->setText(plainNumberText(becomes.value_or(*at)));
                return true;
            };
            const bool held = holdTo(s.step.upper, true) || holdTo(s.step.lower, false);
            if (const std::optional<double> result = readNumber(field->text())) {
                const bool takes = held ? !s.check.accepts || s.check.accepts(*result)
                                        : passesRange(*result, s.check);
                if (takes) {
                    s.stored.set(*result);
                }
            }
            field->setText(
                QString::fromStdString(formatPattern(static_cast<float>(s.stored.get()), "#.##")));
            break;
        }
        case StepKind::ByOne: {
            const std::optional<double> n = readNumber(field->text());
            if (!n) {
                return;  // nothing to step from; the leaving check will answer
            }
            double v = *n;
            if (up && v != s.step.stopUp) {
                v += 1;
            } else if (!up && v != s.step.stopDown) {
                v -= 1;
            }
            field->setText(plainNumberText(v));
            // Stepped from a typed, unchecked text: the design takes it only
            // when the check would; otherwise leaving the field answers.
            if (s.stored.set) {
                const std::optional<double> result = readNumber(field->text());
                if (result && passesRange(*result, s.check)) {
                    s.stored.set(*result);
                }
            }
            break;
        }
    }
    recalcIf(*row, kRecalcOnStep);
}

bool NumericFields::eventFilter(QObject* watched, QEvent* event) {
    Row* row = nullptr;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            row = rowOf(watched);
            break;
        default:
            return false;
    }
    if (!row || !row->field) {
        return false;
    }
    QLineEdit* field = row->field;

    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            row->leaving = false;
            if (reason == Qt::PopupFocusReason) {
                return false;  // back from the field's own context menu
            }
            field->selectAll();
            if (reason == Qt::MouseFocusReason) {
                // The click that gave the focus places the cursor after this
                // event; select the whole text once it has.
                QTimer::singleShot(0, field, [field] {
                    if (field->hasFocus()) {
                        field->selectAll();
                    }
                });
            }
            return false;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            row->leaving = leavesField(reason) && g_checksRunning == 0;
            row->leaveReason = reason;
            return false;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Consumed, so the dialog's default button is not pressed too.
                enter(*row);
                return true;
            }
            const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
            return arrow && row->spec.step.kind != StepKind::None;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
            if (!arrow || row->spec.step.kind == StepKind::None) {
                return false;
            }
            if (!key->isAutoRepeat()) {
                step(field, key->key() == Qt::Key_Up);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kavelo
