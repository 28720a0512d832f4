#include "pset/PsetPackage.h"

#include "pset/BrakeStrategy.h"
#include "pset/JogMotorCtrl.h"
#include "pset/LooseningStep.h"
#include "pset/LooseningStrategy.h"
#include "pset/MotorCtrl.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/SelfTapStep.h"
#include "pset/SelfTapStrategy.h"
#include "pset/SpindleAction.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/Strategy.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"

void registerPsetPackage()
{
    static const bool registered = registerTableClasses<
        BrakeStrategy,
        JogMotorCtrl,
        LooseningStep,
        LooseningStrategy,
        MotorCtrl,
        PrevailingBackwardStrategy,
        PrevailingControlTorqueStrategy,
        PrevailingForwardStrategy,
        PrevailingStep,
        PrevailingStrategy,
        ResidualTorqueAngleStrategy,
        SelfTapAdvancedStrategy,
        SelfTapStandardStrategy,
        SelfTapStep,
        SelfTapStrategy,
        SpindleAction,
        SpindleActionWithMotorCtrl,
        Strategy,
        TighteningMotorCtrl,
        TighteningStep,
        TighteningStrategy>();
    (void)registered;
}
