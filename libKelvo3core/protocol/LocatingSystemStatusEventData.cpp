#include "protocol/LocatingSystemStatusEventData.h"

#include "protocol/EventFieldRows.h"

void LocatingSystemStatusEventData::declareFields(ReplyFieldTable<LocatingSystemStatusEventData>& table)
{
    typedef EventFieldRows<LocatingSystemStatusEventData> Rows;
    table.row(Rows::statusMap(&LocatingSystemStatusEventData::mapStatusById));
}

FIELD_TABLE_REPLY_INSTANCE(LocatingSystemStatusEventData)
