// ITUMgr_BatteryToolPairing: the pairing of battery tools by the tightening-unit manager. Reached through
// GetInstance (null: nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "serialization/GenericSingleton.h"

class ITUMgr_BatteryToolPairing : public GenericSingleton<ITUMgr_BatteryToolPairing> {
public:
    ITUMgr_BatteryToolPairing() = default;
    ~ITUMgr_BatteryToolPairing() override = default;
};
