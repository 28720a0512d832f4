#include "charts/CurveData.h"

void CurveData::generateStepCurves(const QString& strPsetMarkup, Curve* pCurve)
{
    Q_UNUSED(strPsetMarkup)
    Q_UNUSED(pCurve)
}

bool CurveData::isLastStepPrevailing(Cycle* pCycle)
{
    Q_UNUSED(pCycle)
    return true;
}
