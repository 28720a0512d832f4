#include "toolparams/MaintenanceAlarm.h"

#include "toolparams/DayDateRow.h"

void MaintenanceAlarm::declareTable(SerializableClassTable<MaintenanceAlarm>& table)
{
    typedef MaintenanceAlarm C;
    table.name("MaintenanceAlarm")
        .attribute(1, "sText", &C::sText, OMString("AlarmText"))
        .row(new DayDateRow<C>(2, "Date", &C::Date))
        .attribute(3, "uiPartialCounter", &C::uiPartialCounter, 0u)
        .attribute(4, "uiThreshold", &C::uiThreshold, 0u);
}

void MaintenanceAlarm::clear()
{
    classTable().reset(*this);
    sText = OMString();
}

bool MaintenanceAlarm::isDue(uint32_t counter) const
{
    if (uiThreshold == 0 || uiPartialCounter >= counter)
        return false;
    return counter - uiPartialCounter >= uiThreshold;
}

bool MaintenanceAlarm::operator==(const MaintenanceAlarm& other) const
{
    return sText == other.sText && Date.toString(1) == other.Date.toString(1)
           && uiPartialCounter == other.uiPartialCounter && uiThreshold == other.uiThreshold;
}

OMString MaintenanceAlarm::dump() const
{
    return "  Date : " + Date.toString(1) + "\n  sText : " + sText
           + OMString::format("\n  uiPartialCounter : %i\n  uiThreshold : %i\n", static_cast<int32_t>(uiPartialCounter),
                              static_cast<int32_t>(uiThreshold));
}

SERIALIZABLE_TABLE_INSTANCE(MaintenanceAlarm)
