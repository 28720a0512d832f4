#include "pset/PsetPackage.h"

#include "pset/BrakeStrategy.h"
#include "pset/JogMotorCtrl.h"
#include "pset/LooseningStrategy.h"
#include "pset/MotorCtrl.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStrategy.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/SelfTapStrategy.h"
#include "pset/Strategy.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStrategy.h"

void registerPsetPackage()
{
    static const bool registered = registerTableClasses<
        BrakeStrategy,
        JogMotorCtrl,
        LooseningStrategy,
        MotorCtrl,
        PrevailingBackwardStrategy,
        PrevailingControlTorqueStrategy,
        PrevailingForwardStrategy,
        PrevailingStrategy,
        ResidualTorqueAngleStrategy,
        SelfTapAdvancedStrategy,
        SelfTapStandardStrategy,
        SelfTapStrategy,
        Strategy,
        TighteningMotorCtrl,
        TighteningStrategy>();
    (void)registered;
}
