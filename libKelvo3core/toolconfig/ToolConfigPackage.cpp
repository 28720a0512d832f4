#include "toolconfig/ToolConfigPackage.h"

#include "toolconfig/GeoLocShape.h"
#include "toolconfig/ModificationTrace.h"
#include "toolconfig/Point.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/UWBTrackerConfiguration.h"

void registerToolConfigPackage()
{
    static const bool registered = registerTableClasses<
        GeoLocShape,
        ModificationTrace,
        Point,
        ReindexTubenutParam,
        RunReverseParam,
        UWBTrackerConfiguration>();
    (void)registered;
}
