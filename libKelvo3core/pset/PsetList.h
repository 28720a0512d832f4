// PsetList: a list of PSet descriptions (PsetInfo), owned, in insertion order; stored through a persistence
// support (a relation "itsPsetInfo" of entries) and in every serialised form.
// Not thread-safe: a plain value, loaded and stored by one thread at a time.
#pragma once

#include "pset/PsetInfo.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"

class PsetList : public PersistentItem, public SerializableTable<PsetList> {
public:
    PsetList() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(PsetList)
    ~PsetList() override = default;

    static void declareTable(SerializableClassTable<PsetList>& table);

    const OMString& getClassName() const override { return classTable().getClassName(); }

    // Two passes over the support: the first makes one default entry per stored entry (the support calls
    // clearContent and newLink), the second reads them in order, up to the first stored entry missing or
    // read already. Pass 0 for the main object, 1 for a nested one; any other pass reads nothing. 0, or the
    // support's -1, -2 or -5 (logged).
    int Load(PersistenceSupport* support, const int& pass) override;
    // Writes the relation "itsPsetInfo" (none for an empty list); an entry that the support has stored
    // already is not stored again. 0, or the support's failure (-1, -3, -4 logged).
    int Store(PersistenceSupport* support) override;
    void clearContent() override { deleteAllPsetInfo(); }
    // For the relation "itsPsetInfo": a default entry appended.
    void newLink(const OMString& className, const OMString& relationName) override;

    // The same number of entries, and each entry of either list equal to one of the other's: the order does
    // not count, which no row of the table can say (a table compares lists in order).
    bool operator==(const PsetList& other) const;
    bool operator!=(const PsetList& other) const { return !(*this == other); }

    const OMList<PsetInfo*>& getItsPsetInfo() const { return itsPsetInfo; }
    // The list owns the entry from now on; null is ignored.
    void addItsPsetInfo(PsetInfo* info);
    PsetInfo* newItsPsetInfo();
    // Unlinks the entry and deletes it; an entry the list does not hold is left alone.
    void deleteItsPsetInfo(PsetInfo* info);
    void deleteAllPsetInfo() { itsPsetInfo.deleteAll(); }

private:
    SerializableOwnedList<PsetInfo> itsPsetInfo;
};

SERIALIZABLE_TABLE_EXTERN(PsetList)
