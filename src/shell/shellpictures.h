#pragma once
// The pictures drawn for Kavelo: the program icon, the logo, the splash
// picture and the start menu's picture buttons. They are SVG drawings in the
// program's resources, rendered at the size and pixel ratio they are shown.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kavelo {

/// A picture by name ("kavelo", "logo", "splash", "boxes", "dimensions",
/// "crossover", "room", "calculators", "about", "help", "tips", "intro",
/// "newelement", "findelement") at a logical size; a null pixmap for an
/// unknown name.
QPixmap shellPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

/// The picture as an icon, crisp at the usual icon sizes.
QIcon shellIcon(const QString& name);

/// The program's icon, which every window carries.
QIcon programIcon();

}  // namespace kavelo
