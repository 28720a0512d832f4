// TuConfigEventData: event of frame 70: the tightening-unit configuration: the unit as the unit id, and the
// configuration of the tightening-unit manager (a TUMgrConfig) as the payload text, written in any form of the
// serialisers and read back with the form detected.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"
#include "serialization/Enum_SerializationType.h"

#include <cstdint>

class TUMgrConfig;

class TuConfigEventData : public FieldTableReply<TuConfigEventData, EventFrameData> {
public:
    TuConfigEventData() = default;
    ~TuConfigEventData() override = default;

    static void declareFields(ReplyFieldTable<TuConfigEventData>& table);

    // Reads the configuration of the payload text into config (the form detected); false when it does not read.
    bool readTUMgrConfig(TUMgrConfig& config) const;
    // Makes the payload text the configuration written in that form; false when it cannot be written.
    bool setTUMgrConfig(const TUMgrConfig& config, Enum_SerializationType type = SERIALIZATION_MARKUP);
};

FIELD_TABLE_REPLY_EXTERN(TuConfigEventData)
