// SocketsByAddr: the sockets chosen on one socket tray: the tray's address and its socket numbers in the order
// they were added. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <vector>

class SocketsByAddr : public SerializableTable<SocketsByAddr> {
public:
    SocketsByAddr() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketsByAddr)

    static void declareTable(SerializableClassTable<SocketsByAddr>& table)
    {
        table.name("SocketsByAddr")
            .attribute(1, "ucAddr", &SocketsByAddr::ucAddr, uint8_t(0))
            .attribute(2, "vSockets", &SocketsByAddr::vSockets, std::vector<uint8_t>());
    }

    // Appends the socket number, first taking out an equal number already listed; 0 is ignored.
    void addSocket(uint8_t socket);
    // "Addr:" and the address, then " Sockets:" and the socket numbers in list order, separated by ",".
    OMString toText() const;

    MODEL_ATTRIBUTE(uint8_t, ucAddr, UcAddr)
    friend class SocketsCollection; // its table keys the sockets by ucAddr

    MODEL_ATTRIBUTE(std::vector<uint8_t>, vSockets, VSockets)
};

SERIALIZABLE_TABLE_EXTERN(SocketsByAddr)
