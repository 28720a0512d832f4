#include "conditions/ConditionsPackage.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlBrakeRundown.h"
#include "conditions/ControlBraking.h"
#include "conditions/ControlGenericTorqueRate.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlResidualTorqueAngle.h"
#include "conditions/ControlSeating.h"
#include "conditions/ControlSelfTap.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/ControlTorqueRate.h"
#include "conditions/ControlYieldPoint.h"
#include "conditions/ControlZeroTorqueAngle.h"
#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringCondition.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorque.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "conditions/StopCondition.h"

void registerConditionsPackage()
{
    static const bool registered = registerTableClasses<
        ControlAngle, ControlBrakeRundown, ControlBraking, ControlGenericTorqueRate, ControlPrevailing,
        ControlResidualTorqueAngle, ControlSeating, ControlSelfTap, ControlTorque, ControlTorqueANDAngle,
        ControlTorqueORAngle, ControlTorqueRate, ControlYieldPoint, ControlZeroTorqueAngle, Monitoring2ndPartAngle,
        Monitoring2ndSensor, MonitoringAngle, MonitoringCondition, MonitoringCurrent, MonitoringPulses, MonitoringRehit,
        MonitoringRundownAngle, MonitoringSlipOff, MonitoringStickSlip, MonitoringTime, MonitoringTorque,
        MonitoringTorqueRate, MonitoringTorqueRatio, MonitoringYieldPoint, StopCondition>();
    (void)registered;
}
