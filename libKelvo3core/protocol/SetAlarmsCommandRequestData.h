// SetAlarmsCommandRequestData: the command payload that sets three alarm values. Made only when a received request
// frame is decoded: it reads its three fields and sends an empty payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class SetAlarmsCommandRequestData : public TabledRequest<SetAlarmsCommandRequestData, CommandRequestData> {
public:
    SetAlarmsCommandRequestData();

    static void declareFields(PayloadFieldTable<SetAlarmsCommandRequestData>& table);
    RhpString encode() const override { return RhpString(); }

    MODEL_ATTRIBUTE(int32_t, iFirstAlarm, IFirstAlarm)
    MODEL_ATTRIBUTE(int32_t, iSecondAlarm, ISecondAlarm)
    MODEL_ATTRIBUTE(int32_t, iThirdAlarm, IThirdAlarm)
};
