#include "protocol/ToolEEPROMWritingRequestData.h"

void ToolEEPROMWritingRequestData::declareFields(PayloadFieldTable<ToolEEPROMWritingRequestData>& table)
{
    table.integer(&ToolEEPROMWritingRequestData::iUnitId)
        .integer(&ToolEEPROMWritingRequestData::iSecondValue)
        .text(&ToolEEPROMWritingRequestData::sData);
}

RhpString ToolEEPROMWritingRequestData::composeAnswer(int32_t status, int32_t value, int32_t& answerFrameId) const
{
    answerFrameId = kAnswerFrameId;
    PayloadFieldWriter writer;
    writer.writeInt(status).writeInt(value);
    if (status == 1)
        writer.writeInt(iUnitId).writeInt(iSecondValue);
    return writer.text();
}
