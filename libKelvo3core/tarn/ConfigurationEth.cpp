#include "tarn/ConfigurationEth.h"

namespace TarnStackImplementationPkg {

namespace {
const int ethPacketPoolSize = 18;
const int ethSubscriptionPoolSize = 10;
const int ethSubscriptionTimeout = 3083;
} // namespace

void ConfigurationEth::clearFlag() {}

void ConfigurationEth::setFlag() {}

int ConfigurationEth::getSpareValue() const
{
    return 0;
}

int ConfigurationEth::getDeviceAddress() const
{
    return deviceAddress;
}

bool ConfigurationEth::getFlag() const
{
    return false;
}

int ConfigurationEth::getLinkTimeout() const
{
    return linkTimeout;
}

int ConfigurationEth::getPacketPoolSize() const
{
    return ethPacketPoolSize;
}

int ConfigurationEth::getResetTimer() const
{
    return resetTimer;
}

int ConfigurationEth::getSubscriptionPoolSize() const
{
    return ethSubscriptionPoolSize;
}

int ConfigurationEth::getSubscriptionTimeout() const
{
    return ethSubscriptionTimeout;
}

bool ConfigurationEth::getServer1Enabled() const
{
    return server1Enabled;
}

int ConfigurationEth::getServer1Port() const
{
    return server1Port;
}

bool ConfigurationEth::getServer2Enabled() const
{
    return server2Enabled;
}

int ConfigurationEth::getServer2Port() const
{
    return server2Port;
}

void ConfigurationEth::setDeviceAddress(int address)
{
    deviceAddress = address;
}

void ConfigurationEth::setServer1Enabled(bool enabled)
{
    server1Enabled = enabled;
}

void ConfigurationEth::setServer1Port(int port)
{
    server1Port = port;
}

void ConfigurationEth::setServer2Enabled(bool enabled)
{
    server2Enabled = enabled;
}

void ConfigurationEth::setServer2Port(int port)
{
    server2Port = port;
}

void ConfigurationEth::setLinkTimeout(int ms)
{
    linkTimeout = ms;
}

void ConfigurationEth::setResetTimer(int ms)
{
    resetTimer = ms;
}

} // namespace TarnStackImplementationPkg
