#include "protocol/TUListAvailableForPairingReadingReplyData.h"

void TUListAvailableForPairingReadingReplyData::declareFields(
    ReplyFieldTable<TUListAvailableForPairingReadingReplyData>& table)
{
    table.colonNumberList(&TUListAvailableForPairingReadingReplyData::lTUNumbers)
        .colonTextList(&TUListAvailableForPairingReadingReplyData::lTexts);
}

FIELD_TABLE_REPLY_INSTANCE(TUListAvailableForPairingReadingReplyData)
