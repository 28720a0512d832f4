#include "protocol/ToolEEPROMReadingRequestData.h"

ToolEEPROMReadingRequestData::ToolEEPROMReadingRequestData()
{
    iSecondValue = 0;
}

void ToolEEPROMReadingRequestData::declareFields(PayloadFieldTable<ToolEEPROMReadingRequestData>& table)
{
    table.integer(&ToolEEPROMReadingRequestData::iUnitId).integer(&ToolEEPROMReadingRequestData::iSecondValue);
}
