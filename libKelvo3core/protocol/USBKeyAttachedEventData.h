// USBKeyAttachedEventData: event of frame 64: a USB key was plugged into the controller: the port, the key's
// contents as the controller keeps them and an optional flag (a payload of two fields leaves it as it was).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class USBKeyAttachedEventData : public FieldTableReply<USBKeyAttachedEventData, EventFrameData> {
public:
    USBKeyAttachedEventData()
    {
        bFlag = false;
        tUsbPort = 0;
    }
    ~USBKeyAttachedEventData() override = default;

    static void declareFields(ReplyFieldTable<USBKeyAttachedEventData>& table);

    MODEL_ATTRIBUTE(bool, bFlag, BFlag)
    MODEL_ATTRIBUTE(int32_t, tUsbPort, TUsbPort)
    MODEL_ATTRIBUTE(RhpString, sPersistedUSBKey, SPersistedUSBKey)
};

FIELD_TABLE_REPLY_EXTERN(USBKeyAttachedEventData)
