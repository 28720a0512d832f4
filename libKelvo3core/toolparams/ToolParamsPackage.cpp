/*
 * Registers the serializable classes of the tool parameter group with a single call to
 * registerTableClasses. The includes supply the types named in its template argument list, so a
 * class added to the list needs its header here as well.
 */
#include "toolparams/ToolParamsPackage.h"

#include "toolparams/AngleTransducer.h"
#include "toolparams/CableError.h"
#include "toolparams/DriveError.h"
#include "toolparams/EndFitting.h"
#include "toolparams/EmbeddedTorqueTransducer.h"
#include "toolparams/InfoItem.h"
#include "toolparams/Kelvo3ParamForDll.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolAccessoryConfiguration.h"
#include "toolparams/ToolCharacteristics.h"
#include "toolparams/ToolError.h"
#include "toolparams/ToolHMI.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/ToolLights.h"
#include "toolparams/ToolMaintenance.h"
#include "toolparams/ToolParameters.h"
#include "toolparams/ToolTriggerConfiguration.h"
#include "toolparams/ToolProductionActionReport.h"
#include "toolparams/TorqueConfiguration.h"
#include "toolparams/UsrInfo.h"
#include "toolparams/UsrInfoId.h"
#include "toolparams/VELUStatus.h"
#include "toolparams/VoltageSupervision.h"
#include "toolparams/VWXMLSpindleDatas.h"

void registerToolParamsPackage()
{
    // The call sits in the initialiser of a function-local static, so it runs the first time
    // control gets here and later calls of the function skip it; C++ also makes concurrent first
    // callers wait for that one run. The result is stored but not tested, and the cast to void
    // only keeps the variable from being reported as unused.
    static const bool registered = registerTableClasses<
        AngleTransducer, DriveError, EmbeddedTorqueTransducer, EndFitting, MaintenanceAlarm, MotorParameters,
        MotorTuneParameters, MotorTuneParametersCx4, RemovableAccessory, TemperatureSupervision,
        ToolAccessoryConfiguration, ToolCharacteristics, ToolError, ToolHMI, ToolIdentification, ToolLights,
        ToolMaintenance, ToolParameters, ToolTriggerConfiguration, ToolProductionActionReport, TorqueConfiguration,
        VoltageSupervision, VWXMLSpindleDatas, CableError, VELUStatus, Kelvo3ParamForDll, InfoItem, UsrInfoId,
        UsrInfo>();
    (void)registered;
}
