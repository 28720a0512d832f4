/*
 * Registers the IO model's serializable classes in one call.
 */
#include "io/IOPackage.h"

#include "io/IODeviceConfig.h"
#include "io/IODeviceConfigConfigurableIOs.h"
#include "io/IODeviceHMIConfig.h"
#include "io/IOEvent.h"
#include "io/IOPhysicalElement.h"
#include "io/LogicalInput.h"
#include "io/LogicalOutput.h"
#include "io/VarOutput.h"

void registerIOPackage()
{
    // The static's initializer runs once, even with concurrent first callers; later calls do
    // nothing more.
    static const bool registered
        = registerTableClasses<IODeviceConfig, IODeviceConfigConfigurableIOs, IODeviceHMIConfig, IOEvent,
                               IOPhysicalElement, LogicalInput, LogicalOutput, VarOutput>();
    (void)registered;
}
