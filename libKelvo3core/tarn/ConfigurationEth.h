// ConfigurationEth: the configuration shared by every connection: device address, link time-out, reset timer
// and the two server settings are stored; the pool sizes and the subscription time-out are fixed.
// Thread rule: not thread-safe; the domain administrator serialises every use.
#pragma once

#include "tarn/ConnectionConfiguration.h"

namespace TarnStackImplementationPkg {

class ConfigurationEth : public ConnectionConfiguration {
public:
    static constexpr int DefaultDeviceAddress = 2;
    static constexpr int DefaultLinkTimeout = 2500;
    static constexpr int DefaultResetTimer = 10000;
    static constexpr int DefaultServerPort = 6677;

    ConfigurationEth() = default;
    ~ConfigurationEth() override = default;

    void clearFlag() override;
    void setFlag() override;
    int getSpareValue() const override;
    int getDeviceAddress() const override;
    bool getFlag() const override;
    int getLinkTimeout() const override;
    int getPacketPoolSize() const override;
    int getResetTimer() const override;
    int getSubscriptionPoolSize() const override;
    int getSubscriptionTimeout() const override;
    bool getServer1Enabled() const override;
    int getServer1Port() const override;
    bool getServer2Enabled() const override;
    int getServer2Port() const override;
    void setDeviceAddress(int address) override;
    void setServer1Enabled(bool enabled) override;
    void setServer1Port(int port) override;
    void setServer2Enabled(bool enabled) override;
    void setServer2Port(int port) override;
    void setLinkTimeout(int ms);
    void setResetTimer(int ms);

private:
    int deviceAddress = DefaultDeviceAddress;
    int linkTimeout = DefaultLinkTimeout;
    int resetTimer = DefaultResetTimer;
    int server1Port = DefaultServerPort;
    int server2Port = DefaultServerPort;
    bool server1Enabled = true;
    bool server2Enabled = false;
};

} // namespace TarnStackImplementationPkg
