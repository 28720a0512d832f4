/*
 * Binds each unit type to the class name and the default maker of its part. Several types share
 * one class, so a class name does not lead back to a single type. The numbers are unit types and
 * must not be mixed with the tool codes of ToolKindParts: Brannic is 8 here and 5 there, VORTEL MC
 * is 11 here and 8 there.
 */
#include "toolconfig/UnitKindParts.h"

#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"
#include "toolconfig/TUConfigOpenProtocol.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"

const ConfigPartKinds<TUConfigSpecific>& UnitKindParts::table()
{
    typedef ConfigPartKinds<TUConfigSpecific> Kinds;
    static const Kinds kinds{
        {1, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {2, "TUConfigBT", &Kinds::makeDefault<TUConfigBT>},
        {4, "TUConfigOpenProtocolForKorrin", &Kinds::makeDefault<TUConfigOpenProtocolForKorrin>},
        {5, "TUConfigOpenProtocol", &Kinds::makeDefault<TUConfigOpenProtocol>},
        {6, "TUConfigBT", &Kinds::makeDefault<TUConfigBT>},
        {7, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {8, "TUConfigOpenProtocolForBrannic", &Kinds::makeDefault<TUConfigOpenProtocolForBrannic>},
        {9, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {10, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>},
        {11, "TUConfigOpenProtocolForVORTELMC", &Kinds::makeDefault<TUConfigOpenProtocolForVORTELMC>},
        {12, "TUConfigCabledTool", &Kinds::makeDefault<TUConfigCabledTool>}};
    return kinds;
}
