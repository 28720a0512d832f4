// ITarnEthOverRs232Connection: the serial connection of one docking station as the device stack sees it. The
// stack registers it (registerEthOverRs232Connection) and sends each link frame through packetTransmit.
// At a reply time-out the stack asks it to hand up what the line has received so far (takeArrived) before the
// time-out is decided.
// Thread rule: see ITarnRs485Connection; takeArrived may be called from any thread and never waits.
#pragma once

#include "tarn/ITarnRs485Connection.h"

namespace TarnStackSpecificationPkg {

class ITarnEthOverRs232Connection : public ITarnRs485Connection {
public:
    ITarnEthOverRs232Connection() = default;
    ~ITarnEthOverRs232Connection() override = default;

    // Hands what the line has received by now to the registered callback, as received bytes are, and then
    // answers ticket with the callback's arrivedTaken, later and on the connection's receiving thread. False
    // when it cannot (then no answer comes); a connection that never holds received bytes back answers false.
    virtual bool takeArrived(uint32_t ticket)
    {
        (void)ticket;
        return false;
    }
};

} // namespace TarnStackSpecificationPkg
