#pragma once
// What the calculator window tests share: the window built through the test
// host, and the hands of a person at the keyboard and mouse.

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "calculators/registration.h"
#include "support/testhost.h"

namespace kavelo {

/// A calculator window built through the registry as the program builds it,
/// with the test host's recording messages and help, and its controls found
/// by name.
template <typename Window>
struct WindowFixture {
    explicit WindowFixture(WindowId id) {
        registerCalculatorWindows(host.registry());
        created = host.create(id);
        window = qobject_cast<Window*>(created.get());
        if (!window) {
            qFatal("window %d is not registered", static_cast<int>(id));
        }
    }

    /// Shows the window and waits until it is active (focus changes, and so
    /// the fields' leaving checks, only happen in an active window).
    bool show() {
        window->show();
        return QTest::qWaitForWindowActive(window);
    }
    template <typename T = QWidget>
    T* find(const char* name) const {
        T* child = window->template findChild<T*>(QString::fromUtf8(name));
        if (!child) {
            qFatal("no child %s", name);
        }
        return child;
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    FakeMessages& messages() { return host.messages(); }

    TestHost host;
    std::unique_ptr<QWidget> created;
    Window* window = nullptr;
};

/// Lets the events posted so far run (a click's leaving check and the
/// click's action run from the event loop, in the order they were posted).
inline void drainEvents() {
    bool reached = false;
    QTimer::singleShot(0, qApp, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

inline void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    drainEvents();
}

/// Clicks into the field (which selects its text) and types over it.
inline void typeInto(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    drainEvents();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

inline void typeAndKey(QLineEdit* field, const QString& text, Qt::Key key) {
    typeInto(field, text);
    QTest::keyClick(field, key);
    drainEvents();
}

}  // namespace kavelo
