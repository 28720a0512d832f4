// SynchronousWorkgroupConfiguration: a controller's synchronous workgroup settings: a tool identifier, the
// controller's role code, the secondary-version check switch and one entry per tightening unit (owned copies,
// in ascending unit number). Its reset keeps the entries, so that reading merges by unit number: a read entry
// replaces the one of its uiTU, the last of several wins.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMMap.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableOwnedMap.h"
#include "serialization/SerializableTable.h"
#include "sysconfig/SynchronousWorkgroupConfigByTU.h"

#include <cstdint>

class SynchronousWorkgroupConfiguration : public SerializableTable<SynchronousWorkgroupConfiguration> {
public:
    typedef SerializableOwnedMap<uint32_t, SynchronousWorkgroupConfigByTU> Entries;

    SynchronousWorkgroupConfiguration() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SynchronousWorkgroupConfiguration)

    static void declareTable(SerializableClassTable<SynchronousWorkgroupConfiguration>& table);

    // The entries in ascending unit number (the configuration's own objects).
    const Entries& getItsSynchronousWorkgroupConfigByTU() const { return itsSynchronousWorkgroupConfigByTU; }
    // The entry stored under the key, or null; it stays the configuration's.
    SynchronousWorkgroupConfigByTU* findItsSynchronousWorkgroupConfigByTU(uint32_t key) const;
    // Stores a copy of the entry under the key, deleting what the key held; the entry stays the caller's.
    void addItsSynchronousWorkgroupConfigByTU(uint32_t key, const SynchronousWorkgroupConfigByTU& entry);
    // Take the entry of the key, or that very entry, out of the map without deleting it: it passes to the
    // caller. Nothing happens when the map does not hold it.
    void removeItsSynchronousWorkgroupConfigByTU(uint32_t key);
    void removeItsSynchronousWorkgroupConfigByTU(const SynchronousWorkgroupConfigByTU* entry);
    // Deletes every entry.
    void clearItsSynchronousWorkgroupConfigByTU() { itsSynchronousWorkgroupConfigByTU.deleteAll(); }
    // Inserts every entry (not a copy) into the given map under its own uiTU; the map is not emptied first and
    // a key it already holds keeps its object.
    void collectItsSynchronousWorkgroupConfigByTU(OMMap<uint32_t, SynchronousWorkgroupConfigByTU*>& into) const;

    MODEL_ATTRIBUTE(int32_t, iToolID, IToolID)
    MODEL_ATTRIBUTE(int32_t, tRole, TRole)
    MODEL_ATTRIBUTE(bool, bDisableSecondaryVersionMismatch, BDisableSecondaryVersionMismatch)

    // The end of a reading: the entries that later entries of the same unit replaced are deleted.
    void unserializeIsDone() override { itsReplacedEntries.deleteAll(); }

private:
    friend class WorkgroupEntriesRow;
    // Stores an entry read (owned from now on) under its uiTU; the entry it replaces is kept until the reading
    // ends, since the reader still knows it.
    void takeReadEntry(SynchronousWorkgroupConfigByTU* entry);

    Entries itsSynchronousWorkgroupConfigByTU;
    SerializableOwnedList<SynchronousWorkgroupConfigByTU> itsReplacedEntries;
};

SERIALIZABLE_TABLE_EXTERN(SynchronousWorkgroupConfiguration)
