// ITUMgr_IIOAccessoryOnTool: the IO accessories on the tools of the tightening-unit manager. Reached through
// GetInstance (null: nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "serialization/GenericSingleton.h"

class ITUMgr_IIOAccessoryOnTool : public GenericSingleton<ITUMgr_IIOAccessoryOnTool> {
public:
    ITUMgr_IIOAccessoryOnTool() = default;
    ~ITUMgr_IIOAccessoryOnTool() override = default;
};
