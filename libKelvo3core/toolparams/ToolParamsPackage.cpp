#include "toolparams/ToolParamsPackage.h"

#include "toolparams/AngleTransducer.h"
#include "toolparams/DriveError.h"
#include "toolparams/EmbeddedTorqueTransducer.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"
#include "toolparams/ToolCharacteristics.h"
#include "toolparams/ToolError.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/ToolMaintenance.h"
#include "toolparams/ToolProductionActionReport.h"
#include "toolparams/TorqueConfiguration.h"
#include "toolparams/VWXMLSpindleDatas.h"

void registerToolParamsPackage()
{
    static const bool registered = registerTableClasses<
        AngleTransducer,
        DriveError,
        EmbeddedTorqueTransducer,
        MaintenanceAlarm,
        MotorParameters,
        MotorTuneParameters,
        MotorTuneParametersCx4,
        ToolCharacteristics,
        ToolError,
        ToolIdentification,
        ToolMaintenance,
        ToolProductionActionReport,
        TorqueConfiguration,
        VWXMLSpindleDatas>();
    (void)registered;
}
