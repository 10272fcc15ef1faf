// kavelo-iconpng: draws the program's icon (an SVG) as a square PNG of a given
// side, for the sizes of the desktop's icon theme. The build runs it, so the
// installed pictures are always the one drawing the program itself shows.
//
//     kavelo-iconpng ICON.svg OUT.png SIDE

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "Användning: kavelo-iconpng BILD.svg UT.png SIDA\n");
        return 2;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString pngPath = QString::fromLocal8Bit(argv[2]);
    char* end = nullptr;
    const long side = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || side < 1 || side > 4096) {
        std::fprintf(stderr, "kavelo-iconpng: orimlig sida %s\n", argv[3]);
        return 2;
    }

    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kavelo-iconpng: kan inte läsa %s\n", argv[1]);
        return 1;
    }
    QImage image(static_cast<int>(side), static_cast<int>(side),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, static_cast<qreal>(side), static_cast<qreal>(side)));
    painter.end();
    if (!image.save(pngPath, "PNG")) {
        std::fprintf(stderr, "kavelo-iconpng: kan inte skriva %s\n", argv[2]);
        return 1;
    }
    return 0;
}
