#include "toolconfig/GeoLocShape.h"

void GeoLocShape::declareTable(SerializableClassTable<GeoLocShape>& table)
{
    table.name("GeoLocShape");
}
