// SocketConfirm: the socket selection of a tightening step (a SocketUsed: device, position and socket-tray
// selection) and how the use of the socket is confirmed (eSocketConfirmType, 0 = not used).
// Not thread-safe: a plain value.
#pragma once

#include "identifiers/SocketUsed.h"

class SocketConfirm : public SerializableTable<SocketConfirm, SocketUsed> {
public:
    enum { Enum_SOCKET_CONFIRM_NOT_USED = 0 };

    SocketConfirm() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketConfirm)

    static void declareTable(SerializableClassTable<SocketConfirm>& table)
    {
        table.name("SocketConfirm").attribute(3, "eSocketConfirmType", &SocketConfirm::eSocketConfirmType, 0);
    }

    // The mono-socket form of the selection: the device and position become the first tray address of the
    // collection and its first socket (logged when the collection holds more than one tray).
    void convertMulti2MonoSockets();

    MODEL_ATTRIBUTE(int32_t, eSocketConfirmType, ESocketConfirmType)
};
