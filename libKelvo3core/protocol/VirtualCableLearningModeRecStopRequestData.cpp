#include "protocol/VirtualCableLearningModeRecStopRequestData.h"

VirtualCableLearningModeRecStopRequestData::VirtualCableLearningModeRecStopRequestData()
{
    iRecStopCommand = -1;
}

void VirtualCableLearningModeRecStopRequestData::declareFields(
    PayloadFieldTable<VirtualCableLearningModeRecStopRequestData>& table)
{
    table.integer(&VirtualCableLearningModeRecStopRequestData::iRecStopCommand);
}
