// OMNullEvent: the trigger under which completion (null) transitions run; lives on the stack of the
// null-transition loop.
// Thread rule: used on one thread only.
#pragma once

#include "framework/OMEvent.h"

class OMNullEvent : public OMEvent {
public:
    OMNullEvent();
    ~OMNullEvent() override;
    bool isTypeOf(ID id) const override;
};
