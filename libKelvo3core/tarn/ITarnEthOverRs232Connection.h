// ITarnEthOverRs232Connection: the serial connection of one docking station as the device stack sees it. The
// stack registers it (registerEthOverRs232Connection) and sends each link frame through packetTransmit.
// Thread rule: see ITarnRs485Connection.
#pragma once

#include "tarn/ITarnRs485Connection.h"

namespace TarnStackSpecificationPkg {

class ITarnEthOverRs232Connection : public ITarnRs485Connection {
public:
    ITarnEthOverRs232Connection() = default;
    ~ITarnEthOverRs232Connection() override = default;
};

} // namespace TarnStackSpecificationPkg
