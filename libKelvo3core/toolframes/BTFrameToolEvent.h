// BTFrameToolEvent: the codec interface of the battery tool's tool events; one concrete codec per record layout, named
// after the interface version that introduced the layout. No data. A build returns true when it appended its record,
// unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the thread of
// the tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstdint>

class BTFrameToolEvent : public Loggable {
public:
    BTFrameToolEvent() = default;
    BTFrameToolEvent(const BTFrameToolEvent&) = delete;
    BTFrameToolEvent& operator=(const BTFrameToolEvent&) = delete;
    ~BTFrameToolEvent() override = default;

    // One byte per event list.
    virtual bool build(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
                       const OMList<Enum_BTToolEvent>& second)
        = 0;
    // The record's events are appended to the lists; hasThirdCounter: whether the record carries the third counter.
    virtual int32_t extract(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                            uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter, const RhpBinary& aBuffer)
        = 0;
    virtual int32_t extractCounters(uint32_t& counter1, uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter,
                                    const RhpBinary& aBuffer)
        = 0;
};
