/*
 * Gives a three-coordinate shape its table, with zero defaults, and its comparison with other
 * shapes.
 */
#include "toolconfig/Point.h"

void Point::declareTable(SerializableClassTable<Point>& table)
{
    table.name("Point")
        .numbersWithin(0.0)
        .attribute(1, "rX", &Point::rX, 0.0)
        .attribute(2, "rY", &Point::rY, 0.0)
        .attribute(3, "rZ", &Point::rZ, 0.0);
}

Point::Point(double x, double y, double z)
{
    tShapeType = kShapeType;
    rX = x;
    rY = y;
    rZ = z;
}

bool Point::operator==(const GeoLocShape& other) const
{
    // This test must stay ahead of the cast, which is valid only for a shape of the same kind.
    if (tShapeType != other.getShapeType())
        return false;
    return sameCoordinates(static_cast<const Point&>(other));
}

SERIALIZABLE_TABLE_INSTANCE(Point)
