#include "protocol/TestPsetRequestData.h"

#include "protocol/PayloadReadOutcome.h"

TestPsetRequestData::TestPsetRequestData()
{
    iTUId = -1;
    uiPsetId = 0;
    iRotationCommand = 0;
}

void TestPsetRequestData::declareFields(PayloadFieldTable<TestPsetRequestData>& table)
{
    table.integer(&TestPsetRequestData::iTUId)
        .unsignedValue(&TestPsetRequestData::uiPsetId)
        .integer(&TestPsetRequestData::iRotationCommand);
}

namespace {
// Strictly between -1 and 3.
bool isRotationValue(int32_t value)
{
    return -1 < value && value < 3;
}
} // namespace

int32_t TestPsetRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 3, [this](int32_t index, const char* field) {
            const int32_t value = PayloadNumbers::readInt(field);
            if (index == 1) {
                uiPsetId = static_cast<uint32_t>(value);
                return true;
            }
            if (index == 2 && !isRotationValue(value))
                return false;
            return fieldTable().store(*this, index, field);
        });
    return outcome.result(3);
}
