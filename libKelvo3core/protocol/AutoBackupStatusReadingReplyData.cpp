#include "protocol/AutoBackupStatusReadingReplyData.h"

void AutoBackupStatusReadingReplyData::declareFields(ReplyFieldTable<AutoBackupStatusReadingReplyData>& table)
{
    table.flag(&AutoBackupStatusReadingReplyData::bStarted);
}

FIELD_TABLE_REPLY_INSTANCE(AutoBackupStatusReadingReplyData)
