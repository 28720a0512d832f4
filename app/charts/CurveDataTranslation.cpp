#include "charts/CurveData.h"

void CurveData::retranslate()
{
}
