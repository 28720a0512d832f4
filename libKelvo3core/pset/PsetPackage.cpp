#include "pset/PsetPackage.h"

#include "pset/ANOKGroup.h"
#include "pset/ANOKGroupList.h"
#include "pset/ActOnNOKParametersPerSpin.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/BrakeStep.h"
#include "pset/BrakeStrategy.h"
#include "pset/CalibrationFactorsParameters.h"
#include "pset/CrossThreadPreventionParameters.h"
#include "pset/CurveParameters.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/EndMacStep.h"
#include "pset/EndPSetTime.h"
#include "pset/ErgoStopParameters.h"
#include "pset/ExternalToolStep.h"
#include "pset/GroupOfTools.h"
#include "pset/GyroMonitoringParameters.h"
#include "pset/IdBroche.h"
#include "pset/JogMotorCtrl.h"
#include "pset/JogParameters.h"
#include "pset/JogParametersPerSpindle.h"
#include "pset/JogStep.h"
#include "pset/JumpMacStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/LooseningStrategy.h"
#include "pset/MacStep.h"
#include "pset/MeasurementControl.h"
#include "pset/MotorCtrl.h"
#include "pset/OverallAngleControl.h"
#include "pset/OverallTimeMonitoring.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/PsetInfo.h"
#include "pset/PsetList.h"
#include "pset/RehitMonitoringParameters.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/RotationMacStep.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/SelfTapStep.h"
#include "pset/SelfTapStrategy.h"
#include "pset/SocketRelaxationParameters.h"
#include "pset/SocketReleaseStep.h"
#include "pset/SpindleAction.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/SpindleCheckParameters.h"
#include "pset/SpindlePrg.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/Strategy.h"
#include "pset/SynchroMacStep.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"
#include "pset/VORTELMCParameters.h"
#include "pset/Vibration.h"
#include "pset/VibrationOnNOKStep.h"

void registerPsetPackage()
{
    static const bool registered = registerTableClasses<
        ANOKGroup, ANOKGroupList, ActOnNOKParametersPerSpin, ActionOnNOKMacStep, BrakeStep, BrakeStrategy,
        CalibrationFactorsParameters, CrossThreadPreventionParameters, CurveParameters, Cycle, CycleParameterPerSpindle,
        EndMacStep, EndPSetTime, ErgoStopParameters, ExternalToolStep, GroupOfTools, GyroMonitoringParameters, IdBroche,
        JogMotorCtrl, JogParameters, JogParametersPerSpindle, JogStep, JumpMacStep, LooseningOnNOKStep, LooseningStep,
        LooseningStrategy, MacStep, MeasurementControl, MotorCtrl, OverallAngleControl, OverallTimeMonitoring,
        PrevailingBackwardStrategy, PrevailingControlTorqueStrategy, PrevailingForwardStrategy, PrevailingStep,
        PrevailingStrategy, PsetInfo, PsetList, RehitMonitoringParameters, ResidualTorqueAngleStep,
        ResidualTorqueAngleStrategy, RotationMacStep, SelfTapAdvancedStrategy, SelfTapStandardStrategy, SelfTapStep,
        SelfTapStrategy, SocketRelaxationParameters, SocketReleaseStep, SpindleAction, SpindleActionWithMotorCtrl,
        SpindleCheckParameters, SpindlePrg, SpindlePrgForBT, Strategy, SynchroMacStep, TighteningMotorCtrl,
        TighteningStep, TighteningStrategy, Vibration, VibrationOnNOKStep, VORTELMCParameters>();
    (void)registered;
}
