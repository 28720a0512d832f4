#include "protocol/EndFittingConfigReadingRequestData.h"

void EndFittingConfigReadingRequestData::declareFields(PayloadFieldTable<EndFittingConfigReadingRequestData>& table)
{
    table.text(&EndFittingConfigReadingRequestData::sEndFittingGuid);
}
