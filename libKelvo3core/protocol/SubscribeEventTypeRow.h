// SubscribeEventTypeRow<Owner>: the subscribed event type of a subscription event: written as a 32-bit int,
// read back as a 16-bit one (0 when absent), kept only from 0 to the last type; any other value becomes 0 with
// the reading error "Reading Error param : tSubscribeEventType set to default value :
// SUBSCRIBE_EVENT_TYPE_PSET_SELECTED" at ERROR; the reset gives -1.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableWidthRow.h"

#include <cstdint>

template <typename Owner>
class SubscribeEventTypeRow : public SerializableWidthRow<int32_t, int16_t> {
    typedef SerializableWidthRow<int32_t, int16_t> Base;

public:
    static constexpr int32_t kTypeCount = 45;

    SubscribeEventTypeRow(uint32_t number, const char* name, int32_t Owner::*member, int32_t resetValue,
                          const OMString& unit)
        : Base(number, name, offsetOf(member), 0, 0,
               SerializableEnumCheck{-1, kTypeCount, "SUBSCRIBE_EVENT_TYPE", "SUBSCRIBE_EVENT_TYPE_PSET_SELECTED"},
               &SerializableAttributeRow<Owner>::loggerAt, unit, "unserializeAttributes"),
          m_reset(resetValue)
    {
    }

    void writeAt(const void* owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(getNumber(), getName(), memberAt<int32_t>(owner, offset()));
    }
    void resetAt(void* owner) const override { memberAt<int32_t>(owner, offset()) = m_reset; }

private:
    int32_t m_reset;
};
