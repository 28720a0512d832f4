// Printing of the curve window: the page title, one block per result and the chart.
#include "charts/CurveWindow.h"

#include <QPainter>
#include <QPrinter>
#include <QRect>

void CurveWindow::onPrintCurves() {}

void CurveWindow::printPreview() {}

void CurveWindow::print(QPrinter* /*printer*/) {}

void CurveWindow::printHeader(QPainter* /*painter*/, int& /*y*/, const QRect& /*pageRect*/) {}

void CurveWindow::printResultInformations(QPainter* /*painter*/, int& /*y*/, const ResultDataStruct& /*result*/) {}

void CurveWindow::printResultLine(QPainter* /*painter*/, int& /*y*/, const ResultDataStruct& /*result*/) {}

void CurveWindow::printLocationLine(QPainter* /*painter*/, int& /*y*/, const ResultDataStruct& /*result*/) {}

void CurveWindow::printPsetLine(QPainter* /*painter*/, int& /*y*/, const ResultDataStruct& /*result*/) {}
