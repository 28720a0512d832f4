#include "protocol/PINCodeUserAccessLevelCommandData.h"

PINCodeUserAccessLevelCommandData::PINCodeUserAccessLevelCommandData()
{
    iAction = -1;
    iArgument = -1;
}

void PINCodeUserAccessLevelCommandData::declareFields(PayloadFieldTable<PINCodeUserAccessLevelCommandData>& table)
{
    table.integer(&PINCodeUserAccessLevelCommandData::iAction).integer(&PINCodeUserAccessLevelCommandData::iArgument);
}
