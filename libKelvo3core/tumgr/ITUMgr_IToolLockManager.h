// ITUMgr_IToolLockManager: the tool locks of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "pubsub/IToolLockManager.h"
#include "serialization/GenericSingleton.h"

class ITUMgr_IToolLockManager : public GenericSingleton<ITUMgr_IToolLockManager>, public IToolLockManager {
public:
    ITUMgr_IToolLockManager() = default;
    ~ITUMgr_IToolLockManager() override = default;
};
