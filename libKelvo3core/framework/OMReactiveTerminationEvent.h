// OMReactiveTerminationEvent: a stand-alone reactive termination event. Never freed by destroy.
// Thread rule: as OMEvent.
#pragma once

#include "framework/OMEvent.h"

class OMReactiveTerminationEvent : public OMEvent {
public:
    OMReactiveTerminationEvent();
    ~OMReactiveTerminationEvent() override;
    bool isTypeOf(ID id) const override;
};
