#include "resultmodels/PsetDataStruct.h"

qint64 PsetDataStruct::monitoringKey(int step, int tool)
{
    return (static_cast<qint64>(step - 1) << 32) | static_cast<qint64>(tool);
}

void PsetDataStruct::build(Cycle* cycle, const quint64& guidFirst, const quint64& guidSecond)
{
    Q_UNUSED(cycle);
    guidFirstPart = guidFirst;
    guidSecondPart = guidSecond;
}
