// CSV export of the curve window: the curves of the current view and step, one section per curve data.
#include "charts/CurveWindow.h"

#include <QTextStream>

void CurveWindow::csvExport() {}

bool CurveWindow::exportToCSV(const QString& /*fileName*/)
{
    return false;
}

void CurveWindow::writeCurvesCSV(const QList<CurveItem*>& /*items*/, QTextStream& /*stream*/,
                                 CurveData* /*pCurveData*/)
{
}

void CurveWindow::writeTimeCurvesCSV(const QList<CurveItem*>& /*items*/, QTextStream& /*stream*/,
                                     CurveData* /*pCurveData*/)
{
}

QString CurveWindow::curveLabel(const CurveData* /*pCurveData*/) const
{
    return QString();
}

bool CurveWindow::curveLabelLessThan(const QString& /*label1*/, const QString& /*label2*/)
{
    return false;
}
