// IODeviceConfigConfigurableIOs: an IO device configuration with the types of its four configurable IOs,
// always written. Not thread-safe: a plain value.
#pragma once

#include "io/IODeviceConfig.h"

// Extends a device configuration with four integer type codes. Copying, comparison, attribute
// reading and writing, and clearing handle the codes here and leave the device attributes, maps
// and panel to the IODeviceConfig counterparts they call. Resetting goes through clearConfig, so
// it zeroes the codes as well as dropping the owned elements.
class IODeviceConfigConfigurableIOs : public SerializableTable<IODeviceConfigConfigurableIOs, IODeviceConfig> {
public:
    static constexpr uint32_t kConfigurableIOs = 4;

    IODeviceConfigConfigurableIOs() = default;
    IODeviceConfigConfigurableIOs(uint8_t devNo, int32_t type)
    {
        setUcDevNo(devNo);
        setTType(type);
        // The kind 129 is only logged: the object is still built with that number and kind.
        if (type == kSocketTray)
            KLOG(Loggable::ERROR, "IODeviceConfig", "IODeviceConfig",
                 "a socket tray instance should be instanced by the SocketTray class !");
    }
    IODeviceConfigConfigurableIOs(const IODeviceConfigConfigurableIOs& other) : IODeviceConfigConfigurableIOs()
    {
        *this = other;
    }
    IODeviceConfigConfigurableIOs& operator=(const IODeviceConfigConfigurableIOs& other)
    {
        if (&other != this) {
            // The base part goes first: clearConfig is virtual, so a call to it during the base
            // assignment would zero the four codes, and copying them afterwards keeps the result
            // right.
            IODeviceConfig::operator=(other);
            for (uint32_t i = 0; i < kConfigurableIOs; ++i)
                aConfigurableIOsTypeArray[i] = other.aConfigurableIOsTypeArray[i];
        }
        return *this;
    }
    bool operator==(const IODeviceConfigConfigurableIOs& other) const
    {
        for (uint32_t i = 0; i < kConfigurableIOs; ++i) {
            if (aConfigurableIOsTypeArray[i] != other.aConfigurableIOsTypeArray[i])
                return false;
        }
        // The comparison is not virtual, so comparing through IODeviceConfig references leaves the
        // four codes out.
        return IODeviceConfig::operator==(other);
    }
    bool operator!=(const IODeviceConfigConfigurableIOs& other) const { return !(*this == other); }

    static void declareTable(SerializableClassTable<IODeviceConfigConfigurableIOs>& table)
    {
        table.name("IODeviceConfigConfigurableIOs")
            .array(4, "aConfigurableIOsTypeArray", &IODeviceConfigConfigurableIOs::aConfigurableIOsTypeArray, 0);
    }

    void serializeAttributes(SerializerForAttributes& s) const override
    {
        // The base may write nothing for an unnumbered device, but the codes below are written
        // regardless; unserializeAttributes reads in the same order, base first.
        IODeviceConfig::serializeAttributes(s);
        classTable().writeAttributes(*this, s);
    }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        IODeviceConfig::unserializeAttributes(u);
        classTable().readAttributes(*this, u);
    }
    void resetToDefault() override { clearConfig(); }
    // The four values become 0, then the owned elements go.
    void clearConfig() override
    {
        for (int32_t& value : aConfigurableIOsTypeArray)
            value = 0;
        IODeviceConfig::clearConfig();
    }

    // 0 for an index outside 0 to 3.
    int32_t getAConfigurableIOsTypeArray(const int32_t& index) const
    {
        // The cast lets one comparison reject both ends: index -1 becomes 4294967295, which is not
        // below 4, so the answer is 0.
        return static_cast<uint32_t>(index) < kConfigurableIOs ? aConfigurableIOsTypeArray[index] : 0;
    }
    // An index outside 0 to 3 is ignored.
    void setAConfigurableIOsTypeArray(const int32_t& index, const int32_t& value)
    {
        if (static_cast<uint32_t>(index) < kConfigurableIOs)
            aConfigurableIOsTypeArray[index] = value;
    }

private:
    int32_t aConfigurableIOsTypeArray[kConfigurableIOs] = {0, 0, 0, 0};
};

SERIALIZABLE_TABLE_EXTERN(IODeviceConfigConfigurableIOs)
