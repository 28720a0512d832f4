// PSetListBT: the programs stored in one battery tool, keyed by program number (ascending unsigned order; a
// number created twice is kept twice). The list creates its entries and owns them: they go with clear, the
// delete operations and the list itself, lowest number first. Not copyable.
// Not thread-safe: one operation fills and reads it.
#pragma once

#include "framework/OMIterator.h"
#include "framework/OMMultiMap.h"
#include "toolframes/PSetListIdsBT.h"

#include <cstdint>

class PSetListBT {
public:
    PSetListBT() = default;
    PSetListBT(const PSetListBT&) = delete;
    PSetListBT& operator=(const PSetListBT&) = delete;
    virtual ~PSetListBT();

    // A new entry with default members and the key as its number, filed under the key (never null).
    PSetListIdsBT* newItsPSetListIdsBT(uint32_t key);
    // The entries as they are now, lowest number first.
    OMIterator<PSetListIdsBT*> getItsPSetListIdsBT() const;
    // The entry of the number, or null.
    PSetListIdsBT* getItsPSetListIdsBT(uint32_t key) const;
    // Unfiles and destroys the entry (an entry of this list, or null: nothing).
    void deleteItsPSetListIdsBT(PSetListIdsBT* entry);
    // Destroys the entry of the number; nothing when there is none.
    void deleteItsPSetListIdsBT(uint32_t key);
    int32_t getNbPSets() const { return static_cast<int32_t>(itsPSetListIdsBT.getCount()); }
    // Destroys every entry; the list can be filled again.
    void clear() { cleanUpRelations(); }

protected:
    void cleanUpRelations();

private:
    OMMultiMap<uint32_t, PSetListIdsBT*> itsPSetListIdsBT;
};
