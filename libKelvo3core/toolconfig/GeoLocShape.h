// GeoLocShape: abstract base of the geometric shapes of the geolocation configuration. Its kind (tShapeType)
// is held but not stored; a shape only holds, copies, compares and stores its data, it computes no geometry.
// Loading does not reset the base (its reset before reading does nothing).
// Not thread-safe: a plain value.
#pragma once

#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class GeoLocShape : public SerializableTable<GeoLocShape, SerializableCompatiblePersistentItem> {
public:
    ~GeoLocShape() override = default;

    static void declareTable(SerializableClassTable<GeoLocShape>& table);

    void resetToDefault() override {}

    // A new object of the same class, copied from this one (the caller owns it).
    virtual GeoLocShape* clone() const = 0;
    // The shape kind of the object's class.
    virtual int32_t getShapeType() const = 0;
    virtual bool operator!=(const GeoLocShape& other) const { return !(*this == other); }
    // Takes the other's kind; nothing else is copied.
    virtual GeoLocShape& operator=(const GeoLocShape& other)
    {
        tShapeType = other.getShapeType();
        return *this;
    }
    virtual bool operator==(const GeoLocShape& other) const = 0;

    int32_t getTShapeType() const { return tShapeType; }

protected:
    GeoLocShape() = default;
    GeoLocShape(const GeoLocShape&) = delete;

    // 0 in a bare shape; each concrete class sets its own kind.
    int32_t tShapeType = 0;
};

SERIALIZABLE_TABLE_EXTERN(GeoLocShape)
