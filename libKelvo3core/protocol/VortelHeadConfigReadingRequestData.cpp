#include "protocol/VortelHeadConfigReadingRequestData.h"

void VortelHeadConfigReadingRequestData::declareFields(PayloadFieldTable<VortelHeadConfigReadingRequestData>& table)
{
    table.text(&VortelHeadConfigReadingRequestData::sHeadGuid);
}
