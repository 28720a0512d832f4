// What the printing tests of the charts share: the widgets layer's icons, a printer into a PDF file, the
// rasterising of the PDF file to PNG and the count of a colour's pixels in it.
#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

// The icons of the result kinds come with the widgets layer's resources (declared at global scope, where the
// resource's initialiser is).
inline void loadWidgetIcons()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(KelvoAnalyzerWidgets);
        return true;
    }();
    (void)loaded;
}

namespace printtest {

// Sets a high-resolution printer up to print landscape pages at 300 dpi into the PDF file pdf, removing one
// left by an earlier run.
inline void printLandscapeToPdf(QPrinter& printer, const QString& pdf)
{
    QFile::remove(pdf);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(300);
    printer.setPageOrientation(QPageLayout::Landscape);
}

// The PDF rasteriser, empty where it is not installed.
inline QString pdftoppmProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
}

// Rasterises pdf at 100 dpi to pngBase + ".png" (an older one removed first) and reads it back; a null image
// when the rasteriser did not finish, failed (its error output in error) or wrote nothing readable.
inline QImage rasteriseAt100Dpi(const QString& pdftoppm, const QString& pdf, const QString& pngBase, std::string& error)
{
    QFile::remove(pngBase + QStringLiteral(".png"));
    QProcess rasterise;
    rasterise.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                               QStringLiteral("-singlefile"), pdf, pngBase});
    if (!rasterise.waitForFinished(30000)) {
        error = "pdftoppm did not finish";
        return QImage();
    }
    if (rasterise.exitCode() != 0) {
        error = rasterise.readAllStandardError().toStdString();
        return QImage();
    }
    const QImage png(pngBase + QStringLiteral(".png"));
    if (png.isNull())
        error = "no readable PNG file";
    return png;
}

// Counts the pixels of a colour's hue in an area: the rasteriser blends thin lines with the canvas and the
// page, which keeps their hue; the grid, the grey canvas and the white page have none.
inline int pixelsOf(const QImage& image, const QColor& colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            const int difference = qAbs(c.hsvHue() - colour.hsvHue());
            if (c.hsvSaturation() > 50 && qMin(difference, 360 - difference) < 12)
                ++count;
        }
    return count;
}

} // namespace printtest
