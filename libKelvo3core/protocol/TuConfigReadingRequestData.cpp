#include "protocol/TuConfigReadingRequestData.h"

void TuConfigReadingRequestData::declareFields(PayloadFieldTable<TuConfigReadingRequestData>& table)
{
    table.integer(&TuConfigReadingRequestData::iUnitId);
}
