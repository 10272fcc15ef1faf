#pragma once
// The help window (frmhjälp): the topic list 0 to 100 and the text of the
// chosen topic.

#include <QDialog>

#include <memory>

#include "core/designstate.h"

namespace Ui {
class HelpWindow;
}

namespace kavelo {

/// "Hjälp": shows the topic of the design's helpTopic when it opens; choosing
/// another number in `listrubrik` shows that topic. A number without a topic
/// keeps the text shown before. Built anew for each opening.
class HelpWindow final : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const Design& design, QWidget* parent = nullptr);
    ~HelpWindow() override;

    /// The text shown (line breaks as LF).
    QString shownText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTopic(int topic);

    const Design& design_;
    std::unique_ptr<Ui::HelpWindow> ui_;
    QString lastBuilt_;  // the text built last, shown for numbers without a topic
};

}  // namespace kavelo
