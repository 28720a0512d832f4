#include "protocol/SelectPsetCommandRequestData.h"

SelectPsetCommandRequestData::SelectPsetCommandRequestData()
{
    iTUId = 0;
    iSource = 1;
}

void SelectPsetCommandRequestData::declareFields(PayloadFieldTable<SelectPsetCommandRequestData>& table)
{
    table.integer(&SelectPsetCommandRequestData::iTUId)
        .integer(&SelectPsetCommandRequestData::iUnitId)
        .integer(&SelectPsetCommandRequestData::iSource);
}
