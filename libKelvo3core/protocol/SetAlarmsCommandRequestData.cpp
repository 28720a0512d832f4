#include "protocol/SetAlarmsCommandRequestData.h"

SetAlarmsCommandRequestData::SetAlarmsCommandRequestData()
{
    iFirstAlarm = 0;
    iSecondAlarm = 0;
    iThirdAlarm = 0;
}

void SetAlarmsCommandRequestData::declareFields(PayloadFieldTable<SetAlarmsCommandRequestData>& table)
{
    table.integer(&SetAlarmsCommandRequestData::iFirstAlarm)
        .integer(&SetAlarmsCommandRequestData::iSecondAlarm)
        .integer(&SetAlarmsCommandRequestData::iThirdAlarm);
}
