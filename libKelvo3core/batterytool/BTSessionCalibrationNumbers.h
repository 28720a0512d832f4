// BTSessionCalibrationNumbers: the battery tool families' rules for programs run in calibration mode. A LunetCom
// tool that works standalone behaves as a LunetA tool; Lunet and LunetA tools address the calibration variant of
// program n as program n + 300, except program 254, which keeps its number.
// Pure functions; thread-safe.
#pragma once

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionCalibrationNumbers {
public:
    // Battery tool families (Enum_ToolFamily values).
    static constexpr int32_t familyLunetCom = 4;
    static constexpr int32_t familyLunet = 5;
    static constexpr int32_t familyLunetA = 6;
    // The program number no family shifts.
    static constexpr uint32_t unshiftedPSet = 254;
    static constexpr uint32_t calibrationOffset = 300;

    // The family the calibration rules apply to: a LunetCom tool known to work standalone counts as LunetA.
    static int32_t effectiveFamily(int32_t family, bool standaloneKnown);
    // Whether the family numbers its calibration programs with the offset (Lunet, LunetA).
    static bool usesCalibrationOffset(int32_t effectiveFamily);
    // The number the tool loads for a calibration run of the program.
    static uint32_t calibrationNumber(uint32_t psetNumber, int32_t effectiveFamily);
    // The program number of a number the tool reports, the offset taken off where the family adds it.
    static uint32_t plainNumber(uint32_t reportedNumber, int32_t effectiveFamily);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
