// IDeviceMgmt: the root of the device-management interfaces (a managed device: connection, parameters,
// LEDs, firmware, battery-tool tuning).
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class IDeviceMgmt {
public:
    IDeviceMgmt() = default;
    virtual ~IDeviceMgmt() = default;
};
