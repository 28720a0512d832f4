// BTManagerTorqueCheck: the torque check and torque calibration of the docked tool (check types 0 and 4; 2 is
// accepted and sends nothing) and the analysis of the tool's answer byte: the offset and span failures and values
// of the tool-fault record, reported to the client.
// Thread rule: the caller's thread, under the manager lock; the tool-fault record is copied and stored under the
// tool status lock, which the status processing shares.
#pragma once

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;

class BTManagerTorqueCheck {
public:
    explicit BTManagerTorqueCheck(BatteryToolTarnDeviceManager& manager);
    BTManagerTorqueCheck(const BTManagerTorqueCheck&) = delete;
    BTManagerTorqueCheck& operator=(const BTManagerTorqueCheck&) = delete;

    // The tool's answer byte (0 when nothing was sent); skipAnalysis other than 0 leaves the record alone.
    int setTorqueCheck(int checkType, int skipAnalysis);

private:
    using Manager = BatteryToolTarnDeviceManager;

    void analyseTorqueCheckAnswer(uint8_t answer, int32_t offset, int32_t span);

    BatteryToolTarnDeviceManager& itsManager;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
