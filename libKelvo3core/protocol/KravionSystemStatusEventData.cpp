#include "protocol/KravionSystemStatusEventData.h"

#include "protocol/EventFieldRows.h"

void KravionSystemStatusEventData::declareFields(ReplyFieldTable<KravionSystemStatusEventData>& table)
{
    typedef EventFieldRows<KravionSystemStatusEventData> Rows;
    table.row(Rows::statusMap(&KravionSystemStatusEventData::mapStatusById));
}

FIELD_TABLE_REPLY_INSTANCE(KravionSystemStatusEventData)
