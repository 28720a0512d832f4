#include "pset/PsetPackage.h"

#include "pset/BrakeStrategy.h"
#include "pset/LooseningStrategy.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStrategy.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/SelfTapStrategy.h"
#include "pset/Strategy.h"
#include "pset/TighteningStrategy.h"

void registerPsetPackage()
{
    static const bool registered = registerTableClasses<
        BrakeStrategy,
        LooseningStrategy,
        PrevailingBackwardStrategy,
        PrevailingControlTorqueStrategy,
        PrevailingForwardStrategy,
        PrevailingStrategy,
        ResidualTorqueAngleStrategy,
        SelfTapAdvancedStrategy,
        SelfTapStandardStrategy,
        SelfTapStrategy,
        Strategy,
        TighteningStrategy>();
    (void)registered;
}
