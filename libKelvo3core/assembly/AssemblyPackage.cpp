#include "assembly/AssemblyPackage.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOTightening.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartByNumber.h"

void registerAssemblyPackage()
{
    static const bool registered = registerTableClasses<
        AOCplxParallel,
        AOCplxSequential,
        AOTightening,
        AOTightening::BoltStatus,
        AssemblyProcess,
        PostConditionCplxSequential,
        PostConditionLockTool,
        PostConditionRepeat,
        PostConditionResetOutput,
        PostConditionSetOutput,
        StartByNumber>();
    (void)registered;
}
