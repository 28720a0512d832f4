#include "protocol/SelectAssemblyProcessRequestData.h"

SelectAssemblyProcessRequestData::SelectAssemblyProcessRequestData()
{
    iTUId = 0;
    iSource = 1;
}

void SelectAssemblyProcessRequestData::declareFields(PayloadFieldTable<SelectAssemblyProcessRequestData>& table)
{
    table.integer(&SelectAssemblyProcessRequestData::iTUId)
        .integer(&SelectAssemblyProcessRequestData::iUnitId)
        .integer(&SelectAssemblyProcessRequestData::iSource);
}
