// ITUMgrToolParam: the tool parameters of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "serialization/GenericSingleton.h"

class ITUMgrToolParam : public GenericSingleton<ITUMgrToolParam> {
public:
    ITUMgrToolParam() = default;
    ~ITUMgrToolParam() override = default;
};
