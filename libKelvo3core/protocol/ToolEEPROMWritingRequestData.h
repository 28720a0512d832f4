// ToolEEPROMWritingRequestData: the request payload of a write of a tool's EEPROM data: the integer id, a second
// integer and the data text, read from a received frame; nothing is sent. It also composes the payload of its
// answer (frame 1031).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ToolEEPROMWritingRequestData : public TabledRequest<ToolEEPROMWritingRequestData, WritingRequestData> {
public:
    ToolEEPROMWritingRequestData() { iSecondValue = 0; }

    static void declareFields(PayloadFieldTable<ToolEEPROMWritingRequestData>& table);
    // Made only when a received request frame is decoded: sends an empty payload.
    RhpString encode() const override { return RhpString(); }

    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)

    // The frame id of the answer.
    static constexpr int32_t kAnswerFrameId = 1031;
    // The answer's payload, its frame id in answerFrameId: for status 1 the status, value and the two integers,
    // for any other status the status and value, each followed by the separator.
    RhpString composeAnswer(int32_t status, int32_t value, int32_t& answerFrameId) const;
};
