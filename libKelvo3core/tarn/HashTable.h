// HashTable: the name-keyed item table of a reference data handler: 521 open-addressing slots, home slot the
// byte sum of the name modulo 521, probing forward with wrap-around. At most 520 entries are stored, so that
// one slot always stays empty and every probe ends; further inserts are refused. Owns its entries.
// Thread rule: filled by one thread; lookups from any thread once filled.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

namespace AlpRefHandlerImplementationPkg {

class AlpRef;
class HashEntry;

class HashTable {
public:
    static constexpr int slotCount = 521;
    // Entries stored at most: one slot stays empty.
    static constexpr int maxEntries = slotCount - 1;

    enum class InsertResult { Stored, Duplicate, Full };

    HashTable();
    HashTable(const HashTable&) = delete;
    HashTable& operator=(const HashTable&) = delete;
    virtual ~HashTable();

    // Sum of the name's bytes as 0..255, modulo 521.
    static int hash(const OMString& name);

    // The item stored under name, or null.
    AlpRef* lookup(const OMString& name) const;
    // Stores item under name and takes it over when stored. A known name keeps its first item, a full table
    // stores nothing; in both cases the caller keeps item.
    InsertResult insert(const OMString& name, AlpRef* item);
    int getEntryCount() const { return itsEntryCount; }

private:
    int itsHighestSlot;
    int itsSlotCount;
    HashEntry** itsSlots;
    int itsEntryCount = 0;
};

} // namespace AlpRefHandlerImplementationPkg
