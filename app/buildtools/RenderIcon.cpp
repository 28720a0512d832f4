// Build-time tool: renders an SVG drawing of the analyzer's icons into a square PNG file.
//
// Usage: KelvoRenderIcon <drawing.svg> <icon.png> [side in pixels, 64 by default]
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || arguments.size() > 4) {
        std::fprintf(stderr, "Usage: KelvoRenderIcon <drawing.svg> <icon.png> [side]\n");
        return 2;
    }
    const int side = arguments.size() == 4 ? arguments.at(3).toInt() : 64;
    QSvgRenderer drawing(arguments.at(1));
    if (!drawing.isValid() || side <= 0) {
        std::fprintf(stderr, "KelvoRenderIcon: %s is no SVG drawing\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
    }
    if (!icon.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "KelvoRenderIcon: %s cannot be written\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
