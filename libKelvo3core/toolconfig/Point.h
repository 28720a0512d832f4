// Point: a point of the geolocation configuration given by three coordinates (shape kind 1), compared
// exactly (a NaN coordinate equals nothing, 0 and -0 are equal).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "toolconfig/GeoLocShape.h"

class Point : public SerializableTable<Point, GeoLocShape> {
public:
    static constexpr int32_t kShapeType = 1;

    Point() : Point(0.0, 0.0, 0.0) {}
    Point(double x, double y, double z);
    // Copies the coordinates; the kind stays 1.
    SERIALIZABLE_TABLE_COPY(Point)
    using GeoLocShape::operator=;
    ~Point() override = default;

    static void declareTable(SerializableClassTable<Point>& table);

    GeoLocShape* clone() const override { return new Point(*this); }
    int32_t getShapeType() const override { return kShapeType; }
    // False for a shape of another kind; otherwise the coordinates compared exactly.
    bool operator==(const GeoLocShape& other) const override;
    // By hand rather than from the table: the table's equality takes an object as equal to itself, while a
    // point with a NaN coordinate equals nothing, itself included.
    bool operator==(const Point& other) const { return sameCoordinates(other); }
    bool operator!=(const Point& other) const { return !sameCoordinates(other); }

private:
    bool sameCoordinates(const Point& other) const { return rX == other.rX && rY == other.rY && rZ == other.rZ; }

    MODEL_ATTRIBUTE(double, rX, RX)
    MODEL_ATTRIBUTE(double, rY, RY)
    MODEL_ATTRIBUTE(double, rZ, RZ)
};

SERIALIZABLE_TABLE_EXTERN(Point)
