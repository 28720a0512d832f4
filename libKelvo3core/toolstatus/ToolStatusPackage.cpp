#include "toolstatus/ToolStatusPackage.h"

#include "toolstatus/ServiceStatus.h"
#include "toolstatus/ToolServicesLocksStatus.h"

void registerToolStatusPackage()
{
    static const bool registered = registerTableClasses<
        ServiceStatus,
        ToolServicesLocksStatus>();
    (void)registered;
}
