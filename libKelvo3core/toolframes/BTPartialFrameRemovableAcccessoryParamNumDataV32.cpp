#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include "toolframes/BTFrameStatus.h"
#include "toolparams/RemovableAccessory.h"
#include "utilities/NumberFunctions.h"

#include <cmath>

namespace {
// value x scale rounded half up to a whole number; a value that no 64-bit integer holds (or not a number) is
// written as 0 rather than converted out of range.
int64_t accessoryWhole(double value, double scale)
{
    const double rounded = roundHalfUpToDecimals(value * scale, 0);
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
        return 0;
    return static_cast<int64_t>(rounded);
}

// The low width bytes of value, most significant first.
void writeAccessoryField(uint8_t* out, int64_t value, uint32_t width)
{
    const auto bits = static_cast<uint64_t>(value);
    for (uint32_t i = 0; i < width; ++i)
        out[i] = static_cast<uint8_t>(bits >> (8 * (width - 1 - i)));
}

int32_t readAccessoryS32(const uint8_t* in)
{
    return static_cast<int32_t>((static_cast<uint32_t>(in[0]) << 24) | (static_cast<uint32_t>(in[1]) << 16)
                                | (static_cast<uint32_t>(in[2]) << 8) | static_cast<uint32_t>(in[3]));
}

int16_t readAccessoryS16(const uint8_t* in)
{
    return static_cast<int16_t>((static_cast<uint16_t>(in[0]) << 8) | static_cast<uint16_t>(in[1]));
}

constexpr double kAccessoryCoefficientScale = 65536.0;
constexpr double kAccessoryRatioScale = 10000.0;
constexpr double kAccessoryTorqueScale = 10.0;
} // namespace

bool BTPartialFrameRemovableAcccessoryParamNumDataV32::buildRemovableAccessoryParamNumData(
    uint8_t* block, const RemovableAccessory& accessory) const
{
    writeAccessoryField(block, accessoryWhole(accessory.getRCalibrationValueCoeff(), kAccessoryCoefficientScale), 4);
    writeAccessoryField(block + 4, accessoryWhole(accessory.getRTorqueCurrentFactorCoeff(), kAccessoryCoefficientScale),
                        4);
    writeAccessoryField(block + 8, accessoryWhole(accessory.getRGearRatio(), kAccessoryRatioScale), 4);
    writeAccessoryField(block + 12, accessoryWhole(accessory.getREfficiencyCoeff(), kAccessoryRatioScale), 2);
    writeAccessoryField(block + 14, accessoryWhole(accessory.getRMaxInputTorque(), kAccessoryTorqueScale), 2);
    block[16] = accessory.getBInverter() ? 1 : 0;
    block[17] = static_cast<uint8_t>(accessory.getUiReindexMaxTorque());
    const double speed = std::trunc(accessory.getRReindexMaxSpeed());
    block[18] = (speed >= -9.2e18 && speed <= 9.2e18) ? static_cast<uint8_t>(static_cast<int64_t>(speed)) : 0;
    block[19] = static_cast<uint8_t>(accessory.getTRotationDirection());
    block[20] = accessory.getBIsTubeNutAccessory() ? 1 : 0;
    return true;
}

int32_t BTPartialFrameRemovableAcccessoryParamNumDataV32::extractRemovableAccessoryParamNumData(
    RemovableAccessory& accessory, const uint8_t* block) const
{
    // Signed fields throughout: a negative coefficient reads back as written.
    accessory.setRCalibrationValueCoeff(readAccessoryS32(block) / kAccessoryCoefficientScale);
    accessory.setRTorqueCurrentFactorCoeff(readAccessoryS32(block + 4) / kAccessoryCoefficientScale);
    accessory.setRGearRatio(readAccessoryS32(block + 8) / kAccessoryRatioScale);
    accessory.setREfficiencyCoeff(readAccessoryS16(block + 12) / kAccessoryRatioScale);
    accessory.setRMaxInputTorque(readAccessoryS16(block + 14) / kAccessoryTorqueScale);
    accessory.setBInverter(block[16] != 0);
    accessory.setUiReindexMaxTorque(block[17]);
    accessory.setRReindexMaxSpeed(static_cast<double>(block[18]));
    accessory.setTRotationDirection(static_cast<int8_t>(block[19]));
    accessory.setBIsTubeNutAccessory(block[20] != 0);
    return BTFrameStatus::SUCCESS;
}
