// SocketConfirm: the socket selection of a tightening step (a SocketUsed: device, position and socket-tray
// selection, with its mono-socket conversion) and how the use of the socket is confirmed (eSocketConfirmType,
// 0 = not used).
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

    MODEL_ATTRIBUTE(int32_t, eSocketConfirmType, ESocketConfirmType)
};

SERIALIZABLE_TABLE_EXTERN(SocketConfirm)
