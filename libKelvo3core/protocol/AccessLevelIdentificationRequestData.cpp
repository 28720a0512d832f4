#include "protocol/AccessLevelIdentificationRequestData.h"

void AccessLevelIdentificationRequestData::declareFields(PayloadFieldTable<AccessLevelIdentificationRequestData>& table)
{
    table.text(&AccessLevelIdentificationRequestData::sAccessIdentification);
}
