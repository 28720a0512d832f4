// AllLedsStatus: the status of every LED of a battery tool: owned LED statuses filed by the LED they had when
// they were added, in ascending LED order. Adding never replaces: a status added under a LED already present
// goes before the earlier one. Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolstatus/Enum_LED.h"
#include "toolstatus/LedStatus.h"

#include <map>

class AllLedsStatus : public SerializableTable<AllLedsStatus, SerializableCompatiblePersistentItem> {
public:
    typedef std::multimap<int32_t, LedStatus*> Statuses;

    AllLedsStatus() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(AllLedsStatus)
    ~AllLedsStatus() override { clearItsLedStatus(); }

    static void declareTable(SerializableClassTable<AllLedsStatus>& table);

    // The statuses in ascending LED order.
    const Statuses& getItsLedStatus() const { return itsLedStatus; }
    // The first status filed under the LED, or null.
    LedStatus* getItsLedStatus(Enum_LedId led) const;
    // Files the status (owned from now on) under the LED, before any status already filed there.
    void addItsLedStatus(Enum_LedId led, LedStatus* status);
    // Take that very status, or the first status of the LED, out without deleting it: it passes to the caller.
    void removeItsLedStatus(LedStatus* status);
    void removeItsLedStatus(Enum_LedId led);
    // Deletes every status.
    void clearItsLedStatus() { cleanUpRelations(); }
    virtual void cleanUpRelations();
    // Empties the map without deleting the statuses.
    void _clearItsLedStatus() { itsLedStatus.clear(); }

private:
    Statuses itsLedStatus;
};

SERIALIZABLE_TABLE_EXTERN(AllLedsStatus)
