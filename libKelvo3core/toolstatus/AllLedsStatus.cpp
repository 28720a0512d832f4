/*
 * Keeps LED statuses as owned raw pointers in a multimap, keyed by the LED given when each was
 * added. Both removals only unlink a status, while cleanUpRelations() also deletes.
 */
#include "toolstatus/AllLedsStatus.h"

#include "toolstatus/LedStatusMapRow.h"

void AllLedsStatus::declareTable(SerializableClassTable<AllLedsStatus>& table)
{
    table.name("AllLedsStatus").compositionRow(new LedStatusMapRow());
}

LedStatus* AllLedsStatus::getItsLedStatus(Enum_LedId led) const
{
    const auto found = itsLedStatus.find(led);
    return found == itsLedStatus.end() ? nullptr : found->second;
}

void AllLedsStatus::addItsLedStatus(Enum_LedId led, LedStatus* status)
{
    // The hint is the first entry of this LED, so the new one lands just before it; a plain
    // emplace would put it last. Null is ignored.
    if (status != nullptr)
        itsLedStatus.emplace_hint(itsLedStatus.lower_bound(led), led, status);
}

void AllLedsStatus::removeItsLedStatus(LedStatus* status)
{
    // Searched by pointer, since the key is not known here.
    for (auto it = itsLedStatus.begin(); it != itsLedStatus.end(); ++it) {
        if (it->second == status) {
            itsLedStatus.erase(it);
            return;
        }
    }
}

void AllLedsStatus::removeItsLedStatus(Enum_LedId led)
{
    const auto found = itsLedStatus.find(led);
    if (found != itsLedStatus.end())
        itsLedStatus.erase(found);
}

void AllLedsStatus::cleanUpRelations()
{
    while (!itsLedStatus.empty()) {
        LedStatus* status = itsLedStatus.begin()->second;
        // Unlinking shortens the map, which ends the loop.
        removeItsLedStatus(status);
        delete status;
    }
}

SERIALIZABLE_TABLE_INSTANCE(AllLedsStatus)
