#include "toolstatus/ToolStatusPackage.h"

#include "toolstatus/AllLedsStatus.h"
#include "toolstatus/LedConfig.h"
#include "toolstatus/LedStatus.h"
#include "toolstatus/ServiceStatus.h"
#include "toolstatus/ToolServicesLocksStatus.h"

void registerToolStatusPackage()
{
    static const bool registered
        = registerTableClasses<AllLedsStatus, LedConfig, LedStatus, ServiceStatus, ToolServicesLocksStatus>();
    (void)registered;
}
