#include "protocol/FieldbusParametersWritingRequestData.h"

void FieldbusParametersWritingRequestData::declareFields(PayloadFieldTable<FieldbusParametersWritingRequestData>& table)
{
    table.integer(&FieldbusParametersWritingRequestData::tOrderType).text(&FieldbusParametersWritingRequestData::sData);
}
