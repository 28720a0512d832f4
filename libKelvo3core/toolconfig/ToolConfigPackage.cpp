#include "toolconfig/ToolConfigPackage.h"

#include "toolconfig/GeoLocShape.h"
#include "toolconfig/ModificationTrace.h"
#include "toolconfig/Point.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/ToolGeoLocParam.h"
#include "toolconfig/ToolGeoLocPositioning3Speakers.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"
#include "toolconfig/UWBTrackerConfiguration.h"

void registerToolConfigPackage()
{
    static const bool registered = registerTableClasses<
        GeoLocShape,
        ModificationTrace,
        Point,
        ReindexTubenutParam,
        RunReverseParam,
        ToolGeoLocParam,
        ToolGeoLocPositioning3Speakers,
        ToolGeoLocPositioning4Speakers,
        ToolGeoLocTracking,
        UWBTrackerConfiguration>();
    (void)registered;
}
