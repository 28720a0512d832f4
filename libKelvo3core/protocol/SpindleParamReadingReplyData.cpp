#include "protocol/SpindleParamReadingReplyData.h"

#include "protocol/PayloadFieldWriter.h"

void SpindleParamReadingReplyData::declareTable(SerializableClassTable<SpindleParamReadingReplyData>& table)
{
    // The reset before a load empties the parameters only.
    table.name("SpindleParamReadingReplyData")
        .attribute(1, "aBinarySerializedToolParameters", &SpindleParamReadingReplyData::aBinarySerializedToolParameters,
                   RhpBinary())
        .attribute<int32_t>(2, "iId", &SpindleParamReadingReplyData::iUnitId, 0)
        .notReset();
}

void SpindleParamReadingReplyData::declareFields(ReplyFieldTable<SpindleParamReadingReplyData>& table)
{
    table.id().payloadText();
}

const ReplyFieldTable<SpindleParamReadingReplyData>& SpindleParamReadingReplyData::fieldTable()
{
    static const ReplyFieldTable<SpindleParamReadingReplyData>* const table = [] {
        auto* t = new ReplyFieldTable<SpindleParamReadingReplyData>();
        declareFields(*t);
        return t;
    }();
    return *table;
}

int32_t SpindleParamReadingReplyData::decode(char* text, int32_t length)
{
    if (length < 0)
        return -1;
    if (isSerializedForm())
        return decodeSerialized(text, length);
    return fieldTable().decode(*this, text, length).result();
}

RhpString SpindleParamReadingReplyData::encode() const
{
    PayloadFieldWriter writer;
    fieldTable().encode(*this, writer, getProtocolVersion());
    return writer.text();
}

bool SpindleParamReadingReplyData::isEncodable() const
{
    if (isSerializedForm())
        return true;
    PayloadFieldWriter writer;
    fieldTable().encode(*this, writer, getProtocolVersion());
    return writer.isEncodable();
}

RhpBinary SpindleParamReadingReplyData::encodeBinary() const
{
    if (isSerializedForm())
        return encodeSerialized();
    return ReadingReplyData::encodeBinary();
}

SERIALIZABLE_TABLE_INSTANCE(SpindleParamReadingReplyData)
