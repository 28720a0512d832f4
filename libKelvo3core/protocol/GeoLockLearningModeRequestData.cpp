#include "protocol/GeoLockLearningModeRequestData.h"

GeoLockLearningModeRequestData::GeoLockLearningModeRequestData()
{
    iTUId = 0;
    iToolId = 0;
    iLearningMode = 0;
}

void GeoLockLearningModeRequestData::declareFields(PayloadFieldTable<GeoLockLearningModeRequestData>& table)
{
    table.integer(&GeoLockLearningModeRequestData::iTUId)
        .integer(&GeoLockLearningModeRequestData::iToolId)
        .integer(&GeoLockLearningModeRequestData::iLearningMode);
}
