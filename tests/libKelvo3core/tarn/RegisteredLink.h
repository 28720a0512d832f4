// The link layer that a registration of a serial connection reaches: the registration hands the connection the
// stack's receiver of it, which passes the bytes on to the link layer attached to it.
// Thread rule: as EthOverRs232Receiver.
#pragma once

#include "tarn/EthOverRs232Receiver.h"
#include "tarn/ITarnEthOverRs232ConnectionCallback.h"
#include "tarn/LinkLayerTcpOverRs232.h"

namespace registeredlink {

inline TarnStackImplementationPkg::LinkLayerTcpOverRs232* linkLayerOf(
    TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* callback)
{
    auto* receiver = dynamic_cast<TarnStackImplementationPkg::EthOverRs232Receiver*>(callback);
    return receiver ? receiver->getLinkLayer() : nullptr;
}

} // namespace registeredlink
