#pragma once
// Window tests open modal windows with exec(), which does not return until
// the window closes. ModalWatch looks at each modal window as it opens, lets
// the test inspect it, then closes it as a person would (Escape, or a given
// button).

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

class ModalWatch {
public:
    /// `look` sees each modal window as it opens; it returns the
    /// button to click to close it, or nullptr for Escape.
    explicit ModalWatch(std::function<QAbstractButton*(QWidget*)> look) : look_(std::move(look)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }
    int seen() const { return seen_; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        ++seen_;
        QAbstractButton* close = look_(modal);
        if (close) {
            close->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    std::function<QAbstractButton*(QWidget*)> look_;
    QTimer timer_;
    int seen_ = 0;
};
