// AccessControlConfig: the access-control setting of a controller, one mode value (the mode codes of the
// controller protocol's access-control requests, passed on unchanged and read back without a check).
// Not thread-safe: a plain value, made for one request.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class AccessControlConfig : public SerializableTable<AccessControlConfig, SerializableCompatiblePersistentItem> {
public:
    AccessControlConfig() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(AccessControlConfig)
    ~AccessControlConfig() override = default;

    static void declareTable(SerializableClassTable<AccessControlConfig>& table);

    MODEL_ATTRIBUTE(int32_t, eMode, EMode)
};

SERIALIZABLE_TABLE_EXTERN(AccessControlConfig)
