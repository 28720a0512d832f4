// SubscriptionEventData: event of frame 17: one event of a subscribed type and its content (a serialised
// result for type 27, bytes passed on for type 40, as the type says). The type is written as a 32-bit int and
// read back as a 16-bit one; a type out of 0 to 44 reads as 0, logged at ERROR.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/SerializedEventData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class SubscriptionEventData : public SerializableTable<SubscriptionEventData, SerializedEventData> {
public:
    // The type put in place of one out of range, and the types the client reads.
    static constexpr int32_t kPsetSelected = 0;
    static constexpr int32_t kAssemblyProcessStatus = 2;
    static constexpr int32_t kNewResult = 27;
    static constexpr int32_t kVwxmlGroupsStatus = 40;

    SubscriptionEventData() { resetToDefault(); }
    ~SubscriptionEventData() override = default;
    SERIALIZABLE_TABLE_COPY(SubscriptionEventData)

    static void declareTable(SerializableClassTable<SubscriptionEventData>& table);

    int32_t getTSubscribeEventType() const { return tSubscribeEventType; }
    void setTSubscribeEventType(int32_t value) { tSubscribeEventType = value; }
    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerialized() const { return aBinarySerialized; }
    void setABinarySerialized(const RhpBinary& value) { aBinarySerialized = value; }

protected:
    bool logsRefusals() const override { return true; }

private:
    int32_t tSubscribeEventType = -1;
    RhpBinary aBinarySerialized;
};

SERIALIZABLE_TABLE_EXTERN(SubscriptionEventData)
