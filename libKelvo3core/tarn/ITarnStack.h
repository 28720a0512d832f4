// ITarnStack: the device stack as its owner (the docking-station link) and the device manager hold it: serial
// connections registered and deleted, the stack callback, the rescue set-up of the first connection.
// Thread rule: thread-safe; operations run on the caller's thread, the connection list is shared with the
// stack's administrator thread under the administrator's lock.
#pragma once

#include <cstdint>

namespace TarnStackSpecificationPkg {

class ITarnEthOverRs232Connection;
class ITarnEthOverRs232ConnectionCallback;
class ITarnStackCallback;

class ITarnStack {
public:
    ITarnStack() = default;
    ITarnStack(const ITarnStack&) = delete;
    ITarnStack& operator=(const ITarnStack&) = delete;
    virtual ~ITarnStack() = default;

    // True when no registered connection is left (also before any registration).
    virtual bool areAllConnectionsDeleted() = 0;
    // Prints its line only: the stack builds serial connections alone.
    virtual void createConnection(uint16_t deviceType) = 0;
    // Has every registered connection leave its link, in registration order.
    virtual void deleteAllConnection() = 0;
    // Does nothing.
    virtual void unusedWord(uint16_t value) = 0;
    virtual void clearRs485Flag() = 0;
    virtual void setRs485Flag() = 0;
    // Builds and starts the layers of one serial connection and returns the callback through which the
    // connection hands its received bytes to the link layer. A mode other than 0 means the device is known
    // to be in its boot loader: its type gives its address.
    virtual ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(ITarnEthOverRs232Connection* connection,
                                                                                uint8_t mode, uint16_t deviceType)
        = 0;
    // Returns 0.
    virtual int unusedQuery(int value) = 0;
    virtual void setStackCallback(ITarnStackCallback* callback) = 0;
    // Sets the rescue device type, address and mode of the first registered connection; false without one.
    virtual bool configureFirstConnection(uint8_t mode, uint16_t deviceType, uint8_t address) = 0;
    // Removes and terminates the session layer bound to the connection, which must be registered; the layers
    // have let go of the connection when it returns.
    virtual void deleteConnection(ITarnEthOverRs232Connection* connection) = 0;
    // Returns once no layer sends through the connection any more, nor will (its layers go on, into nothing):
    // the connection may then be freed.
    virtual void releaseConnection(ITarnEthOverRs232Connection* connection) = 0;
    // Does nothing.
    virtual void unusedSetting(int value) = 0;
};

} // namespace TarnStackSpecificationPkg
