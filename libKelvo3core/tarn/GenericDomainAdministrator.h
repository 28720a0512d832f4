// GenericDomainAdministrator: the stack's active object that builds the layers of each registered serial
// connection, keeps the list of their session layers, reports connected devices to the stack callback and
// removes a connection when its session layer has disconnected. It owns the connection configuration and the
// receiver of each registered connection (EthOverRs232Receiver), which outlives the connection's layers, and the
// transmitter its layers send through (EthOverRs232Transmitter), released when the connection is let go.
// Its statechart has one state: evDisconnectedLinkLayer has the session layer leave its link,
// evDisconnectedSessionLayer removes the layer from the list and terminates it.
// Thread rule: registration, deleteAllConnection and the other operations run on their callers' threads, the
// events on the administrator's thread. The connection list is used under itsConnectionsGuard only, and only
// the administrator's thread removes entries and terminates layers, so a listed layer stays alive while that
// thread uses it. A registration and every change of the shared ConfigurationEth hold itsConfigurationGuard
// (taken before itsConnectionsGuard, never after). No session layer operation that may wait for another thread
// runs under itsConnectionsGuard.
// A connection's layers outlive their place in the list: removed, they end on their own threads and log as they
// go. Each layer built here holds a token of the administrator's count of live layers until it is deleted, and
// terminate waits (layersEndWaitMs at most) until that count is 0, so that nothing the stack built still runs,
// or uses the event log it was given, once the stack is gone.
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "tarn/IDomainAdministrator.h"
#include "tarn/TarnConfiguration.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class IEventLog;

namespace TarnStackSpecificationPkg {
class ITarnEthOverRs232Connection;
class ITarnEthOverRs232ConnectionCallback;
class ITarnStackCallback;
} // namespace TarnStackSpecificationPkg

namespace TarnStackImplementationPkg {

class EthOverRs232Receiver;
class EthOverRs232Transmitter;
class GenericTarnLog;
class LinkLayerTcpOverRs232;
class SessionLayer;
class SessionLayerEthOverRs232;
class TarnSession;
class TransactionLayerEth;

class GenericDomainAdministrator : public OMThread, public OMReactive, public IDomainAdministrator {
public:
    static constexpr int DefaultMaxRetries = 3;
    // How long terminate waits for the layers of the connections to have ended.
    static constexpr int layersEndWaitMs = 10000;

    GenericDomainAdministrator();
    ~GenericDomainAdministrator() override;

    // Called by a session layer whose device has connected: the device manager's answer, handed back.
    int sessionConnect(TarnSession* session) override;
    // Called by a session layer that has finished disconnecting: queues evDisconnectedSessionLayer.
    void sessionLayerDisconnected(SessionLayer* sessionLayer) override;
    // A session layer's registration into the connection list (from its setItsDomainAdministrator; a layer
    // listed already stays listed once) and its removal (from its destructor).
    void registerSessionLayer(SessionLayer* sessionLayer) override;
    void deregisterSessionLayer(SessionLayer* sessionLayer) override;
    // A session's end: nothing to do.
    void sessionDisconnect(TarnSession* session) override;

    void setEventLog(IEventLog* eventLog);
    IEventLog* getEventLog() const;
    // Starts every listed session layer, then the administrator's statechart and thread.
    bool startBehavior() override;
    // Terminates every listed session layer, waits until every layer built here has ended (also those of
    // connections that left the list before), then ends the administrator.
    void terminate();
    // Does nothing: only serial connections are built.
    void createConnection(uint16_t deviceType);
    void setTimeouts(int resetTimer, int linkTimeout);
    // Does nothing.
    void stopDataStreamServer();
    // Lets go of the connection first (releaseConnection), then has the administrator's thread remove and
    // terminate the session layer bound to it; an unregistered connection is a wiring error.
    void deleteConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection);
    // Once this returns, no layer uses the connection any more: no send through it is in progress and none
    // comes (its layers, which may still run for a while, send into nothing); it may be freed then. Its layers
    // are not ended by this (deleteConnection or deleteAllConnection does that). A connection not registered,
    // or let go already, has nothing to wait for; one registered again is used again.
    void releaseConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection);
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;

    TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
        TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection, uint8_t mode, uint16_t deviceType);
    void deleteAllConnection();
    // As deleteAllConnection, for connections that end for good: none waits out its disconnect delay.
    void endAllConnections();
    bool areAllConnectionsDeleted();
    bool configureFirstConnection(uint8_t mode, uint16_t deviceType, uint8_t address);
    // The number of listed session layers and the layer at a position (null past the end).
    std::size_t getConnectionCount();
    SessionLayer* getConnection(std::size_t index);
    // The number of layers built by registrations that have not been deleted yet (two per connection).
    int getLiveLayerCount() const;

    void setItsTarnStackCallback(TarnStackSpecificationPkg::ITarnStackCallback* callback);
    void setItsTarnLog(GenericTarnLog* tarnLog);
    GenericTarnLog* getItsTarnLog() const;
    void setLogPort(int port);
    int getLogPort() const;
    void setMaxRetries(int maxRetries);
    int getMaxRetries() const;
    int getResetTimer() const;
    int getLinkTimeout() const;
    void setServer1(bool enabled, int port);
    void setServer2(bool enabled, int port);
    void clearRs485Flag();
    void setRs485Flag();
    void setRs485Byte(uint8_t value);
    // Copies of the configuration's values, read under the configuration's guard.
    int getConfiguredDeviceAddress();
    bool getRs485Flag();

    // The device address of a device type for a registration in rescue mode (0 for an unknown type).
    static uint8_t deviceAddressFor(uint16_t deviceType);

private:
    // Has every listed session layer leave its link; for good: without its disconnect delay.
    void disconnectEveryLink(bool forGood);
    // Wires one connection's layers with the shared configuration and starts them; the session layer's
    // start is the result.
    bool wireConnection(LinkLayerTcpOverRs232* linkLayer, TransactionLayerEth* transactionLayer,
                        SessionLayerEthOverRs232* sessionLayer);
    void handleLinkLayerDisconnected(SessionLayer* sessionLayer);
    void handleSessionLayerDisconnected(SessionLayer* sessionLayer);
    bool isListed(SessionLayer* sessionLayer);
    // The count of live layers: a token per layer, whose release (when the layer is deleted, on any thread)
    // counts it down. Shared with the tokens, so that a layer deleted after the administrator finds it still.
    class LiveLayers;
    std::shared_ptr<void> lifeTokenOfANewLayer();
    void log(uint32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));
    [[noreturn]] void fatal(const char* message);

    OMProtected itsConnectionsGuard;
    OMProtected itsConfigurationGuard;
    std::vector<SessionLayer*> connections;
    // The registered connections whose layers ended on a lost link before the connection was deleted (under
    // itsConnectionsGuard): their deletion has nothing left to end.
    std::vector<TarnStackSpecificationPkg::ITarnEthOverRs232Connection*> endedConnections;
    // What each registered connection is bound to (under itsConnectionsGuard): the receiver given to it, kept
    // until the connection is deleted (the connection may deliver to it after its layers have ended, and then
    // the bytes are dropped), and the transmitter its layers send through, until the connection is let go.
    struct Binding {
        std::shared_ptr<EthOverRs232Receiver> receiver;
        std::shared_ptr<EthOverRs232Transmitter> transmitter;
    };
    std::map<TarnStackSpecificationPkg::ITarnEthOverRs232Connection*, Binding> bindings;
    TarnConfiguration configuration;
    // Read on the session layers' threads.
    std::atomic<TarnStackSpecificationPkg::ITarnStackCallback*> itsTarnStackCallback{nullptr};
    std::atomic<IEventLog*> itsEventLog{nullptr};
    int logPort = 0;
    uint32_t sessionOption = 0;
    int maxRetries = DefaultMaxRetries;
    int linkTimeout = ConfigurationEth::DefaultLinkTimeout;
    int resetTimer = ConfigurationEth::DefaultResetTimer;
    GenericTarnLog* itsTarnLog = nullptr;
    std::shared_ptr<LiveLayers> liveLayers;
};

} // namespace TarnStackImplementationPkg
