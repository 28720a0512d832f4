/*
 * Registers the serialisation tables of the package's concrete classes, namely operations, the
 * process itself, start conditions and post conditions, through one call to registerTableClasses.
 * Two nested row types, BoltStatus and TriggerOutput, are registered beside the classes that
 * contain them.
 */
#include "assembly/AssemblyPackage.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOIdentifier.h"
#include "assembly/AOResetOutput.h"
#include "assembly/AOSenseInput.h"
#include "assembly/AOSetOutput.h"
#include "assembly/AOTightening.h"
#include "assembly/AOUserMessage.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartByIdent.h"
#include "assembly/StartByInputEvent.h"
#include "assembly/StartByNumber.h"
#include "assembly/StartConditionCplxANDForced.h"
#include "assembly/StartConditionCplxANDFree.h"
#include "assembly/StartConditionCplxOR.h"

void registerAssemblyPackage()
{
    // The function-local static makes the registration run on the first call only; later calls do
    // nothing, and concurrent first calls wait for it to finish. A class left out of this list is
    // not registered here.
    static const bool registered = registerTableClasses<
        AOCplxParallel, AOCplxSequential, AOIdentifier, AOResetOutput, AOSenseInput, AOSetOutput, AOTightening,
        AOTightening::BoltStatus, AOUserMessage, AssemblyProcess, PostConditionCplxSequential, PostConditionLockTool,
        PostConditionRepeat, PostConditionResetOutput, PostConditionSetOutput, StartByIdent, StartByInputEvent,
        StartByInputEvent::TriggerOutput, StartByNumber, StartConditionCplxANDForced, StartConditionCplxANDFree,
        StartConditionCplxOR>();
    (void)registered;
}
