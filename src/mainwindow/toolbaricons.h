#pragma once
// The pictures of the main window's tool buttons, drawn for Kavelo in one
// calm style: dark outlines, one accent colour, on a transparent ground.

#include <QIcon>

namespace kavelo {

enum class ToolbarIcon {
    OpenBox,
    SaveBox,
    Print,
    CopyDiagram,
    FindElement,
    ElementData,
    BoxParameters,
    PortTube,
    BoxSuggestion,
    BoxDimensions,
    Analysis,
    Calculator,
};

/// The icon of a tool button, sharp at normal and double scale.
QIcon toolbarIcon(ToolbarIcon which);

}  // namespace kavelo
