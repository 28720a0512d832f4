// AccessControlSettingWritingRequestData: the request payload of a write of the access-control setting: order type,
// PIN text, then the serialised access-control configuration (the PIN travels first).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class AccessControlSettingWritingRequestData
    : public TabledRequest<AccessControlSettingWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<AccessControlSettingWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sAccessControlConfig, SAccessControlConfig)
    MODEL_ATTRIBUTE(RhpString, sPIN, SPIN)
};
