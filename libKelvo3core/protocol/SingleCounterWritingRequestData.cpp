#include "protocol/SingleCounterWritingRequestData.h"

void SingleCounterWritingRequestData::declareFields(PayloadFieldTable<SingleCounterWritingRequestData>& table)
{
    table.integer(&SingleCounterWritingRequestData::tOrderType)
        .integer(&SingleCounterWritingRequestData::eCounterId)
        .integer(&SingleCounterWritingRequestData::iCounterValue);
}

bool SingleCounterWritingRequestData::checkField(int32_t index, const char* field)
{
    if (index == 0) {
        tOrderType = PayloadNumbers::readInt(field);
        if (tOrderType == Enum_UPDATE)
            return true;
        KLOG(ERROR, kSourceFile, kDecodeMethod,
             OMString("Error because tOrderType is not Enum_UPDATE (") + field + ")");
        return false;
    }
    if (index == 1) {
        const int32_t counterId = PayloadNumbers::readInt(field);
        if (counterId >= 0 && counterId <= kLastCounterId)
            return true;
        KLOG(ERROR, kSourceFile, kDecodeMethod, OMString("Error when decoding counter id ") + field);
        return false;
    }
    return true;
}
