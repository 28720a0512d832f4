// ConnectionConfiguration: the values that every layer of a connection reads when it is wired: the link
// time-out and reset timer, the pool sizes, the subscription time-out, the main device's address, and the
// stack's own bus address. ConfigurationEth holds settable values, ConfigurationRs485 fixed ones.
// Thread rule: not thread-safe; the domain administrator serialises every use.
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {

class ConnectionConfiguration {
public:
    // The stack's own bus address and the two further fixed values the session layer keeps.
    static constexpr uint8_t localAddress = 3;
    static constexpr int fixedValue20 = 20;
    static constexpr int fixedValue1 = 1;

    ConnectionConfiguration() = default;
    ConnectionConfiguration(const ConnectionConfiguration&) = delete;
    ConnectionConfiguration& operator=(const ConnectionConfiguration&) = delete;
    virtual ~ConnectionConfiguration() = default;

    virtual void clearFlag() = 0;
    virtual void setFlag() = 0;
    virtual int getSpareValue() const = 0;
    virtual int getDeviceAddress() const = 0;
    virtual bool getFlag() const = 0;
    virtual int getLinkTimeout() const = 0;
    virtual int getPacketPoolSize() const = 0;
    virtual int getResetTimer() const = 0;
    virtual int getSubscriptionPoolSize() const = 0;
    virtual int getSubscriptionTimeout() const = 0;
    virtual bool getServer1Enabled() const = 0;
    virtual int getServer1Port() const = 0;
    virtual bool getServer2Enabled() const = 0;
    virtual int getServer2Port() const = 0;
    virtual void setDeviceAddress(int address) = 0;
    virtual void setServer1Enabled(bool enabled) = 0;
    virtual void setServer1Port(int port) = 0;
    virtual void setServer2Enabled(bool enabled) = 0;
    virtual void setServer2Port(int port) = 0;
};

} // namespace TarnStackImplementationPkg
