// ITarnDeviceManager: what the owner of a device manager calls on it: the generic device manager and the
// battery tool manager implement it.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "tumgr/IDeviceMgmtForVELU.h"

#include <cstdint>

class AllLedsStatus;

namespace TarnDeviceManagerSpecificationPkg {

class ITarnDeviceManager : public IDeviceMgmtForVELU {
public:
    ~ITarnDeviceManager() override = default;

    // Makes a tool's LEDs flash: LED selector, frequency (above 0) and three further values.
    virtual void flashTool(int selector, double frequency, int first, int second, int third) = 0;
    virtual bool isToolParametersRead() = 0;
    // 0 when running could be asked, running then set.
    virtual int isTighteningRunning(bool& running) = 0;
    virtual int isToolRunning(bool& running) = 0;
    virtual int getDeviceManagerValue() = 0;
    // Both outputs keep their value when the counters cannot be read: 0 read, else the failure's code.
    virtual int readToolTighteningCounter(uint32_t& tighteningCounter, uint32_t& partialCounter) = 0;
    // Lights one LED.
    virtual void setLed(int first, int second, int third, int fourth) = 0;
    virtual void setMultipleLeds(AllLedsStatus* leds) = 0;
    // The tool's torque check; its result as an unsigned byte value.
    virtual int setTorqueCheck(int first, int second, int third, int fourth) = 0;
};

} // namespace TarnDeviceManagerSpecificationPkg
