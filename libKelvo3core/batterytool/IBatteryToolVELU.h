// IBatteryToolVELU: the tool platform of a battery tool as the application's docking-station connection sees it:
// device management, tool LEDs, the common battery-tool operations, tuning and calibration, firmware upgrade, and
// the few operations of its own below. Statuses: 0 done, else the implementation's failure code.
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "batterytool/IBatteryToolVELU_Common.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_BTCommInfoType.h"
#include "tumgr/Enum_BTRemoteControlMode.h"
#include "tumgr/Enum_FixAddressType.h"
#include "tumgr/IBatteryToolTuning.h"
#include "tumgr/IDeviceMgmtForVELU.h"
#include "tumgr/IFirmwareUpgrade.h"
#include "tumgr/IToolLedsActivation.h"

#include <cstdint>

namespace BatteryToolVELU_Implementation {
class IBTMachineForBatteryToolVELU;
} // namespace BatteryToolVELU_Implementation

namespace BatteryToolVELU_Interface {

class IBatteryToolVELU : public IDeviceMgmtForVELU,
                         public IToolLedsActivation,
                         public IBatteryToolVELU_Common,
                         public IBatteryToolTuning,
                         public IFirmwareUpgrade {
public:
    ~IBatteryToolVELU() override = default;

    // Brings up what the platform needs to reach its tool; false when a part of it is missing.
    virtual bool INIT_Subscription() = 0;
    virtual void resetToolCommunication() = 0;
    virtual int sendInitSynchronisation(Enum_FixAddressType address) = 0;
    // The three fixture forms drive the trigger whether or not the tool is held in maintenance mode.
    virtual int sendRemoteControlPressTriggerFixture() = 0;
    virtual int sendRemoteControlSelectModeFixture(Enum_BTRemoteControlMode& mode) = 0;
    virtual int sendRemoteControlUnpressTriggerFixture() = 0;
    virtual int sendSetComm(Enum_FixAddressType address, Enum_BTCommInfoType speed) = 0;
    virtual int sendToolOutputsControl(uint32_t outputs) = 0;
    virtual void setItsIBTMachineForBatteryToolVELU(
        BatteryToolVELU_Implementation::IBTMachineForBatteryToolVELU* receiver)
        = 0;
    // Spare operations: no effect.
    virtual void spareOperation1(int32_t unused) = 0;
    virtual void spareOperation2(int32_t unusedFirst, int32_t unusedSecond) = 0;
};

} // namespace BatteryToolVELU_Interface
