#include "protocol/IOActivateOutputCommandRequestData.h"

#include "protocol/PayloadReadOutcome.h"

IOActivateOutputCommandRequestData::IOActivateOutputCommandRequestData()
{
    iFirstOutputCode = 0;
    iSecondOutputCode = 0;
    iThirdOutputValue = 0;
    iFourthOutputValue = 0;
}

void IOActivateOutputCommandRequestData::declareFields(PayloadFieldTable<IOActivateOutputCommandRequestData>& table)
{
    table.integer(&IOActivateOutputCommandRequestData::iFirstOutputCode)
        .integer(&IOActivateOutputCommandRequestData::iSecondOutputCode)
        .integer(&IOActivateOutputCommandRequestData::iThirdOutputValue)
        .integer(&IOActivateOutputCommandRequestData::iFourthOutputValue);
}

int32_t IOActivateOutputCommandRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 4, [this](int32_t index, const char* field) {
            if (index == 0)
                return checkFourValues(PayloadNumbers::readInt(field), iFirstOutputCode);
            if (index == 1)
                return checkMappedFourValues(PayloadNumbers::readInt(field), iSecondOutputCode);
            return fieldTable().store(*this, index, field);
        });
    return outcome.result(4);
}
