#include "protocol/TuConfigEventData.h"

#include "toolconfig/TUMgrConfig.h"

void TuConfigEventData::declareFields(ReplyFieldTable<TuConfigEventData>& table)
{
    table.id().payloadText();
}

bool TuConfigEventData::readTUMgrConfig(TUMgrConfig& config) const
{
    Enum_SerializationType detected = SERIALIZATION_AUTODETECTION;
    return config.unserialize(getData(), detected);
}

bool TuConfigEventData::setTUMgrConfig(const TUMgrConfig& config, Enum_SerializationType type)
{
    RhpString text;
    if (!config.serialize(text, type))
        return false;
    setData(text);
    return true;
}

FIELD_TABLE_REPLY_INSTANCE(TuConfigEventData)
