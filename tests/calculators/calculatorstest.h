#pragma once
// What the calculator window tests share: the window built through the test
// host, and the hands of a person at the keyboard and mouse.

#include <QLineEdit>
#include <QtTest>

#include "calculators/registration.h"
#include "support/testhost.h"
#include "support/userinput.h"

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
    bool show() { return showActive(window); }
    template <typename T = QWidget>
    T* find(const char* name) const {
        return childOf<T>(window, name);
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    FakeMessages& messages() { return host.messages(); }

    TestHost host;
    std::unique_ptr<QWidget> created;
    Window* window = nullptr;
};

}  // namespace kavelo
