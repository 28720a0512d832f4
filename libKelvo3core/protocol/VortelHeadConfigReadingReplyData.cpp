#include "protocol/VortelHeadConfigReadingReplyData.h"

void VortelHeadConfigReadingReplyData::declareTable(SerializableClassTable<VortelHeadConfigReadingReplyData>& table)
{
    table.name("VortelHeadConfigReadingReplyData")
        .attribute(1, "mBinarySerializedVortelHead", &VortelHeadConfigReadingReplyData::mBinarySerializedVortelHead,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(VortelHeadConfigReadingReplyData)
