#include "charts/CurveData.h"

void CurveData::onUnitChange()
{
}

void CurveData::changeMarkersUnit()
{
}
