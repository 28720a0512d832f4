// HashEntry: one slot entry of the item table: the item's name and the item, which the entry owns.
#pragma once

#include "framework/OMString.h"

namespace AlpRefHandlerImplementationPkg {

class AlpRef;

class HashEntry {
public:
    HashEntry(const OMString& key, AlpRef* item) : itsKey(key), itsItem(item) {}
    HashEntry(const HashEntry&) = delete;
    HashEntry& operator=(const HashEntry&) = delete;
    virtual ~HashEntry();

    const OMString& getKey() const { return itsKey; }
    AlpRef* getItem() const { return itsItem; }

private:
    OMString itsKey;
    AlpRef* itsItem;
};

} // namespace AlpRefHandlerImplementationPkg
