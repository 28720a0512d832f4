// LinkLayer: the base of a device link: its associations, the dispatch of received packets by type (GIC and
// boot packets to the layer above, link control to its own statechart), the boot loader's checksum modes, the
// triggered operations and the terminate handshake. Every step of the statechart runs with the layer's
// mutex held: queued events (timers, keep-alives) on the layer's thread, the triggered operations on
// whichever thread calls them, so the statechart never runs on two threads at once.
// Thread rule: the triggered operations, setMode, terminate and the queries are thread-safe; the receive path
// (parseLLP, parseLCP) runs on the connection's thread.
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMReactive.h"

#include <cstdint>

class IEventLog;
class IOxfActive;

namespace TarnStackImplementationPkg {

class ILayerCallback;
class ILinkLayerCallback;
class TarnLlpPacket;
class TarnPacketPool;

class LinkLayer : public OMReactive {
public:
    // Boot-packet checksum handling (mBootCrc).
    enum BootCrcMode { bootCrcDetect = 0, bootCrcReplace = 1, bootCrcSwap = 2, bootCrcNormal = 3 };

    LinkLayer(IEventLog* eventLog, IOxfActive* thread);
    ~LinkLayer() override;

    virtual OMProtected* getLayerGuard();

    void setTransactionLayer(ILinkLayerCallback* transactionLayer);
    ILinkLayerCallback* getTransactionLayer() const;
    void setPacketPool(TarnPacketPool* pool);
    TarnPacketPool* getPacketPool() const;
    void setConnectionNumber(uint16_t connectionNumber);
    // linkTimeout is the period of every link timer (ms); resetTimer is kept only.
    void configure(int linkTimeout, int resetTimer);
    int getLinkTimeout() const;

    void setBootOptions(bool flag, int bootCrcMode);
    int getBootCrc() const;
    bool getBootLayoutFlag() const;

    // 0 fires setInitMode, 1 setWorkingMode, other values nothing.
    void setMode(int mode);
    // The triggered operations: each dispatches its trigger to the statechart on the caller's thread.
    void lcpFullDuplex();
    void lcpLinkAlive();
    void setInitMode();
    void setWorkingMode();
    void disconnectedLinkLayer();
    void masterTransmitionEnd();
    void returnToApp();
    void toBoot();

    // Stores the callback and queues the termination; the callback hears lowerLayerTerminated once.
    virtual void terminate(ILayerCallback* callback);

    // A received packet by its type byte; the packet goes to its receiver or back to the pool.
    void parseLLP(TarnLlpPacket* packet);
    void parseLCP(TarnLlpPacket* packet);

protected:
    // The received checksum after the boot checksum handling of mBootCrc (which detection may change).
    uint16_t bootChecksum(uint16_t received, uint16_t computed);
    // Runs one trigger through the statechart under the layer's mutex.
    void dispatchTrigger(OMEvent& trigger);
    void terminateDone();
    void notifyTerminateCallback();
    void releasePacket(TarnLlpPacket* packet, const char* missingPoolMessage);
    void log(uint32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    OMProtected itsGuard;
    bool itsBootLayoutFlag = false;
    int mBootCrc = bootCrcNormal;
    uint16_t itsConnectionNumber = 0;
    uint16_t itsLastTxByte3 = 0;
    int itsLinkTimeout = 2500;
    int itsResetTimer = 10000;
    bool itsBootOptionFlag = true;
    TarnPacketPool* itsTarnPacketPool = nullptr;
    ILayerCallback* itsTerminateCallback = nullptr;
    ILinkLayerCallback* itsTransactionLayer = nullptr;
    IEventLog* itsEventLog = nullptr;
};

} // namespace TarnStackImplementationPkg
