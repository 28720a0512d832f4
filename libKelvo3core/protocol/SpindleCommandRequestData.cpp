#include "protocol/SpindleCommandRequestData.h"

#include "protocol/PayloadReadOutcome.h"

SpindleCommandRequestData::SpindleCommandRequestData()
{
    iRotationCommand = 0;
    iRotationCommandType = 0;
    iTUId = -1;
}

void SpindleCommandRequestData::declareFields(PayloadFieldTable<SpindleCommandRequestData>& table)
{
    table.integer(&SpindleCommandRequestData::iRotationCommand)
        .integer(&SpindleCommandRequestData::iRotationCommandType)
        .integer(&SpindleCommandRequestData::iTUId);
}

namespace {
// Strictly between -1 and 3.
bool isRotationValue(int32_t value)
{
    return -1 < value && value < 3;
}
} // namespace

int32_t SpindleCommandRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 3, [this](int32_t index, const char* field) {
            if (index < 2 && !isRotationValue(PayloadNumbers::readInt(field)))
                return false;
            return fieldTable().store(*this, index, field);
        });
    return outcome.result(3);
}
