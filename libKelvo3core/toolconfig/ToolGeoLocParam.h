// ToolGeoLocParam: abstract base of a tool's geolocation settings (a tracked tag, or a tool positioned by
// speakers). Holds the tag id, stored, and the device kind of the concrete class, held and compared but not
// stored; a tool configuration creates, copies and compares its object by that kind.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class ToolGeoLocParam : public SerializableTable<ToolGeoLocParam, SerializableCompatiblePersistentItem> {
public:
    ~ToolGeoLocParam() override = default;

    static void declareTable(SerializableClassTable<ToolGeoLocParam>& table);

    // A new object of the same class, copied from this one (the caller owns it).
    virtual ToolGeoLocParam* clone() const = 0;

    // The kind is set by the concrete class and changes only through a copy.
    int32_t getTGeoLocDeviceType() const { return tGeoLocDeviceType; }

    MODEL_ATTRIBUTE(uint32_t, eGeoTagId, EGeoTagId)

protected:
    ToolGeoLocParam() = default;
    ToolGeoLocParam(const ToolGeoLocParam&) = delete;

    // For the constructor of the concrete class.
    void setDeviceType(GEOLOC_DEVICE_TYPE deviceType) { tGeoLocDeviceType = deviceType; }

private:
    int32_t tGeoLocDeviceType = GEOLOC_DEVICE_TYPE_NONE;
};

SERIALIZABLE_TABLE_EXTERN(ToolGeoLocParam)
