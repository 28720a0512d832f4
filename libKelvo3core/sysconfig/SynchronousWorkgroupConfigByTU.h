// SynchronousWorkgroupConfigByTU: the synchronous workgroup entry of one tightening unit: its number and the
// number of tools it gives the primary controller. A new entry counts 3 tools, a reset one 0.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class SynchronousWorkgroupConfigByTU : public SerializableTable<SynchronousWorkgroupConfigByTU> {
public:
    SynchronousWorkgroupConfigByTU();
    SERIALIZABLE_TABLE_COPY(SynchronousWorkgroupConfigByTU)

    static void declareTable(SerializableClassTable<SynchronousWorkgroupConfigByTU>& table);

    MODEL_ATTRIBUTE(uint32_t, uiNbToolForPrimary, UiNbToolForPrimary)
    MODEL_ATTRIBUTE(uint32_t, uiTU, UiTU)
};

SERIALIZABLE_TABLE_EXTERN(SynchronousWorkgroupConfigByTU)
