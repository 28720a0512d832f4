#include "tarn/EthOverRs232Transmitter.h"

#include "tarn/ITarnEthOverRs232Connection.h"

namespace TarnStackImplementationPkg {

EthOverRs232Transmitter::EthOverRs232Transmitter(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
    : itsConnection(connection)
{
}

template <typename Use>
bool EthOverRs232Transmitter::withConnection(Use use)
{
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection;
    {
        std::lock_guard<std::mutex> hold(itsLock);
        connection = itsConnection;
        if (!connection)
            return false;
        ++itsSendsInProgress;
    }
    const bool done = use(connection);
    std::lock_guard<std::mutex> hold(itsLock);
    if (--itsSendsInProgress == 0)
        itsIdle.notify_all();
    return done;
}

bool EthOverRs232Transmitter::transmit(const uint8_t* bytes, uint16_t length)
{
    // Without the lock: the connection may wait for its own thread to write, and other sends (another layer of
    // the connection) go on meanwhile.
    return withConnection([bytes, length](TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection) {
        return connection->packetTransmit(const_cast<uint8_t*>(bytes), length);
    });
}

bool EthOverRs232Transmitter::takeArrived(uint32_t ticket)
{
    return withConnection([ticket](TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection) {
        return connection->takeArrived(ticket);
    });
}

void EthOverRs232Transmitter::release()
{
    std::unique_lock<std::mutex> hold(itsLock);
    itsConnection = nullptr;
    itsIdle.wait(hold, [this] { return itsSendsInProgress == 0; });
}

TarnStackSpecificationPkg::ITarnEthOverRs232Connection* EthOverRs232Transmitter::getConnection() const
{
    std::lock_guard<std::mutex> hold(itsLock);
    return itsConnection;
}

} // namespace TarnStackImplementationPkg
