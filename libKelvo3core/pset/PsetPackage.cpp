#include "pset/PsetPackage.h"

#include "pset/BrakeStep.h"
#include "pset/BrakeStrategy.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogMotorCtrl.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/LooseningStrategy.h"
#include "pset/MotorCtrl.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/SelfTapStep.h"
#include "pset/SelfTapStrategy.h"
#include "pset/SocketReleaseStep.h"
#include "pset/SpindleAction.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/Strategy.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"
#include "pset/VibrationOnNOKStep.h"

void registerPsetPackage()
{
    static const bool registered = registerTableClasses<
        BrakeStep,
        BrakeStrategy,
        ExternalToolStep,
        JogMotorCtrl,
        JogStep,
        LooseningOnNOKStep,
        LooseningStep,
        LooseningStrategy,
        MotorCtrl,
        PrevailingBackwardStrategy,
        PrevailingControlTorqueStrategy,
        PrevailingForwardStrategy,
        PrevailingStep,
        PrevailingStrategy,
        ResidualTorqueAngleStep,
        ResidualTorqueAngleStrategy,
        SelfTapAdvancedStrategy,
        SelfTapStandardStrategy,
        SelfTapStep,
        SelfTapStrategy,
        SocketReleaseStep,
        SpindleAction,
        SpindleActionWithMotorCtrl,
        Strategy,
        TighteningMotorCtrl,
        TighteningStep,
        TighteningStrategy,
        VibrationOnNOKStep>();
    (void)registered;
}
