// ITUMgr_TUCharacteristics: the characteristics of the tightening units, as the tightening-unit manager hands
// them out. Reached through GetInstance (null: nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "serialization/GenericSingleton.h"

#include <cstdint>

class TUCharacteristics;

class ITUMgr_TUCharacteristics : public GenericSingleton<ITUMgr_TUCharacteristics> {
public:
    ITUMgr_TUCharacteristics() = default;
    ~ITUMgr_TUCharacteristics() override = default;

    // The characteristics of that unit, or null; kept by the manager.
    virtual TUCharacteristics* getTUCharacteristics(int32_t tightUnitId) = 0;
};
