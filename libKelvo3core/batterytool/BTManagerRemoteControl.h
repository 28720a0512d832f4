// BTManagerRemoteControl: the remote control of the docked tool through the battery tool device manager: the
// trigger (pressed through the session's result watch) and the fixture's trigger, the remote-control modes, the
// tool's outputs, its LEDs, the boot options and tasks of its stack session.
// Thread rule: the caller's thread, under the manager lock for every use of the session. Stateless.
#pragma once

#include "base/RhpBinary.h"
#include "tarn/ITarnSession.h"

#include <cstdint>

class AllLedsStatus;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;
class BatteryToolManagerTarnSession;

class BTManagerRemoteControl {
public:
    explicit BTManagerRemoteControl(BatteryToolTarnDeviceManager& manager);
    BTManagerRemoteControl(const BTManagerRemoteControl&) = delete;
    BTManagerRemoteControl& operator=(const BTManagerRemoteControl&) = delete;

    int remoteControlPressTrigger();
    int remoteControlUnpressTrigger();
    int remoteControlPressTriggerFixture();
    int remoteControlUnpressTriggerFixture();
    int remoteControlSelectMode(uint32_t mode);
    int remoteControlSelectModeFixture(uint32_t mode);
    int setToolOutputsControl(uint32_t outputs);
    void setLed(int first, int second, int third, int fourth);
    void setMultipleLeds(RhpBinary& pattern);
    void setMultipleLeds(AllLedsStatus* leds);
    int setBootOptions(uint8_t option, uint32_t value);
    int startTask(uint32_t channel, uint8_t task);

private:
    using Manager = BatteryToolTarnDeviceManager;
    using Session = BatteryToolManagerTarnSession;
    using ITarnSession = TarnStackSpecificationPkg::ITarnSession;

    // The ERROR record of an operation whose session answered a failure.
    int logFailure(const char* function, const char* message, int status, int line = __builtin_LINE()) const;

    BatteryToolTarnDeviceManager& itsManager;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
