// APListBT: the assembly processes stored in one battery tool, keyed by assembly-process number (ascending
// unsigned order; a number created twice is kept twice). The list creates its entries and owns them: they go
// with the delete operations and the list itself, lowest number first. Not copyable.
// Not thread-safe: one operation fills and reads it.
#pragma once

#include "framework/OMIterator.h"
#include "framework/OMMultiMap.h"
#include "toolframes/APListIdsBT.h"

#include <cstdint>

class APListBT {
public:
    APListBT() = default;
    APListBT(const APListBT&) = delete;
    APListBT& operator=(const APListBT&) = delete;
    virtual ~APListBT();

    // A new entry with default members and the key as its number, filed under the key (never null).
    APListIdsBT* newItsAPListIdsBT(uint32_t key);
    // The entries as they are now, lowest number first.
    OMIterator<APListIdsBT*> getItsAPListIdsBT() const;
    // The entry of the number, or null.
    APListIdsBT* getItsAPListIdsBT(uint32_t key) const;
    // Unfiles and destroys the entry (an entry of this list, or null: nothing).
    void deleteItsAPListIdsBT(APListIdsBT* entry);
    // Destroys the entry of the number; nothing when there is none.
    void deleteItsAPListIdsBT(uint32_t key);
    int32_t getNbAPs() const { return static_cast<int32_t>(itsAPListIdsBT.getCount()); }

protected:
    void cleanUpRelations();

private:
    OMMultiMap<uint32_t, APListIdsBT*> itsAPListIdsBT;
};
