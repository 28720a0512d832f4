// ITUMgr_ISGCycle: the cycle services of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "pubsub/ISGCycle.h"
#include "serialization/GenericSingleton.h"

class ITUMgr_ISGCycle : public GenericSingleton<ITUMgr_ISGCycle>, public ISGCycle {
public:
    ITUMgr_ISGCycle() = default;
    ~ITUMgr_ISGCycle() override = default;
};
