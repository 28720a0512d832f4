// IDomainAdministrator: the domain administrator as a connection's session layer sees it: it takes the
// layer into the connection list and out again, hears of every device connected and of every session that
// goes, and is told when the layer has finished disconnecting.
// Thread rule: called on the session layer's thread (registration also on the wiring thread); an
// implementation never waits for the session layer.
#pragma once

namespace TarnStackImplementationPkg {

class SessionLayer;
class TarnSession;

class IDomainAdministrator {
public:
    IDomainAdministrator() = default;
    IDomainAdministrator(const IDomainAdministrator&) = delete;
    IDomainAdministrator& operator=(const IDomainAdministrator&) = delete;
    virtual ~IDomainAdministrator() = default;

    // A device has connected: announces the session to the device manager; 0 on success.
    virtual int sessionConnect(TarnSession* session) = 0;
    // The layer has closed every session and waited its reset time: the administrator removes it from the
    // connection list and terminates it.
    virtual void sessionLayerDisconnected(SessionLayer* sessionLayer) = 0;
    // setItsDomainAdministrator adds the layer to the connection list; its destructor removes it.
    virtual void registerSessionLayer(SessionLayer* sessionLayer) = 0;
    virtual void deregisterSessionLayer(SessionLayer* sessionLayer) = 0;
    // A session is being closed. Nothing is asked of the administrator for it.
    virtual void sessionDisconnect(TarnSession* session) = 0;
};

} // namespace TarnStackImplementationPkg
