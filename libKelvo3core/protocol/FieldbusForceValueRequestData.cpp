#include "protocol/FieldbusForceValueRequestData.h"

#include "protocol/LoggedCommandDecoding.h"
#include "protocol/PayloadReadOutcome.h"

FieldbusForceValueRequestData::FieldbusForceValueRequestData()
{
    iForcingType = 0;
    iFirstNumber = 0;
    iSecondNumber = 0;
}

void FieldbusForceValueRequestData::declareFields(PayloadFieldTable<FieldbusForceValueRequestData>& table)
{
    table.integer(&FieldbusForceValueRequestData::iForcingType)
        .integer(&FieldbusForceValueRequestData::iFirstNumber)
        .integer(&FieldbusForceValueRequestData::iSecondNumber)
        .text(&FieldbusForceValueRequestData::sValue);
}

int32_t FieldbusForceValueRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 4, [this](int32_t index, const char* field) {
            if (index == 0)
                return checkFieldbusForcingType(static_cast<uint32_t>(PayloadNumbers::readInt(field)), iForcingType);
            return fieldTable().store(*this, index, field);
        });
    OMString message;
    const int32_t result = LoggedCommandDecoding::result(outcome, 4, message);
    if (!message.empty())
        KLOG(ERROR, "FieldbusForceValueRequestData.cpp", "FieldbusForceValueRequestData::decode", message);
    return result;
}
