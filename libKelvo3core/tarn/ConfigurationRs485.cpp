#include "tarn/ConfigurationRs485.h"

namespace TarnStackImplementationPkg {

namespace {
const int rs485SpareValue = 6;
const int rs485DeviceAddress = 2;
const int rs485LinkTimeout = 300;
const int rs485PacketPoolSize = 2;
const int rs485ResetTimer = 700;
const int rs485SubscriptionTimeout = 1500;
} // namespace

void ConfigurationRs485::clearFlag()
{
    flag = false;
}

void ConfigurationRs485::setFlag()
{
    flag = true;
}

int ConfigurationRs485::getSpareValue() const
{
    return rs485SpareValue;
}

int ConfigurationRs485::getDeviceAddress() const
{
    return rs485DeviceAddress;
}

bool ConfigurationRs485::getFlag() const
{
    return flag;
}

int ConfigurationRs485::getLinkTimeout() const
{
    return rs485LinkTimeout;
}

int ConfigurationRs485::getPacketPoolSize() const
{
    return rs485PacketPoolSize;
}

int ConfigurationRs485::getResetTimer() const
{
    return rs485ResetTimer;
}

int ConfigurationRs485::getSubscriptionPoolSize() const
{
    return 0;
}

int ConfigurationRs485::getSubscriptionTimeout() const
{
    return rs485SubscriptionTimeout;
}

bool ConfigurationRs485::getServer1Enabled() const
{
    return false;
}

int ConfigurationRs485::getServer1Port() const
{
    return 0;
}

bool ConfigurationRs485::getServer2Enabled() const
{
    return false;
}

int ConfigurationRs485::getServer2Port() const
{
    return 0;
}

void ConfigurationRs485::setDeviceAddress(int) {}

void ConfigurationRs485::setServer1Enabled(bool) {}

void ConfigurationRs485::setServer1Port(int) {}

void ConfigurationRs485::setServer2Enabled(bool) {}

void ConfigurationRs485::setServer2Port(int) {}

void ConfigurationRs485::setByte(uint8_t value)
{
    byteValue = value;
}

uint8_t ConfigurationRs485::getByte() const
{
    return byteValue;
}

} // namespace TarnStackImplementationPkg
