#include "io/IOPackage.h"

#include "io/IODeviceHMIConfig.h"
#include "io/IOEvent.h"
#include "io/IOPhysicalElement.h"
#include "io/LogicalInput.h"
#include "io/LogicalOutput.h"
#include "io/VarOutput.h"

void registerIOPackage()
{
    static const bool registered = registerTableClasses<
        IODeviceHMIConfig,
        IOEvent,
        IOPhysicalElement,
        LogicalInput,
        LogicalOutput,
        VarOutput>();
    (void)registered;
}
