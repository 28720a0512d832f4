// Build-time tool: typesets the user manual from its Markdown text into a PDF file, with Qt's own text
// layout and PDF writer, on A4 pages.
//
// Usage: KelvoMakeManual <manual.md> <manual.pdf>
// Runs on the offscreen platform: the build needs no display.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: KelvoMakeManual <manual.md> <manual.pdf>\n");
        return 2;
    }
    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "KelvoMakeManual: %s cannot be read\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QTextDocument manual;
    manual.setMarkdown(QString::fromUtf8(source.readAll()));
    if (manual.isEmpty()) {
        std::fprintf(stderr, "KelvoMakeManual: %s is empty\n", qPrintable(arguments.at(1)));
        return 1;
    }

    QPdfWriter pdf(arguments.at(2));
    pdf.setCreator(QStringLiteral("Kelvo Analyzer"));
    pdf.setTitle(manual.metaInformation(QTextDocument::DocumentTitle).isEmpty()
                     ? QStringLiteral("Kelvo Analyzer user manual")
                     : manual.metaInformation(QTextDocument::DocumentTitle));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    QFont font = manual.defaultFont();
    font.setPointSizeF(10.5);
    manual.setDefaultFont(font);
    manual.print(&pdf);
    if (!QFile::exists(arguments.at(2)) || QFile(arguments.at(2)).size() == 0) {
        std::fprintf(stderr, "KelvoMakeManual: %s cannot be written\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
