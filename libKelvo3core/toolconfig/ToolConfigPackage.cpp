/*
 * Registers the table classes of the tool configuration package in one call, so that the whole
 * list is handled at one place. The includes above the function supply the full class definitions
 * that the template arguments need.
 */
#include "toolconfig/ToolConfigPackage.h"

#include "toolconfig/BTBuzzerConfig.h"
#include "toolconfig/BatteryMonitoringSettings.h"
#include "toolconfig/BuzzerConfig.h"
#include "toolconfig/CableToolBuzzerConfig.h"
#include "toolconfig/GeoLocShape.h"
#include "toolconfig/ModificationTrace.h"
#include "toolconfig/Point.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"
#include "toolconfig/TUConfigOpenProtocol.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"
#include "toolconfig/TUConfigOpenProtocolForWifi.h"
#include "toolconfig/TUConfigSpecific.h"
#include "toolconfig/ToolConfigBT.h"
#include "toolconfig/ToolConfigBrannic.h"
#include "toolconfig/ToolConfigCabledTool.h"
#include "toolconfig/ToolConfigKorrinWifi.h"
#include "toolconfig/ToolConfigSpecific.h"
#include "toolconfig/ToolConfigVORTELMC.h"
#include "toolconfig/ToolGeoLocParam.h"
#include "toolconfig/ToolGeoLocPositioning3Speakers.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"
#include "toolconfig/UWBTrackerConfiguration.h"
#include "toolconfig/VibratorConfig.h"
#include "toolconfig/ToolConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUMgrConfig.h"

// May be called repeatedly: the work hangs on the initialization of a local static, which runs on
// the first call only, and a concurrent caller waits until it is done.
void registerToolConfigPackage()
{
    // A class added to the package needs its entry in this list. Abstract bases such as
    // ToolGeoLocParam are listed as well, ahead of their concrete classes. The result is not
    // examined; the cast to void below only keeps the variable from being reported as unused.
    static const bool registered = registerTableClasses<
        GeoLocShape, ModificationTrace, Point, ReindexTubenutParam, RunReverseParam, ToolGeoLocParam,
        ToolGeoLocPositioning3Speakers, ToolGeoLocPositioning4Speakers, ToolGeoLocTracking, UWBTrackerConfiguration,
        TUConfigSpecific, ToolConfigSpecific, ToolConfigCabledTool, ToolConfigBT, ToolConfigKorrinWifi,
        ToolConfigBrannic, ToolConfigVORTELMC, BuzzerConfig, BTBuzzerConfig, CableToolBuzzerConfig, VibratorConfig,
        ScannerConfig, TUConfigOpenProtocol, TUConfigOpenProtocolForWifi, TUConfigOpenProtocolForKorrin,
        TUConfigOpenProtocolForBrannic, TUConfigOpenProtocolForVORTELMC, BatteryMonitoringSettings, ToolConfig,
        TUConfig, TUMgrConfig, TUConfigBT, TUConfigCabledTool>();
    (void)registered;
}
