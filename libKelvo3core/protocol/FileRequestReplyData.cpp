#include "protocol/FileRequestReplyData.h"

void FileRequestReplyData::declareFields(ReplyFieldTable<FileRequestReplyData>& table)
{
    table.integer(&FileRequestReplyData::iFirstValue)
        .integer(&FileRequestReplyData::iSecondValue)
        .unsignedAsInt(&FileRequestReplyData::uiValue)
        .integer(&FileRequestReplyData::iThirdValue)
        .integer(&FileRequestReplyData::iFourthValue);
}

int32_t FileRequestReplyData::decode(char* text, int32_t length)
{
    static const char* const kUnit = "FileRequestReplyData.cpp";
    static const char* const kMethod = "FileRequestReply::decode";
    const ReplyDecodeOutcome outcome = decodeFields(text, length);
    switch (outcome.kind) {
    case ReplyDecodeOutcome::Done:
        return 0;
    case ReplyDecodeOutcome::TooManyFields:
        KLOG(Loggable::ERROR, kUnit, kMethod, "Unkown param " + ReplyFieldText::intText(outcome.fieldCount));
        return -1;
    case ReplyDecodeOutcome::EmptyInput:
        if (length != 0)
            return -1;
        break;
    case ReplyDecodeOutcome::TooFewFields:
        break;
    default:
        return -1;
    }
    KLOG(Loggable::ERROR, kUnit, kMethod, "Incorrect nb of param " + ReplyFieldText::intText(outcome.fieldCount));
    return -1;
}

FIELD_TABLE_REPLY_INSTANCE(FileRequestReplyData)
