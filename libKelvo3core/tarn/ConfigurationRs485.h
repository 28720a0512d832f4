// ConfigurationRs485: the fixed values of a multi-drop connection; only its flag and one byte are stored.
// Thread rule: not thread-safe; the domain administrator serialises every use.
#pragma once

#include "tarn/ConnectionConfiguration.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class ConfigurationRs485 : public ConnectionConfiguration {
public:
    ConfigurationRs485() = default;
    ~ConfigurationRs485() override = default;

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
    // Setters of the shared configuration: nothing here.
    void setDeviceAddress(int address) override;
    void setServer1Enabled(bool enabled) override;
    void setServer1Port(int port) override;
    void setServer2Enabled(bool enabled) override;
    void setServer2Port(int port) override;
    void setByte(uint8_t value);
    uint8_t getByte() const;

private:
    bool flag = false;
    uint8_t byteValue = 0;
};

} // namespace TarnStackImplementationPkg
