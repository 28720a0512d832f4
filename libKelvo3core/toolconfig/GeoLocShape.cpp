#include "toolconfig/GeoLocShape.h"

void GeoLocShape::declareTable(SerializableClassTable<GeoLocShape>& table)
{
    table.name("GeoLocShape");
}

SERIALIZABLE_TABLE_INSTANCE(GeoLocShape)
