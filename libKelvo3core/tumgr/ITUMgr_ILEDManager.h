// ITUMgr_ILEDManager: the LED management of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "pubsub/ILEDManager.h"
#include "serialization/GenericSingleton.h"

class ITUMgr_ILEDManager : public GenericSingleton<ITUMgr_ILEDManager>, public ILEDManager {
public:
    ITUMgr_ILEDManager() = default;
    ~ITUMgr_ILEDManager() override = default;
};
