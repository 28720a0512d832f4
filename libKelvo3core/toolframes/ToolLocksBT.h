// ToolLocksBT: a set of battery-tool locks with the lock mode of the record that carries them (1 set, 0 release,
// or the tool's first record byte after an extraction). At most one entry per lock id, ordered by lock id (signed);
// the set owns its entries: it destroys them when they are replaced, deleted, cleared or when it dies. Copies are
// deep.
// Not thread-safe: an object belongs to the one operation (or codec) that made it.
#pragma once

#include "framework/OMMultiMap.h"
#include "toolframes/ToolLockBT.h"
#include "toolstatus/Enum_Tool_Lock.h"

#include <cstdint>

class ToolLocksBT {
public:
    typedef OMMultiMap<int32_t, ToolLockBT*> Entries;
    typedef Entries::const_iterator const_iterator;

    ToolLocksBT() { clear(); }
    ToolLocksBT(const ToolLocksBT& other);
    ToolLocksBT& operator=(const ToolLocksBT& other);
    virtual ~ToolLocksBT();

    int32_t getNbToolLocks() const { return static_cast<int32_t>(itsToolLockBT.getCount()); }
    int32_t getLockMode() const { return tLockMode; }
    void setLockMode(int32_t mode) { tLockMode = mode; }

    // The entries in ascending lock-id order; they stay owned by the set.
    const_iterator begin() const { return itsToolLockBT.begin(); }
    const_iterator end() const { return itsToolLockBT.end(); }
    // The entry with the smallest lock id, null for an empty set.
    ToolLockBT* getItsToolLockBT() const;
    // The entry of that lock id, or null.
    ToolLockBT* getItsToolLockBT(Enum_Tool_Lock lock) const;
    // Takes over an entry made on the heap that belongs to no set (null is ignored); an entry already held under
    // its lock id is destroyed and replaced.
    void addItsToolLockBT(ToolLockBT* entry);
    // Destroys the entry of that lock id; nothing when there is none.
    void deleteItsToolLockBT(Enum_Tool_Lock lock);
    // Lock mode 0 and every entry destroyed.
    void clear();

protected:
    // Destroys every entry in ascending lock-id order; the lock mode stays.
    void cleanUpRelations();

private:
    int32_t tLockMode = 0;
    Entries itsToolLockBT;
};
