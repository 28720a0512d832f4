// EthOverRs232Transmitter: what the link layers of a registered serial connection send their frames through. The
// layers of one connection end, and are deleted, on their own threads (their timers may still fire a keep-alive
// or a link request meanwhile), while the connection's owner frees the connection as soon as it has taken its
// registration back. The registration therefore gives the layers this transmitter instead of the connection
// itself: it passes every send on to the connection until it is released, and refuses the sends after that.
// Releasing waits for a send in progress to end, so that once it has returned nothing uses the connection.
// The administrator keeps one transmitter per registered connection, released when the connection is taken back;
// every link layer of the connection (also one that has left the connection list) shares it while it lives.
// Thread rule: thread-safe; release must not be called from inside the connection's packetTransmit.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace TarnStackSpecificationPkg {
class ITarnEthOverRs232Connection;
}

namespace TarnStackImplementationPkg {

class EthOverRs232Transmitter {
public:
    explicit EthOverRs232Transmitter(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection);
    EthOverRs232Transmitter(const EthOverRs232Transmitter&) = delete;
    EthOverRs232Transmitter& operator=(const EthOverRs232Transmitter&) = delete;

    // The connection's packetTransmit; false (and nothing sent) once released.
    bool transmit(const uint8_t* bytes, uint16_t length);
    // The connection's takeArrived; false once released.
    bool takeArrived(uint32_t ticket);
    // No send reaches the connection from now on; returns once a send in progress has ended.
    void release();
    // The connection until the release has begun, null after.
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* getConnection() const;

private:
    // Runs use on the connection without the lock, counted as a use in progress; false once released.
    template <typename Use>
    bool withConnection(Use use);

    mutable std::mutex itsLock;
    std::condition_variable itsIdle;
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* itsConnection;
    int itsSendsInProgress = 0;
};

} // namespace TarnStackImplementationPkg
