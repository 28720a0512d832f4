// ITarnSessionLayer: the session layer as a device session sees it: the hand-over of its exchanges to the
// transaction layer, the broadcast, the connection's settings it reads or forwards, the notices of the status
// word's attention request, the disconnection of sessions and the link's move into and out of the boot loader.
// Thread rule: called on the sessions' own threads and on their callers' threads; sendTransaction and the
// notices only post or forward, broadcast blocks its caller until the broadcast is sent. A session may hold its
// own guard when it calls any of them.
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnSession;
class TarnTransaction;

class ITarnSessionLayer {
public:
    ITarnSessionLayer() = default;
    ITarnSessionLayer(const ITarnSessionLayer&) = delete;
    ITarnSessionLayer& operator=(const ITarnSessionLayer&) = delete;
    virtual ~ITarnSessionLayer() = default;

    // Hands the transaction to the transaction layer; the session waits on the transaction.
    virtual void sendTransaction(TarnTransaction* transaction) = 0;
    // Task and key with count words to address 0, no reply; returns once the broadcast is sent.
    virtual void broadcast(uint8_t task, uint8_t key, const uint16_t* data, uint16_t count) = 0;
    // Transmissions per exchange; -1 without a transaction layer.
    virtual int getMaxAttempts() = 0;
    virtual void setMaxAttempts(int maxAttempts) = 0;
    virtual void setBootOptions(uint8_t optionFlag, int checksumMode) = 0;
    // The layer's channel number.
    virtual uint16_t getChannel() = 0;
    // The live session at that address, or null.
    virtual TarnSession* getSessionByAddress(uint8_t address) = 0;
    // The communication mode of the main session, 0 without it.
    virtual uint32_t getCommMode() = 0;
    // The attention request bit of the session's status word was set, or cleared.
    virtual void notifyArq(TarnSession* session) = 0;
    virtual void notifyArqCleared(TarnSession* session) = 0;
    // From the session's destructor.
    virtual void sessionDeleted(TarnSession* session) = 0;
    virtual void disconnectSession(uint8_t address) = 0;
    virtual void disconnectParentSessions(uint8_t parentAddress, int flag) = 0;
    virtual void resetLink() = 0;
    // Takes the link into the boot loader's mode, and back.
    virtual void sessionToBoot() = 0;
    virtual void sessionReturnToApp() = 0;
};

} // namespace TarnStackImplementationPkg
