#include "toolconfig/TUConfigSpecific.h"

bool TUConfigSpecific::operator==(const TUConfigSpecific& other) const
{
    return SerializableTreeOperations::treesEqual(*this, other);
}

SERIALIZABLE_TABLE_INSTANCE(TUConfigSpecific)
