// SocketsCollectionsByPset: the socket-tray selections of one PSet: the PSet number (its key) and its
// collections, owned, in the order they were added. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "identifiers/SocketsCollection.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"

class SocketsCollectionsByPset : public SerializableTable<SocketsCollectionsByPset> {
public:
    SocketsCollectionsByPset() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketsCollectionsByPset)

    static void declareTable(SerializableClassTable<SocketsCollectionsByPset>& table)
    {
        table.name("SocketsCollectionsByPset")
            .attribute(1, "uiPsetNb", &SocketsCollectionsByPset::uiPsetNb, 0u)
            .compositionList("itsSocketsCollection", &SocketsCollectionsByPset::itsSocketsCollection);
    }

    // Appends a copy of the collection and answers the copy.
    SocketsCollection* addItsSocketsCollection(const SocketsCollection& collection)
    {
        auto* copy = new SocketsCollection(collection);
        itsSocketsCollection.add(copy);
        return copy;
    }
    const OMList<SocketsCollection*>& getItsSocketsCollection() const { return itsSocketsCollection; }
    uint32_t getItsSocketsCollectionCount() const { return static_cast<uint32_t>(itsSocketsCollection.getCount()); }

    MODEL_ATTRIBUTE(uint32_t, uiPsetNb, UiPsetNb)

private:
    // The unit configuration files its elements under their PSet number.
    friend class TUConfig;

    SerializableOwnedList<SocketsCollection> itsSocketsCollection;
};

SERIALIZABLE_TABLE_EXTERN(SocketsCollectionsByPset)
