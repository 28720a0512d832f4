#include "protocol/LoggedCommandDecoding.h"

namespace {
const char* const kLengthMessage = "sumBytesParsed != frameLength";

OMString countMessage(int32_t count)
{
    return OMString::format("Incorrect number of parameters %i", static_cast<int>(count));
}
} // namespace

int32_t LoggedCommandDecoding::result(const PayloadReadOutcome& outcome, int32_t count, OMString& message)
{
    message = OMString();
    switch (outcome.stop) {
    case PayloadReadOutcome::kNoPayload:
        message = outcome.length != 0 ? OMString(kLengthMessage) : countMessage(0);
        return -1;
    case PayloadReadOutcome::kNoSeparator:
        message = "Error";
        return -1;
    case PayloadReadOutcome::kBeyondLast:
        message = OMString::format("Unknown index %i", static_cast<int>(outcome.fieldCount - 1));
        return -1;
    case PayloadReadOutcome::kRefused:
        return -1;
    case PayloadReadOutcome::kEnded:
        break;
    }
    if (outcome.consumed != outcome.length) {
        message = kLengthMessage;
        return -1;
    }
    if (outcome.fieldCount < count) {
        message = countMessage(outcome.fieldCount);
        return -1;
    }
    return 0;
}
