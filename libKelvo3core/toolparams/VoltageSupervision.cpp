/*
 * Gives the stand-by delay its table row and its text form; the row's default of 0 is what the
 * constructor and clear() apply.
 */
#include "toolparams/VoltageSupervision.h"

void VoltageSupervision::declareTable(SerializableClassTable<VoltageSupervision>& table)
{
    table.name("VoltageSupervision").attribute(1, "usStandbyDelay", &VoltageSupervision::usStandbyDelay, 0u);
}

OMString VoltageSupervision::dump() const
{
    return OMString::format("VoltageSupervision\n  usStandbyDelay : %i\n", static_cast<int32_t>(usStandbyDelay));
}

SERIALIZABLE_TABLE_INSTANCE(VoltageSupervision)
