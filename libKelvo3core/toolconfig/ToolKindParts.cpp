/*
 * Binds each tool type code to the class name and the default maker of its part, so a new kind
 * needs a row here and the include of its class. The table is a function-local static, built on
 * the first call; later calls return a reference to the same object.
 */
#include "toolconfig/ToolKindParts.h"

#include "toolconfig/ToolConfigBT.h"
#include "toolconfig/ToolConfigBrannic.h"
#include "toolconfig/ToolConfigCabledTool.h"
#include "toolconfig/ToolConfigKorrinWifi.h"
#include "toolconfig/ToolConfigVORTELMC.h"

const ConfigPartKinds<ToolConfigSpecific>& ToolKindParts::table()
{
    typedef ConfigPartKinds<ToolConfigSpecific> Kinds;
    static const Kinds kinds{{TYPE_TOOL_CABLED, "ToolConfigCabledTool", &Kinds::makeDefault<ToolConfigCabledTool>},
                             {TYPE_TOOL_BATTERY, "ToolConfigBT", &Kinds::makeDefault<ToolConfigBT>},
                             {TYPE_TOOL_KORRIN_WIFI, "ToolConfigKorrinWifi", &Kinds::makeDefault<ToolConfigKorrinWifi>},
                             {TYPE_TOOL_BRANNIC, "ToolConfigBrannic", &Kinds::makeDefault<ToolConfigBrannic>},
                             {TYPE_TOOL_VORTEL_MC, "ToolConfigVORTELMC", &Kinds::makeDefault<ToolConfigVORTELMC>}};
    return kinds;
}
