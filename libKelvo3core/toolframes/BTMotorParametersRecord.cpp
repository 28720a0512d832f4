#include "toolframes/BTMotorParametersRecord.h"

#include "utilities/NumberFunctions.h"
#include "toolframes/BTFieldCodec.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <limits>

namespace {
// R32 and R16: a real in a signed field; I16 and U16: an integer in a 16-bit field; CUR: the current limit in
// raw tool units; SPD: the full speed (getFullSpeed) as an R32.
enum class MotorEncoding : uint8_t { R32, R16, I16, U16, CUR, SPD };

struct MotorField {
    uint32_t offset;
    MotorEncoding encoding;
    double (*get)(const MotorParameters&);
    void (*set)(MotorParameters&, double);
};

#define MOTOR_REAL(offset, encoding, Name) \
    MotorField \
    { \
        offset, MotorEncoding::encoding, [](const MotorParameters& m) { return static_cast<double>(m.get##Name()); }, \
            [](MotorParameters& m, double v) { m.set##Name(v); } \
    }
#define MOTOR_INT(offset, encoding, Name, Type) \
    MotorField \
    { \
        offset, MotorEncoding::encoding, [](const MotorParameters& m) { return static_cast<double>(m.get##Name()); }, \
            [](MotorParameters& m, double v) { m.set##Name(static_cast<Type>(v)); } \
    }

const MotorField kMotorFields[BTMotorParametersRecord::kPrevailingFields] = {
    MOTOR_INT(0, U16, Revision, uint16_t),
    MOTOR_INT(2, U16, RevisionMinor, uint16_t),
    MOTOR_REAL(4, R32, PosPGain),
    MOTOR_REAL(8, R32, PosIGain),
    MOTOR_REAL(12, R32, PosControllerLimit),
    MOTOR_REAL(16, R32, SpeedPGain),
    MOTOR_REAL(20, R32, SpeedIGain),
    MOTOR_REAL(24, R32, SpeedDGain),
    MOTOR_REAL(28, R32, RotorInertia),
    MOTOR_REAL(32, R32, SpeedControllerLimit),
    MOTOR_REAL(36, CUR, IQSetLimit),
    MOTOR_REAL(40, R32, IQPGain),
    MOTOR_REAL(44, R32, IQIGain),
    MOTOR_REAL(48, R32, PsiM),
    MOTOR_REAL(52, R32, RConst),
    MOTOR_REAL(56, R32, FRConst),
    MOTOR_REAL(60, R32, UQOutputLimit),
    MOTOR_REAL(64, R32, IDPGain),
    MOTOR_REAL(68, R32, IDIGain),
    MOTOR_REAL(72, R32, UDDecoup),
    MOTOR_REAL(76, R32, UDOutputLimit),
    MOTOR_REAL(80, R32, AngleSensorDelay),
    MOTOR_REAL(84, R32, TorquePGain),
    MOTOR_REAL(88, R32, TorqueIGain),
    MOTOR_REAL(92, R32, TorqueDGain),
    MOTOR_REAL(96, R32, TorqueControllerLimit),
    MOTOR_REAL(100, R32, TuneCurrent),
    MOTOR_REAL(104, SPD, FullSpeed),
    MOTOR_REAL(108, R16, PulseAngularShift),
    MOTOR_INT(110, I16, PulseFullSpeed, uint32_t),
    MOTOR_INT(112, I16, PulseFullSpeedLowVoltage, uint32_t),
    MOTOR_REAL(114, R16, PulseBackwardPower),
    MOTOR_REAL(116, R16, PulsePrevailingBackwardPower),
    MOTOR_REAL(118, R16, PulsePrevailingAngularShift),
};

#undef MOTOR_REAL
#undef MOTOR_INT

constexpr int32_t kMotorLowest32 = std::numeric_limits<int32_t>::min();

// The raw current of the limit: amperes in tool units rounded half up, when that lies in 0 to 2^31 - 1.
int32_t motorRecordRawCurrent(double amperes, const ToolParameters& tool)
{
    const long double raw = tool.isBatteryTool() ? static_cast<long double>(amperes) * 10.905L
                                                 : static_cast<long double>(amperes) * 32767.0L / 90.0L;
    const long double rounded = std::floor((raw * 10.0L + 5.0L) * 0.1L);
    if (!(rounded >= 0.0L && rounded < 2147483648.0L))
        return kMotorLowest32;
    return static_cast<int32_t>(tool.getVELUCurrent(amperes));
}
}

int32_t BTMotorParametersRecord::toSigned32(double value)
{
    // The negated test also takes NaN to the lowest value.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return kMotorLowest32;
    return static_cast<int32_t>(value);
}

int16_t BTMotorParametersRecord::toSigned16(double value)
{
    if (!(value > -32769.0 && value < 32768.0))
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

std::vector<uint8_t> BTMotorParametersRecord::fill(const MotorParameters& motor, const ToolParameters& tool,
                                                   uint32_t fieldCount, uint32_t size)
{
    std::vector<uint8_t> record(size, 0);
    BTFieldCodec fields(record.data(), size);
    for (uint32_t i = 0; i < fieldCount && i < kPrevailingFields; ++i) {
        const MotorField& field = kMotorFields[i];
        const double value = field.get(motor);
        switch (field.encoding) {
        case MotorEncoding::R32:
            fields.writeI32(field.offset, toSigned32(value));
            break;
        case MotorEncoding::SPD:
            fields.writeI32(field.offset, toSigned32(motor.getFullSpeed()));
            break;
        case MotorEncoding::CUR:
            fields.writeI32(field.offset, motorRecordRawCurrent(value, tool));
            break;
        case MotorEncoding::R16:
            fields.writeI16(field.offset, toSigned16(value));
            break;
        case MotorEncoding::I16:
        case MotorEncoding::U16:
            fields.writeU16(field.offset, static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
            break;
        }
    }
    return record;
}

void BTMotorParametersRecord::apply(const uint8_t* data, uint32_t fieldCount, MotorParameters& motor,
                                    const ToolParameters& tool)
{
    const uint32_t covered = fieldCount >= kPrevailingFields ? 120u : kMotorFields[fieldCount].offset;
    const BTFieldCodec fields(data, covered);
    for (uint32_t i = 0; i < fieldCount && i < kPrevailingFields; ++i) {
        const MotorField& field = kMotorFields[i];
        switch (field.encoding) {
        case MotorEncoding::R32:
        case MotorEncoding::SPD: {
            int32_t raw = 0;
            fields.readI32(field.offset, raw);
            field.set(motor, raw);
            break;
        }
        case MotorEncoding::CUR: {
            int32_t raw = 0;
            fields.readI32(field.offset, raw);
            field.set(motor, roundHalfUpToDecimals(tool.getOSKACurrent(raw), 0));
            break;
        }
        case MotorEncoding::R16: {
            int16_t raw = 0;
            fields.readI16(field.offset, raw);
            field.set(motor, raw);
            break;
        }
        case MotorEncoding::I16:
        case MotorEncoding::U16: {
            uint16_t raw = 0;
            fields.readU16(field.offset, raw);
            field.set(motor, raw);
            break;
        }
        }
    }
}
