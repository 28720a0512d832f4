#include "toolstatus/ToolStatusPackage.h"

#include "toolstatus/AllLedsStatus.h"
#include "toolstatus/LedConfig.h"
#include "toolstatus/LedStatus.h"

void registerToolStatusPackage()
{
    static const bool registered = registerTableClasses<
        AllLedsStatus,
        LedConfig,
        LedStatus>();
    (void)registered;
}
