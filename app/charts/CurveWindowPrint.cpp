// Printing of the curve window: landscape pages with a red title, one block per result and the chart on its
// ten axes without its legend (CurvePrintPage, which moves the chart to a page of its own when the blocks leave
// it too little room); the print dialog and the preview go through the user asker.
#include "charts/CurveWindow.h"

#include "charts/CurvePrintPage.h"
#include "charts/CurveWindowForm.h"
#include "utils/AppLog.h"
#include "widgets/AppContext.h"
#include "widgets/ExportSaveFile.h"
#include "widgets/UserAsker.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QRect>

namespace {

const char* const kCurveWindowPrintUnit = "CurveWindow";

} // namespace

void CurveWindow::onPrintCurves()
{
    APP_DEBUG(kCurveWindowPrintUnit, QString());
    QPrinter printer(QPrinter::PrinterResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!AppContext::userAsker().choosePrinter(this, &printer, tr("DCT_MOT_PRINT_CURVE")))
        return;
    CurvePrintPage::preparePrinter(&printer);
    print(&printer);
}

void CurveWindow::printPreview()
{
    APP_DEBUG(kCurveWindowPrintUnit, QString());
    QPrinter printer(QPrinter::HighResolution);
    CurvePrintPage::preparePrinter(&printer);
    AppContext::userAsker().previewPrint(this, &printer, [this](QPrinter* pages) { print(pages); });
}

void CurveWindow::print(QPrinter* printer)
{
    if (!printer)
        return;
    // A print into a file (from the print dialog or the preview's) writes the file in place, as it goes: never a
    // file the program holds open.
    if (ExportSaveFile::heldByTheProgram(printer->outputFileName())) {
        AppContext::userAsker().critical(this, tr("DCT_MOT_PRINT_CURVE"),
                                         printer->outputFileName() + QLatin1Char('\n') + ExportSaveFile::refusalText());
        return;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        // A file that cannot be made (a folder that is gone or read only), a printer that went: told, not only
        // logged.
        const QString target = printer->outputFileName().isEmpty()
                                   ? printer->printerName()
                                   : QDir::toNativeSeparators(printer->outputFileName());
        APP_WARNING(kCurveWindowPrintUnit, QStringLiteral("Printer not ready: ") + target);
        AppContext::userAsker().critical(this, tr("DCT_MOT_PRINT_CURVE"),
                                         (target.isEmpty() ? QString() : target + QLatin1Char('\n'))
                                             + tr("DCT_MOT_CURVES_NOT_PRINTED"));
        return;
    }
    CurvePrintPage::printPage(&painter, CurvePrintPage::pageRect(printer), m_mapResultData, getCurveIndexText(),
                              getChartViewer());
    painter.end();
}

void CurveWindow::printHeader(QPainter* painter, int& y, const QRect& pageRect)
{
    CurvePrintPage::printHeader(painter, y, pageRect, CurvePrintPage::headerText(m_mapResultData, getCurveIndexText()));
}

void CurveWindow::printResultInformations(QPainter* painter, int& y, const ResultDataStruct& result)
{
    CurvePrintPage::printResultInformations(painter, y, result);
}

void CurveWindow::printResultLine(QPainter* painter, int& y, const ResultDataStruct& result)
{
    CurvePrintPage::printResultLine(painter, y, result);
}

void CurveWindow::printLocationLine(QPainter* painter, int& y, const ResultDataStruct& result)
{
    CurvePrintPage::printLocationLine(painter, y, result);
}

void CurveWindow::printPsetLine(QPainter* painter, int& y, const ResultDataStruct& result)
{
    CurvePrintPage::printPsetLine(painter, y, result);
}
