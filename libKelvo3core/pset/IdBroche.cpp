#include "pset/IdBroche.h"

#include "pset/IdBrocheActionLinkRow.h"

void IdBroche::declareTable(SerializableClassTable<IdBroche>& table)
{
    table.name("IdBroche").attribute(0, "iSpindleNb", &IdBroche::iSpindleNb, 0).linkRow(new IdBrocheActionLinkRow());
}

bool IdBroche::isIdentical(const IdBroche* other) const
{
    return other == this || (other != nullptr && tableEquals(*other));
}

SERIALIZABLE_TABLE_INSTANCE(IdBroche)
