/*
 * Maps program numbers between their plain and calibration forms, where the family passed to the
 * number functions has to be the result of effectiveFamily(), or a standalone LunetCom tool gets
 * no shift.
 */
#include "batterytool/BTSessionCalibrationNumbers.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

int32_t BTSessionCalibrationNumbers::effectiveFamily(int32_t family, bool standaloneKnown)
{
    return (family == familyLunetCom && standaloneKnown) ? familyLunetA : family;
}

bool BTSessionCalibrationNumbers::usesCalibrationOffset(int32_t effectiveFamily)
{
    return effectiveFamily == familyLunet || effectiveFamily == familyLunetA;
}

uint32_t BTSessionCalibrationNumbers::calibrationNumber(uint32_t psetNumber, int32_t effectiveFamily)
{
    if (psetNumber == unshiftedPSet || !usesCalibrationOffset(effectiveFamily))
        return psetNumber;
    // Program 12 of a Lunet tool becomes 312, while a family without the offset keeps 12.
    return psetNumber + calibrationOffset;
}

uint32_t BTSessionCalibrationNumbers::plainNumber(uint32_t reportedNumber, int32_t effectiveFamily)
{
    // A number below the offset was not shifted by the tool: it is kept rather than wrapped around.
    if (reportedNumber == unshiftedPSet || !usesCalibrationOffset(effectiveFamily)
        || reportedNumber < calibrationOffset)
        return reportedNumber;
    // Undoes calibrationNumber(): 312 gives 12, and 300, the smallest shifted number, gives 0.
    return reportedNumber - calibrationOffset;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
