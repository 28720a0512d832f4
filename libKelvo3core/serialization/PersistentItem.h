// PersistentItem: an object that stores and loads itself parameter by parameter through a persistence
// support (see PersistenceSupport for the calling protocol). Load modes: 0 runs the creation pass and then
// reads, 1 reads only, 2 is the nested reading of an item already created. Results: 0 success, -1 medium
// cannot be opened, -2 parse error, -3 store failed, -4 write error, -5 read error.
// Thread rule: not thread-safe; an item is stored or loaded on one thread at a time.
#pragma once

#include "framework/OMString.h"

class PersistenceSupport;

class PersistentItem {
public:
    PersistentItem() = default;
    virtual ~PersistentItem() = default;

    // Both do nothing and succeed unless a class overrides them.
    virtual int Load(PersistenceSupport* support, const int& mode);
    virtual int Store(PersistenceSupport* support);
    // Deletes the sub-items the object owns, before they are created again from the loaded text.
    virtual void clearContent() = 0;
    virtual const OMString& getClassName() const = 0;
    // While loading: creates an empty item of the named class and attaches it under the named relation.
    virtual void newLink(const OMString& className, const OMString& relationName) = 0;
};
