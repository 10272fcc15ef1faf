/*
 * Renders named SVG drawings from the program's resources into pixmaps and icons, and registers
 * the resource file once on first use. shellIcon builds an icon from renders at seven square
 * sizes, and programIcon is that icon for the name "kavelo".
 */
#include "shell/shellpictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: they are registered explicitly.
static void registerShellPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace kavelo {

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/kavelo/pictures/") + name + QStringLiteral(".svg");
}

void ensureRegistered() {
    // A function-local static runs the registration exactly once, even when the first calls arrive
    // at the same time.
    static const bool registered = [] {
        registerShellPictures();
        return true;
    }();
    (void)registered;
}

}  // namespace

QPixmap shellPicture(const QString& name, QSize size, qreal devicePixelRatio) {
    ensureRegistered();
    QSvgRenderer renderer(resourcePath(name));
    // An unknown name gives an invalid renderer and an empty size is refused; both cases return a
    // null pixmap.
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    // The backing pixmap is sized in physical pixels: a 100×50 size at ratio 2 gives 200×100
    // pixels, drawn into the logical 100×50 rectangle.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon shellIcon(const QString& name) {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 96, 128}) {
        const QPixmap pixmap = shellPicture(name, QSize(side, side));
        // Null renders are skipped, so an unknown name yields an empty icon.
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

QIcon programIcon() {
    return shellIcon(QStringLiteral("kavelo"));
}

}  // namespace kavelo
