/*
 * Answers the window's requests to the program for a test: help and calculator starts are recorded
 * in public fields, and openWindow records the id once the registry's beforeOpen check allows it.
 * Windows are built by the registry entry's create, which gets this host. Kept-alive windows are
 * cached in kept_ by id, so each id is built once and lives until the host is destroyed.
 * Configuration paths resolve inside configFolder().
 */
#include "support/testhost.h"

#include "files/configlocation.h"

#include <QDir>

#include <algorithm>

namespace kavelo {

TestHost::TestHost() = default;

TestHost::TestHost(Design design) : design_(std::move(design)) {}

TestHost::~TestHost() {
    // The windows go first, in the order they were loaded, while the design
    // and the host they hold on to still exist.
    for (auto& [id, window] : kept_) {
        window.reset();
    }
}

void TestHost::showHelp(QWidget*, HelpTopic topic) {
    design_.helpTopic = helpTopicNumber(topic);
    helpTopics.append(topic);
}

void TestHost::startCalculator(QWidget*) {
    ++calculatorStarts;
}

bool TestHost::canOpenWindow(WindowId id) const {
    return registry_.contains(id) || openable.contains(id);
}

void TestHost::openWindow(WindowId id, QWidget* parent, OpenedBy by) {
    const WindowEntry* entry = registry_.find(id);
    // Only a command opening runs beforeOpen; when it refuses, nothing is recorded and onOpen is
    // not called.
    if (by == OpenedBy::Command && entry && entry->beforeOpen &&
        !entry->beforeOpen(*this, parent)) {
        return;
    }
    opened.append(id);
    if (onOpen) {
        onOpen(id);
    }
}

QWidget* TestHost::keptWindow(WindowId id) {
    const WindowEntry* entry = registry_.find(id);
    // Unregistered ids and windows built anew on each opening give nullptr, which kept<> turns
    // into qFatal.
    if (!entry || entry->lifetime != WindowLifetime::KeptAlive) {
        return nullptr;
    }
    const auto it =
        std::find_if(kept_.begin(), kept_.end(), [id](const auto& k) { return k.first == id; });
    if (it != kept_.end()) {
        return it->second.get();
    }
    std::unique_ptr<QWidget> created = entry->create(*this);
    QWidget* raw = created.get();
    kept_.emplace_back(id, std::move(created));
    return raw;
}

std::unique_ptr<QWidget> TestHost::createWindow(WindowId id) {
    const WindowEntry* entry = registry_.find(id);
    return entry ? entry->create(*this) : nullptr;
}

std::string TestHost::configFilePath(const std::string& fileName) const {
    return kavelo::configFilePath(configFolder(), fileName);
}

}  // namespace kavelo
