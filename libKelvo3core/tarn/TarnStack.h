// TarnStack: the device protocol stack as the rest of the system holds it. It owns the domain administrator
// (which builds and keeps the layers of every registered serial connection) and the packet trace, and passes
// the owner's settings (log port, timers, retry limit, servers, event log) to the administrator.
// Thread rule: thread-safe: the operations run on the caller's thread; what they share with the
// administrator's thread is guarded by the administrator.
#pragma once

#include "framework/OMReactive.h"
#include "tarn/ITarnStack.h"

#include <cstdint>

class IEventLog;
class IOxfActive;

namespace TarnStackImplementationPkg {

class GenericDomainAdministrator;
class GenericTarnLog;

class TarnStack : public OMReactive, public TarnStackSpecificationPkg::ITarnStack {
public:
    TarnStack(int logPort, IOxfActive* thread = nullptr);
    explicit TarnStack(IOxfActive* thread = nullptr);
    // Ends every connection and returns once the layers of all of them (also of those that left the list
    // before) have ended: afterwards nothing of the stack uses the event log it was given.
    ~TarnStack() override;
    // True when no connection is listed; the layers of a connection that left the list may still be ending.
    bool areAllConnectionsDeleted() override;
    void createConnection(uint16_t deviceType) override;
    void deleteAllConnection() override;
    // As deleteAllConnection, for connections that end for good: none waits out the disconnect delay (the
    // device's reset time) that keeps a new connection from coming too soon.
    void endAllConnections();
    void unusedWord(uint16_t value) override;
    void clearRs485Flag() override;
    void setRs485Flag() override;
    TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
        TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection, uint8_t mode, uint16_t deviceType) override;
    int unusedQuery(int value) override;
    virtual void setTimeouts(int resetTimer, int linkTimeout);
    void setStackCallback(TarnStackSpecificationPkg::ITarnStackCallback* callback) override;
    bool configureFirstConnection(uint8_t mode, uint16_t deviceType, uint8_t address) override;
    void deleteConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection) override;
    void releaseConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection) override;
    void unusedSetting(int value) override;

    // The administrator's behaviour and thread.
    bool start();
    void setMaxRetries(int maxRetries);
    void setServer1(bool enabled, int port);
    void setServer2(bool enabled, int port);
    // The variant the owner calls when it has no server port: nothing changes.
    void setServer1();
    // The second argument is not used; a null log is a wiring error.
    void setEventLog(IEventLog* eventLog, int unused = 0);
    void stopDataStreamServer();
    // Returns 0: the owner's initialisation reports success on it.
    int checkReady(uint8_t value);
    // logPort = port and the trace bound to it; a failure is logged.
    void setLogPort(int port);
    int getLogPort() const;
    void setRs485Byte(uint8_t value);
    int getResetTimer() const;

    GenericDomainAdministrator* getItsGenericDomainAdministrator() const;

private:
    int logPort = 0;
    GenericDomainAdministrator* itsGenericDomainAdministrator = nullptr;
};

} // namespace TarnStackImplementationPkg
