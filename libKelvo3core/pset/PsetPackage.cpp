#include "pset/PsetPackage.h"

#include "pset/BrakeStrategy.h"
#include "pset/CalibrationFactorsParameters.h"
#include "pset/CrossThreadPreventionParameters.h"
#include "pset/CurveParameters.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/EndPSetTime.h"
#include "pset/ErgoStopParameters.h"
#include "pset/GyroMonitoringParameters.h"
#include "pset/JogParameters.h"
#include "pset/JogParametersPerSpindle.h"
#include "pset/LooseningStrategy.h"
#include "pset/MeasurementControl.h"
#include "pset/OverallAngleControl.h"
#include "pset/OverallTimeMonitoring.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStrategy.h"
#include "pset/RehitMonitoringParameters.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/SelfTapStrategy.h"
#include "pset/SocketRelaxationParameters.h"
#include "pset/SpindleCheckParameters.h"
#include "pset/Strategy.h"
#include "pset/TighteningStrategy.h"
#include "pset/Vibration.h"
#include "pset/VORTELMCParameters.h"

void registerPsetPackage()
{
    static const bool registered = registerTableClasses<
        BrakeStrategy,
        CalibrationFactorsParameters,
        CrossThreadPreventionParameters,
        CurveParameters,
        CycleParameterPerSpindle,
        EndPSetTime,
        ErgoStopParameters,
        GyroMonitoringParameters,
        JogParameters,
        JogParametersPerSpindle,
        LooseningStrategy,
        MeasurementControl,
        OverallAngleControl,
        OverallTimeMonitoring,
        PrevailingBackwardStrategy,
        PrevailingControlTorqueStrategy,
        PrevailingForwardStrategy,
        PrevailingStrategy,
        RehitMonitoringParameters,
        ResidualTorqueAngleStrategy,
        SelfTapAdvancedStrategy,
        SelfTapStandardStrategy,
        SelfTapStrategy,
        SocketRelaxationParameters,
        SpindleCheckParameters,
        Strategy,
        TighteningStrategy,
        Vibration,
        VORTELMCParameters>();
    (void)registered;
}
