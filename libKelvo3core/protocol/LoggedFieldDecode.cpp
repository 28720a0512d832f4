#include "protocol/LoggedFieldDecode.h"

int32_t LoggedFieldDecode::report(const Loggable& logger, const char* unit, const char* method,
                                  const ReplyDecodeOutcome& outcome, int32_t length)
{
    OMString message;
    switch (outcome.kind) {
    case ReplyDecodeOutcome::Done:
        return 0;
    case ReplyDecodeOutcome::TooManyFields:
        message = OMString::format("Unknown parameter %i", static_cast<int>(outcome.fieldCount));
        break;
    case ReplyDecodeOutcome::NoSeparator:
        message = "Error";
        break;
    case ReplyDecodeOutcome::EmptyInput:
        message = length == 0 ? OMString("Error number of parameter is incorrect 0")
                              : OMString("sumBytesParsed != frameLength");
        break;
    case ReplyDecodeOutcome::LengthMismatch:
    case ReplyDecodeOutcome::Refused:
        message = "sumBytesParsed != frameLength";
        break;
    case ReplyDecodeOutcome::TooFewFields:
        message = OMString::format("Error number of parameter is incorrect %i", static_cast<int>(outcome.fieldCount));
        break;
    }
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, unit, __LINE__, true, method, message);
    return -1;
}
