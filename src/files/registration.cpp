#include "files/registration.h"

#include "files/boxfilewindow.h"
#include "files/elementeditorwindow.h"
#include "files/elementpickerwindow.h"
#include "widgets/windowregistry.h"

namespace kavelo {

namespace {

template <BoxFileWindow::Mode mode>
std::unique_ptr<QWidget> makeBoxFileWindow(Services& services) {
    return std::make_unique<BoxFileWindow>(services, mode);
}

}  // namespace

void registerFileWindows(WindowRegistry& registry) {
    registry.add({WindowId::BoxFileSave, makeBoxFileWindow<BoxFileWindow::Mode::Save>,
                  WindowLifetime::KeptAlive, QStringLiteral("boxfile")});
    registry.add({WindowId::BoxFileOpen, makeBoxFileWindow<BoxFileWindow::Mode::Open>,
                  WindowLifetime::KeptAlive, QStringLiteral("boxfileopen")});
    registry.add({WindowId::ElementEditor, makeWindow<ElementEditorWindow>,
                  WindowLifetime::PerOpening, QStringLiteral("elementeditor")});
    registry.add({WindowId::ElementPicker, makeWindow<ElementPickerWindow>,
                  WindowLifetime::PerOpening, QStringLiteral("elementpicker")});
}

}  // namespace kavelo
