#pragma once
// The program as a window test sees it: one design, the scripted message
// service, the design host, a window registry and a configuration folder of
// its own. Windows are built through the registry exactly as the program
// builds them, so a window's constructor may change without any test
// changing:
//
//     TestHost host;
//     registerBoxToolWindows(host.registry());
//     BoxWindow& box = host.kept<BoxWindow>(WindowId::Box);
//
// Opening another window, help and the calculator are recorded instead of
// shown (`opened`, `helpTopics`, `calculatorStarts`); `openable` makes a window
// that is not registered count as existing.

#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/designstate.h"
#include "support/fakemessages.h"
#include "widgets/designhost.h"
#include "widgets/services.h"
#include "widgets/windowregistry.h"

namespace kavelo {

class TestHost : public Services {
public:
    TestHost();
    explicit TestHost(Design design);
    ~TestHost() override;

    Design& design() override { return design_; }
    FakeMessages& messages() override { return messages_; }
    DesignHost& designHost() override { return host_; }
    /// Records the topic (and sets helpTopic as the program does).
    void showHelp(QWidget* parent, HelpTopic topic) override;
    void startCalculator(QWidget* parent) override;
    bool canOpenWindow(WindowId id) const override;
    /// Runs the window's check when opened by a command (as the program
    /// does), then records the id and runs onOpen (if set).
    void openWindow(WindowId id, QWidget* parent, OpenedBy by = OpenedBy::Command) override;
    QWidget* keptWindow(WindowId id) override;
    std::string configFilePath(const std::string& fileName) const override;

    WindowRegistry& registry() { return registry_; }
    /// The configuration folder: a temporary folder of the test's own, or the
    /// one given to useConfigFolder (before any window reads it).
    QString configFolder() const { return folder_.isEmpty() ? config_.path() : folder_; }
    void useConfigFolder(const QString& folder) { folder_ = folder; }

    /// A kept-alive window of a given class, built through the registry on
    /// first use; the test fails hard when it is not registered.
    template <typename Window>
    Window& kept(WindowId id) {
        auto* w = qobject_cast<Window*>(keptWindow(id));
        if (!w) {
            qFatal("TestHost: window %d is not registered as kept alive", static_cast<int>(id));
        }
        return *w;
    }
    /// A new window of a given class built through the registry (for windows
    /// built anew on each opening); the test fails hard when it is not
    /// registered as that class.
    template <typename Window = QWidget>
    std::unique_ptr<Window> create(WindowId id) {
        std::unique_ptr<QWidget> created = createWindow(id);
        auto* w = qobject_cast<Window*>(created.get());
        if (!w) {
            qFatal("TestHost: window %d is not registered as that class", static_cast<int>(id));
        }
        created.release();
        return std::unique_ptr<Window>(w);
    }

    QList<HelpTopic> helpTopics;
    int calculatorStarts = 0;
    QList<WindowId> opened;
    QList<WindowId> openable;
    std::function<void(WindowId)> onOpen;

private:
    std::unique_ptr<QWidget> createWindow(WindowId id);

    Design design_;
    FakeMessages messages_;
    DesignHost host_;
    WindowRegistry registry_;
    QTemporaryDir config_;
    QString folder_;
    std::vector<std::pair<WindowId, std::unique_ptr<QWidget>>> kept_;
};

}  // namespace kavelo
