// ToolServiceLockStatusEventDataV4: event of frame 63 from protocol version 4 on: the whole lock status of one
// tool, a tool services lock status serialised in the binary form, carried as bytes (the event does not read
// it). Refusals are logged at ERROR.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/SerializedEventData.h"
#include "serialization/SerializableTable.h"

class ToolServiceLockStatusEventDataV4
    : public SerializableTable<ToolServiceLockStatusEventDataV4, SerializedEventData> {
public:
    ToolServiceLockStatusEventDataV4() { resetToDefault(); }
    ~ToolServiceLockStatusEventDataV4() override = default;
    SERIALIZABLE_TABLE_COPY(ToolServiceLockStatusEventDataV4)

    static void declareTable(SerializableClassTable<ToolServiceLockStatusEventDataV4>& table);

    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedConfig() const { return aBinarySerializedConfig; }
    void setABinarySerializedConfig(const RhpBinary& value) { aBinarySerializedConfig = value; }

protected:
    bool logsRefusals() const override { return true; }

private:
    RhpBinary aBinarySerializedConfig;
};

SERIALIZABLE_TABLE_EXTERN(ToolServiceLockStatusEventDataV4)
