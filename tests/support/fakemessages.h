#pragma once
// A message service for window tests: it records every message and question
// and answers from a script, so a test can drive a window without a dialog
// ever opening. It is part of the test kit (tests/support), which every
// window test links:
//
//     kavelo::FakeMessages messages;
//     messages.answerAsk(true);             // the next question gets "Ja"
//     SomeWindow w(design, messages);
//     ... drive the window ...
//     QCOMPARE(messages.count(), 1);
//     QCOMPARE(messages.last().text, QStringLiteral("abc är inget tal!"));

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

#include "widgets/messages.h"

namespace kavelo {

/// Records messages and answers questions from a script.
class FakeMessages final : public Messages {
public:
    enum class Kind { Warn, Inform, Ask, Prompt };

    /// One recorded message or question.
    struct Call {
        Kind kind = Kind::Warn;
        QString text;  // the prompt's label for Prompt
        QString title;
        MessageIcon icon = MessageIcon::None;
        QString proposed;  // the proposed answer of a Prompt
        QWidget* parent = nullptr;
    };

    void warn(QWidget* parent, const QString& text, const QString& title) override;
    void inform(QWidget* parent, const QString& text, const QString& title,
                MessageIcon icon) override;
    bool ask(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool prompt(QWidget* parent, const QString& title, const QString& label,
                QString& answer) override;

    /// Every call so far, in order.
    const QList<Call>& calls() const { return calls_; }
    int count() const { return static_cast<int>(calls_.size()); }
    /// The latest call (there must be one).
    const Call& last() const { return calls_.back(); }
    /// The texts of all calls, in order (handy for QCOMPARE).
    QStringList texts() const;
    void clear() { calls_.clear(); }

    /// Queues the answer to the next question (true: "Ja").
    void answerAsk(bool yes) { askAnswers_.push_back(yes); }
    /// Queues the answer to the next prompt; nothing means "Avbryt".
    void answerPrompt(std::optional<QString> answer) {
        promptAnswers_.push_back(std::move(answer));
    }
    /// Questions and prompts that found no scripted answer; they were answered
    /// "Nej" or cancelled. A test that expects none checks this is 0.
    int unscripted() const { return unscripted_; }

    /// Runs inside each call, while the message "is shown" (after recording).
    std::function<void(const Call&)> duringCall;

private:
    void record(Call call);

    QList<Call> calls_;
    std::deque<bool> askAnswers_;
    std::deque<std::optional<QString>> promptAnswers_;
    int unscripted_ = 0;
};

}  // namespace kavelo
