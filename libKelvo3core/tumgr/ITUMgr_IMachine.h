// ITUMgr_IMachine: the machine of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "pubsub/IMachine.h"
#include "serialization/GenericSingleton.h"

class ITUMgr_IMachine : public GenericSingleton<ITUMgr_IMachine>, public IMachine {
public:
    ITUMgr_IMachine() = default;
    ~ITUMgr_IMachine() override = default;
};
