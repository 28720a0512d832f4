#include "toolconfig/ToolConfigPackage.h"

#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/UWBTrackerConfiguration.h"

void registerToolConfigPackage()
{
    static const bool registered = registerTableClasses<
        ReindexTubenutParam,
        RunReverseParam,
        UWBTrackerConfiguration>();
    (void)registered;
}
