// OMEndThreadEvent: embedded in every thread; the event that ends its loop. Never freed by destroy.
// Thread rule: as OMEvent.
#pragma once

#include "framework/OMEvent.h"

class OMEndThreadEvent : public OMEvent {
public:
    OMEndThreadEvent();
    ~OMEndThreadEvent() override;
    bool isTypeOf(ID id) const override;
};
