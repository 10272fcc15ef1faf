/*
 * Records each warn, inform, ask and prompt as a Call through record, which appends it and then
 * runs the duringCall hook; ask and prompt then take the front of their own answer queue.
 */
#include "support/fakemessages.h"

#include <QStringList>

namespace kavelo {

void FakeMessages::record(Call call) {
    calls_.push_back(std::move(call));
    // Recording comes first, so calls() and last() seen from the hook already include this call.
    if (duringCall) {
        // A copy: the hook may record further calls.
        const Call current = calls_.back();
        duringCall(current);
    }
}

void FakeMessages::warn(QWidget* parent, const QString& text, const QString& title) {
    record({Kind::Warn, text, title, MessageIcon::Exclamation, {}, parent});
}

void FakeMessages::inform(QWidget* parent, const QString& text, const QString& title,
                          MessageIcon icon) {
    record({Kind::Inform, text, title, icon, {}, parent});
}

bool FakeMessages::ask(QWidget* parent, const QString& text, const QString& title,
                       MessageIcon icon) {
    record({Kind::Ask, text, title, icon, {}, parent});
    // With no queued answer the question gets "Nej" and is counted in unscripted().
    if (askAnswers_.empty()) {
        ++unscripted_;
        return false;
    }
    const bool yes = askAnswers_.front();
    askAnswers_.pop_front();
    return yes;
}

bool FakeMessages::prompt(QWidget* parent, const QString& title, const QString& label,
                          QString& answer) {
    // The answer is recorded before it can change, so proposed holds what the caller offered.
    record({Kind::Prompt, label, title, MessageIcon::None, answer, parent});
    if (promptAnswers_.empty()) {
        ++unscripted_;
        return false;
    }
    const std::optional<QString> scripted = promptAnswers_.front();
    promptAnswers_.pop_front();
    // A queued empty answer means "Avbryt": false, with the caller's answer left as it was.
    if (!scripted) {
        return false;
    }
    answer = *scripted;
    return true;
}

QStringList FakeMessages::texts() const {
    QStringList out;
    for (const Call& c : calls_) {
        out.push_back(c.text);
    }
    return out;
}

}  // namespace kavelo
