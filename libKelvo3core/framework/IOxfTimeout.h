// IOxfTimeout: the timeout queries every event answers (neutral for events that are not timeouts).
// Thread rule: as IOxfEvent.
#pragma once

#include "framework/IOxfEvent.h"

#include <cstdint>

class IOxfTimeout : public IOxfEvent {
public:
    virtual void cancel() = 0;
    virtual bool isCanceled() const = 0;
    virtual uint32_t getDelayTime() const = 0;
    virtual void setDelayTime(uint32_t delay) = 0;
    virtual uint32_t getDueTime() const = 0;
    virtual void setDueTime(uint32_t dueTime) = 0;
};
