// SocketsCollection: a socket-tray selection: its key and, per tray address, the sockets chosen on that tray
// (owned, in ascending address order). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMMap.h"
#include "identifiers/SocketsByAddr.h"
#include "serialization/SerializableTable.h"

class SocketsCollection : public SerializableTable<SocketsCollection> {
public:
    SocketsCollection() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketsCollection)
    ~SocketsCollection() override { deleteCompositions(); }

    static void declareTable(SerializableClassTable<SocketsCollection>& table)
    {
        table.name("SocketsCollection")
            .attribute(1, "iKeyForMap", &SocketsCollection::iKeyForMap, 0)
            .compositionMap("itsSocketsByAddr", &SocketsCollection::itsSocketsByAddr, &SocketsByAddr::ucAddr);
    }

    // The sockets of a tray address, or null.
    SocketsByAddr* getItsSocketsByAddr(uint8_t address) const;
    // Replaces what the address held by a copy of sockets (stored under sockets' own address); sockets may be
    // the entry held for that address.
    void addItsSocketsByAddr(const SocketsByAddr& sockets);
    // Equal trays under equal addresses; the keys too unless compareKey is false (the unit configuration looks
    // for the PSet that holds a given selection, whatever unit key it was filed under).
    bool isEqual(const SocketsCollection& other, bool compareKey) const;
    // For each address in ascending order, "[", the text of its sockets and "]"; the key is not shown.
    OMString toTextWithoutKey() const;
    const OMMap<uint8_t, SocketsByAddr*>& getItsSocketsByAddr() const { return itsSocketsByAddr; }

    MODEL_ATTRIBUTE(int32_t, iKeyForMap, IKeyForMap)

private:
    OMMap<uint8_t, SocketsByAddr*> itsSocketsByAddr;
};

SERIALIZABLE_TABLE_EXTERN(SocketsCollection)
