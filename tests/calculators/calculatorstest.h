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
struct WindowFixture : Controls<Window> {
    explicit WindowFixture(WindowId id) {
        registerCalculatorWindows(host.registry());
        created = host.create<Window>(id);
        this->window = created.get();
    }

    FakeMessages& messages() { return host.messages(); }

    TestHost host;
    std::unique_ptr<Window> created;
};

}  // namespace kavelo
