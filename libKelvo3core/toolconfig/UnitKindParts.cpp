#include "toolconfig/UnitKindParts.h"

#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"

const ConfigPartKinds<TUConfigSpecific>& UnitKindParts::table()
{
    typedef ConfigPartKinds<TUConfigSpecific> Kinds;
    static const Kinds kinds{
        {1, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {2, "TUConfigBT", &Kinds::makeDefault<TUConfigBT>},
        {6, "TUConfigBT", &Kinds::makeDefault<TUConfigBT>},
        {7, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {9, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {10, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {12, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>}};
    return kinds;
}
