#include "protocol/VirtualCableToolAreaDefinitionRequestData.h"

VirtualCableToolAreaDefinitionRequestData::VirtualCableToolAreaDefinitionRequestData()
{
    iAreaDefinition = -1;
    iIntegerArgument = 0;
}

void VirtualCableToolAreaDefinitionRequestData::declareFields(
    PayloadFieldTable<VirtualCableToolAreaDefinitionRequestData>& table)
{
    table.integer(&VirtualCableToolAreaDefinitionRequestData::iAreaDefinition)
        .integer(&VirtualCableToolAreaDefinitionRequestData::iIntegerArgument)
        .text(&VirtualCableToolAreaDefinitionRequestData::sTextArgument)
        .atLeast(1);
}
