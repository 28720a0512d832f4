// USBKeyDetachedEventData: event of frame 65: a USB key was removed from the port given.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class USBKeyDetachedEventData : public FieldTableReply<USBKeyDetachedEventData, EventFrameData> {
public:
    USBKeyDetachedEventData() { tUsbPort = 0; }
    ~USBKeyDetachedEventData() override = default;

    static void declareFields(ReplyFieldTable<USBKeyDetachedEventData>& table);

    MODEL_ATTRIBUTE(int32_t, tUsbPort, TUsbPort)
};

FIELD_TABLE_REPLY_EXTERN(USBKeyDetachedEventData)
