#include "protocol/VirtualCableLearningModeAccessRequestData.h"

VirtualCableLearningModeAccessRequestData::VirtualCableLearningModeAccessRequestData()
{
    iAccessCommand = -1;
    iIntegerArgument = 0;
}

void VirtualCableLearningModeAccessRequestData::declareFields(
    PayloadFieldTable<VirtualCableLearningModeAccessRequestData>& table)
{
    table.integer(&VirtualCableLearningModeAccessRequestData::iAccessCommand)
        .integer(&VirtualCableLearningModeAccessRequestData::iIntegerArgument)
        .text(&VirtualCableLearningModeAccessRequestData::sTextArgument);
}
