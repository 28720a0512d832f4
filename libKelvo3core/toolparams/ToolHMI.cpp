#include "toolparams/ToolHMI.h"

#include "toolparams/PackedRecordBytes.h"

void ToolHMI::declareTable(SerializableClassTable<ToolHMI>& table)
{
    typedef ToolHMI C;
    table.name("ToolHMI")
        .attribute(1, "uiCalibrationPassword", &C::uiCalibrationPassword, 0u)
        .attribute(2, "uiPSetPassword", &C::uiPSetPassword, 0u)
        .attribute(3, "status", &C::status, RhpBinary());
}

OMString ToolHMI::dump() const
{
    // The access codes are secrets: a dump ends up in logs and on screens, so it never shows them.
    return "ToolHMI\n  status : " + PackedRecordBytes::hexDump(status) + "\n";
}

SERIALIZABLE_TABLE_INSTANCE(ToolHMI)
