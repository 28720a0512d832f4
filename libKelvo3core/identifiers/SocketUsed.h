// SocketUsed: the socket that a tightening used: the device and the socket position (255 when unknown), with
// the socket-tray selection it came from. A reset also empties the selection, so that nothing of it mixes
// into the one read next. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "identifiers/SocketsCollection.h"
#include "serialization/SerializableTable.h"

class SocketUsed : public SerializableTable<SocketUsed> {
public:
    SocketUsed() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketUsed)

    static void declareTable(SerializableClassTable<SocketUsed>& table)
    {
        table.name("SocketUsed")
            .attribute(1, "uiDeviceID", &SocketUsed::uiDeviceID, 255u)
            .attribute(2, "uiSocketPosition", &SocketUsed::uiSocketPosition, 255u)
            .compositionByValue("itsSocketsCollection", &SocketUsed::itsSocketsCollection);
    }

    // The mono-socket form of the selection: the device and position become the first tray address of the
    // collection and the first socket of that tray (a tray without sockets leaves the position as it is); a
    // collection of more than one tray is logged, as only its first tray is kept in that form.
    void convertMulti2MonoSockets();

    SocketsCollection& getItsSocketsCollection() { return itsSocketsCollection; }
    const SocketsCollection& getItsSocketsCollection() const { return itsSocketsCollection; }

    MODEL_ATTRIBUTE(uint32_t, uiDeviceID, UiDeviceID)
    MODEL_ATTRIBUTE(uint32_t, uiSocketPosition, UiSocketPosition)

private:
    SocketsCollection itsSocketsCollection;
};

SERIALIZABLE_TABLE_EXTERN(SocketUsed)
