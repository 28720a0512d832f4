#include "batterytool/BTSessionParameterRows.h"

#include "base/RhpBinary.h"
#include "tarn/OctetData.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/CommModuleInfo.h"
#include "toolparams/ToolParameters.h"
#include "utilities/NumberFunctions.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace BTSessionParameterRowsDetail {

// Function codes of the adapter's version check.
constexpr uint32_t functionToolMinTorque = 3;
constexpr uint32_t functionPulsePrevailingThreshold = 7;
constexpr uint32_t functionToolbusConfiguration = 8;
constexpr int32_t always = -1;

constexpr std::size_t motorTuneBlock = 128;
constexpr uint32_t alarmTextBytes = ToolMaintenance::kAlarmCount * ToolMaintenance::kAlarmTextField;

uint16_t le16(const uint8_t* d, uint32_t at)
{
    return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}
int16_t s16(const uint8_t* d, uint32_t at)
{
    return static_cast<int16_t>(le16(d, at));
}
uint16_t be16(const uint8_t* d, uint32_t at)
{
    return static_cast<uint16_t>((d[at] << 8) | d[at + 1]);
}
uint32_t be32(const uint8_t* d, uint32_t at)
{
    return (static_cast<uint32_t>(d[at]) << 24) | (static_cast<uint32_t>(d[at + 1]) << 16)
           | (static_cast<uint32_t>(d[at + 2]) << 8) | d[at + 3];
}
// A single float stored least significant byte first.
double f32(const uint8_t* d, uint32_t at)
{
    const uint32_t bits = static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8)
                          | (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
// The bytes from `from` up to the first zero byte, at most `limit` of them and never beyond the reply.
OMString text(const uint8_t* d, uint32_t n, uint32_t from, uint32_t limit)
{
    const uint32_t end = std::min(n, from + limit);
    uint32_t at = from;
    while (at < end && d[at] != 0)
        ++at;
    return at > from ? OMString(reinterpret_cast<const char*>(d + from), at - from) : OMString();
}
OMString wholeText(const uint8_t* d, uint32_t n)
{
    return text(d, n, 0, n);
}

// Number texts of at most 14 characters.
OMString limited(const char* format, double value)
{
    char buffer[15];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}
OMString limited(const char* format, int32_t value)
{
    char buffer[15];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}
OMString flagText(bool flag)
{
    return flag ? "true" : "false";
}

OMString versionText(const uint8_t* d)
{
    return OMString::format("%X.%X.%X.%d", le16(d, 0) & 0x000Fu, le16(d, 2), le16(d, 4), le16(d, 6));
}
OMString bootText(const uint8_t* d)
{
    return OMString::format("%X.%X.%X", le16(d, 0), le16(d, 2), le16(d, 4));
}

// A byte of 0 to 255 as a whole percentage, halves upwards.
uint32_t percent(uint8_t byte)
{
    return static_cast<uint32_t>(roundHalfUpToDecimals(byte * 100.0 / 255.0, 0));
}
// A temperature rounded halves upwards to a whole degree, as an unsigned 32-bit number (a reading that gives
// no number counts 0).
uint32_t wholeDegrees(double celsius)
{
    if (!std::isfinite(celsius))
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(roundHalfUpToDecimals(celsius, 0)));
}

RhpBinary record(const uint8_t* d, uint32_t n)
{
    RhpBinary binary;
    binary.append(d, n);
    return binary;
}

} // namespace BTSessionParameterRowsDetail

struct BTSessionParameterRows::StaticRow {
    const char* name;
    uint16_t offset;
    uint32_t size;
    // The shortest reply the row decodes.
    uint32_t minLength;
    // The adapter's function code the row depends on, or always.
    int32_t functionCode;
    // False fails the row.
    bool (*decode)(BTSessionParameterRows& r, const uint8_t* d, uint32_t n);
    // What a row that the interface version lacks sets instead (may be null).
    void (*notHandled)(BTSessionParameterRows& r);
};

struct BTSessionParameterRows::ParameterRow {
    int32_t first;
    int32_t last;
    const char* name;
    // The shortest reply: the larger of minLength and usedBase + stride x (id - first).
    uint32_t minLength;
    uint32_t usedBase;
    uint32_t stride;
    int32_t functionCode;
    // k = id - first.
    void (*decode)(BTSessionParameterRows& r, const uint8_t* d, uint32_t n, uint32_t k, OMString& value);
};

BTSessionParameterRows::BTSessionParameterRows(ToolParameters& tool, BatteryToolAPIAdapter* adapter, Reader reader,
                                               TriggerSetter trigger)
    : itsToolParameters(tool),
      itsBatteryToolAPIAdapter(adapter),
      itsReader(std::move(reader)),
      itsTriggerSetter(std::move(trigger))
{
}

OMString BTSessionParameterRows::bcdDateText(const uint8_t* bytes)
{
    return OMString::format("%02X/%02X/%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
}

void BTSessionParameterRows::setBCDDate(TimeValue& date, const uint8_t* bytes)
{
    date.setFromDateString(bcdDateText(bytes));
}

bool BTSessionParameterRows::isHandled(uint32_t functionCode) const
{
    return itsBatteryToolAPIAdapter != nullptr && itsBatteryToolAPIAdapter->isFunctionHandled(functionCode);
}

const BTSessionParameterRows::StaticRow* BTSessionParameterRows::staticRows(uint32_t& count)
{
    using namespace BTSessionParameterRowsDetail;
    using R = BTSessionParameterRows;
    static const StaticRow rows[] = {
        {"Manufacturer", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().setSManufacturerName(wholeText(d, n));
             return true;
         },
         nullptr},
        {"Model", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().setSModel(wholeText(d, n));
             return true;
         },
         nullptr},
        {"SerialNumber", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().setSSerialNumber(wholeText(d, n));
             return true;
         },
         nullptr},
        {"UserComment", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().setSUserComment(wholeText(d, n));
             return true;
         },
         nullptr},
        {"UserInformation1", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().setSUserInformation1(wholeText(d, n));
             return true;
         },
         nullptr},
        {"UserInformation2", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().setSUserInformation2(wholeText(d, n));
             return true;
         },
         nullptr},
        {"ProductionDate", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t) {
             setBCDDate(r.itsToolParameters.getItsToolIdentification().getProductionDate(), d);
             return true;
         },
         nullptr},
        {"ApplicationVersion", 0, 0, 10, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolIdentification().setApplicationVersionFromText(versionText(d));
             r.applicationVersionLevel = d[9];
             return true;
         },
         nullptr},
        {"BootSW", 0, 0, 6, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolIdentification().setBootLoaderVersionFromText(bootText(d));
             return true;
         },
         nullptr},
        {"EEPROMRevision", 0, 2, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolIdentification().setUsEepromRevision(le16(d, 0));
             return true;
         },
         nullptr},
        {"ToolType", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             uint32_t family = 0, type = 0;
             bool sameDirection = false, pulse = false, noSound = false, noDisplay = false, maxTorqueAlgo = false;
             if (r.itsBatteryToolAPIAdapter->extractFrameToolType(record(d, n), family, type, sameDirection, pulse,
                                                                  noSound, noDisplay, maxTorqueAlgo)
                 != 0)
                 return false;
             ToolCharacteristics& c = r.itsToolParameters.getItsToolCharacteristics();
             c.setTToolFamily(static_cast<int32_t>(family));
             c.setTToolType(static_cast<int32_t>(type));
             c.setIsMotorAndOutputInSameDirection(sameDirection);
             c.setIsPulseSupported(pulse);
             c.setIsSoundSamplesNotSupported(noSound);
             c.setIsToolDisplayNotSupported(noDisplay);
             c.setIsPulseToolWithMaxTorqueAlgo(maxTorqueAlgo);
             return true;
         },
         nullptr},
        {"ToolMaxTorque", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             ToolCharacteristics& c = r.itsToolParameters.getItsToolCharacteristics();
             double maximum = 0, maximumLow = 0, continuous = 0, continuousLow = 0;
             if (r.itsBatteryToolAPIAdapter->extractFrameToolMaxTorque(record(d, n), c.getIsPulseSupported(), maximum,
                                                                       maximumLow, continuous, continuousLow)
                 != 0)
                 return false;
             c.setRToolMaximumTorque(maximum);
             c.setRToolMaximumTorqueLowVoltage(maximumLow);
             c.setRToolContinuousTorque(continuous);
             c.setRToolContinuousTorqueLowVoltage(continuousLow);
             if (!r.isHandled(functionToolMinTorque)) {
                 c.setRToolMinimumTorque(maximum * 0.1);
                 c.setRToolMinimumTorqueLowVoltage(maximumLow * 0.1);
             }
             return true;
         },
         nullptr},
        {"ToolMinTorque", 0, 0, 0, static_cast<int32_t>(functionToolMinTorque),
         [](R& r, const uint8_t* d, uint32_t n) {
             double minimum = 0, minimumLow = 0;
             if (r.itsBatteryToolAPIAdapter->extractFrameToolMinTorque(record(d, n), minimum, minimumLow) != 0)
                 return false;
             r.itsToolParameters.getItsToolCharacteristics().setRToolMinimumTorque(minimum);
             r.itsToolParameters.getItsToolCharacteristics().setRToolMinimumTorqueLowVoltage(minimumLow);
             return true;
         },
         nullptr},
        {"ToolNominalTorque", 0, 2, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setRToolNominalTorque(le16(d, 0) * 0.1);
             return true;
         },
         nullptr},
        {"ToolNominalTorque", 2, 2, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setRToolNominalTorqueLowVoltage(le16(d, 0) * 0.1);
             return true;
         },
         nullptr},
        {"ToolMaxSpeed", 0, 2, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setRToolMaximumSpeed(le16(d, 0));
             return true;
         },
         nullptr},
        {"ToolMaxSpeed", 2, 2, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setRToolMaximumSpeedLowVoltage(le16(d, 0));
             return true;
         },
         nullptr},
        {"Tool Max Acceleration", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             uint32_t acceleration = 0, accelerationLow = 0, pulse = 0, pulseLow = 0;
             if (r.itsBatteryToolAPIAdapter->extractFrameToolMaxAcceleration(record(d, n), acceleration,
                                                                             accelerationLow, pulse, pulseLow)
                 != 0)
                 return false;
             ToolCharacteristics& c = r.itsToolParameters.getItsToolCharacteristics();
             c.setUsToolMaximumAcceleration(static_cast<uint16_t>(acceleration));
             c.setUsToolMaximumAccelerationLowVoltage(static_cast<uint16_t>(accelerationLow));
             c.setUiToolMaximumAccelerationPulse(pulse);
             c.setUiToolMaximumAccelerationPulseLowVoltage(pulseLow);
             return true;
         },
         nullptr},
        {"GearRatio", 0, 0, 12, always,
         [](R& r, const uint8_t* d, uint32_t) {
             ToolCharacteristics& c = r.itsToolParameters.getItsToolCharacteristics();
             c.setRGearRatio(be32(d, 0) / 10000.0);
             c.setRGearRatioAfterOutput(be32(d, 4) / 10000.0);
             c.setRSecondGearRatio(be32(d, 8) / 10000.0);
             return true;
         },
         nullptr},
        {"MotorTune", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             // A shorter reply reads as if padded with zero bytes; the record is the block's first bytes.
             uint8_t block[motorTuneBlock] = {};
             if (n > 0)
                 std::memcpy(block, d, std::min<std::size_t>(n, motorTuneBlock));
             r.itsToolParameters.getItsToolCharacteristics().getItsMotorTuneParameters().fromPackedData(
                 block, MotorTuneParameters::kPackedSize);
             return true;
         },
         nullptr},
        {"MotorControl", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             return r.itsBatteryToolAPIAdapter->extractFrameMotorParameters(
                        record(d, n), r.itsToolParameters.getItsToolCharacteristics().getItsMotorParameters(),
                        r.itsToolParameters)
                    == 0;
         },
         nullptr},
        {"Releases", 0, 0, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setUsToolParameterRelease(le16(d, 0));
             return true;
         },
         nullptr},
        {"MotorType", 0, 0, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setTMotorType(le16(d, 0));
             return true;
         },
         nullptr},
        {"StartOffThreshold", 0, 0, 12, always,
         [](R& r, const uint8_t* d, uint32_t) {
             ToolTriggerConfiguration& t = r.itsToolParameters.getItsToolTriggerConfiguration();
             t.setUsMiddleCoursePositiveThreshold(le16(d, 0));
             t.setUsMiddleCourseNegativeThreshold(le16(d, 2));
             t.setUsMiddleCourseReleaseHysteresis(le16(d, 4));
             t.setUsMiddleCoursePositiveBistableThreshold(le16(d, 6));
             t.setUsMiddleCourseNegativeBistableThreshold(le16(d, 8));
             t.setUsMiddleCourseReleaseBistableHysteresis(le16(d, 10));
             return true;
         },
         nullptr},
        {"Mode", 0, 2, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolTriggerConfiguration().setUsToolWorkingMode(le16(d, 0));
             return true;
         },
         nullptr},
        {"HMI Status", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolHMI().getStatus().append(d, n);
             return true;
         },
         nullptr},
        {"HMI PSet password", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolHMI().setUiPSetPassword(be32(d, 0));
             return true;
         },
         nullptr},
        {"HMI Calib. password", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolHMI().setUiCalibrationPassword(be32(d, 0));
             return true;
         },
         nullptr},
        {"Standby delay", 0, 0, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsVoltageSupervision().setUsStandbyDelay(le16(d, 0));
             return true;
         },
         nullptr},
        {"Torque Filter frequency", 0, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             uint32_t hardware = 0, software = 0;
             if (r.itsBatteryToolAPIAdapter->extractFrameTorqueFilterFrequency(record(d, n), hardware, software) != 0)
                 return false;
             r.itsToolParameters.getItsTorqueConfiguration().setUsTorqueFilterFrequency(hardware);
             r.itsToolParameters.getItsTorqueConfiguration().setUsSoftwareTorqueFilterFrequency(software);
             return true;
         },
         nullptr},
        {"HWSerialNumber", 0, 0, 6, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             r.itsToolParameters.getItsToolIdentification().getHWSerialNumber().append(d, n);
             return true;
         },
         nullptr},
        {"CommModule", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             CommModuleInfo module;
             if (r.itsBatteryToolAPIAdapter->extractFrameCommModule(record(d, n), module) != 0)
                 return false;
             ToolIdentification& identification = r.itsToolParameters.getItsToolIdentification();
             identification.getWirelessModuleConfig().append(d, n);
             const int32_t code = module.moduleType;
             identification.setEWifiModuleType(code == 2 || code == 3 ? 1 : code == 4 ? 2 : 0);
             return true;
         },
         nullptr},
        {"TorqueTransducerConfig", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsTorqueConfiguration().setIsMainEmbeddedTorquePresent(le16(d, 0) != 0);
             r.itsToolParameters.getItsTorqueConfiguration().setIsSecondEmbeddedTorquePresent(le16(d, 2) != 0);
             return true;
         },
         nullptr},
        {"TorqueCurrent", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsTorqueConfiguration().setRTorqueCurrentFactor(f32(d, 0));
             r.itsToolParameters.getItsTorqueConfiguration().setRTorqueCurrentLossFactor(f32(d, 4));
             return true;
         },
         nullptr},
        {"TorqueAmplification", 0, 0, 12, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i) {
                 EmbeddedTorqueTransducer* t = r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i));
                 t->setUsAmplifierSecondStageGain(le16(d, 6 * i));
                 t->setUsAmplifierFirstStageGain(le16(d, 6 * i + 2));
                 t->setUsAmplifierOffset(le16(d, 6 * i + 4));
             }
             return true;
         },
         nullptr},
        {"CalibrationValue", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i)
                 r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i))
                     ->setRCalibrationValue(be32(d, 4 * i) / 65536.0);
             return true;
         },
         nullptr},
        {"InitialCalibrationValue", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i)
                 r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i))
                     ->setRInitialCalibrationValue(be32(d, 4 * i) / 65536.0);
             return true;
         },
         nullptr},
        {"SpanReference", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i) {
                 EmbeddedTorqueTransducer* t = r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i));
                 t->setUsSpanReference(le16(d, 4 * i));
                 t->setUsSpanTolerance(le16(d, 4 * i + 2));
             }
             return true;
         },
         nullptr},
        {"OffsetReference", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i) {
                 EmbeddedTorqueTransducer* t = r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i));
                 t->setUsMinOffsetTolerance(le16(d, 4 * i));
                 t->setUsMaxOffsetTolerance(le16(d, 4 * i + 2));
             }
             return true;
         },
         nullptr},
        {"PulsesPerRevolution", 0, 0, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsAngleTransducer().setUsUnitPerRevolution(le16(d, 0));
             return true;
         },
         nullptr},
        {"OffsetCMT", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             AngleTransducer& a = r.itsToolParameters.getItsAngleTransducer();
             a.setUsSineOffset(le16(d, 0));
             a.setUsCosineOffset(le16(d, 2));
             a.setUsSineOffsetMax(le16(d, 4));
             a.setUsCosineOffsetMax(le16(d, 6));
             return true;
         },
         nullptr},
        {"OutsignalsConfig", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             // Byte 5 carries no light.
             ToolLights& l = r.itsToolParameters.getItsToolLights();
             l.setUiPWMRatioForYellowLed(percent(d[0]));
             l.setUiPWMRatioForGreenLed(percent(d[1]));
             l.setUiPWMRatioForRedLed(percent(d[2]));
             l.setUiPWMRatioForWhiteLed(percent(d[3]));
             l.setUiPWMRatioForBlueLed(percent(d[4]));
             l.setUiPWMRatioForFrontRedLed(percent(d[6]));
             l.setUiPWMRatioForFrontGreenLed(percent(d[7]));
             return true;
         },
         nullptr},
        {"TemperatureLimits", 0, 0, 6, always,
         [](R& r, const uint8_t* d, uint32_t) {
             TemperatureSupervision& t = r.itsToolParameters.getItsTemperatureSupervision();
             t.setRHighMotorTempLimit(wholeDegrees(TemperatureSupervision::convertRaw12ToTemperature(le16(d, 0))));
             t.setRTempAlarmReleaseLimit(wholeDegrees(TemperatureSupervision::convertRaw12ToTemperature(le16(d, 2))));
             t.setRHotMotorTempLimit(wholeDegrees(TemperatureSupervision::convertRaw8ToTemperature(le16(d, 4))));
             return true;
         },
         nullptr},
        {"MaintenanceAlarmText", 0, 0, alarmTextBytes, always,
         [](R& r, const uint8_t* d, uint32_t) {
             uint8_t block[alarmTextBytes];
             std::memcpy(block, d, alarmTextBytes);
             r.itsToolParameters.getItsToolMaintenance().setMaintenanceAlarmTexts(block);
             return true;
         },
         nullptr},
        {"MaintenanceAlarmThreshold", 0, 0, 4 * ToolMaintenance::kAlarmCount, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < r.itsToolParameters.getNbMaintenanceAlarms(); ++i)
                 r.itsToolParameters.getItsMaintenanceAlarm(i)->setUiThreshold(be32(d, 4 * i));
             return true;
         },
         nullptr},
        {"MaintenanceDate", 0, 0, 4 * ToolMaintenance::kAlarmCount, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < r.itsToolParameters.getNbMaintenanceAlarms(); ++i)
                 setBCDDate(r.itsToolParameters.getItsMaintenanceAlarm(i)->getDate(), d + 4 * i);
             return true;
         },
         nullptr},
        {"WarrantyDate", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t) {
             setBCDDate(r.itsToolParameters.getItsToolMaintenance().getWarrantyDate(), d);
             return true;
         },
         nullptr},
        {"HWVersion", 0, 0, 2, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolIdentification().setHWVersion(le16(d, 0));
             return true;
         },
         nullptr},
        {"ToolbusConfiguration", 0, 0, 2, static_cast<int32_t>(functionToolbusConfiguration),
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolAccessoryConfiguration().setIsToolEquippedOfAGyroscope((le16(d, 0) & 0x80)
                                                                                                  != 0);
             return true;
         },
         [](R& r) { r.itsToolParameters.getItsToolAccessoryConfiguration().setIsToolEquippedOfAGyroscope(false); }},
        {"PulsePrevailingThreshold", 0, 2, 2, static_cast<int32_t>(functionPulsePrevailingThreshold),
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolCharacteristics().setRPulsePrevailingThreshold(le16(d, 0) * 0.1);
             return true;
         },
         nullptr},
    };
    count = sizeof rows / sizeof rows[0];
    return rows;
}

const BTSessionParameterRows::StaticRow* BTSessionParameterRows::dynamicRows(uint32_t& count)
{
    using namespace BTSessionParameterRowsDetail;
    using R = BTSessionParameterRows;
    static const StaticRow rows[] = {
        {"AccessoriesConfiguration", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
             r.itsToolParameters.getItsToolAccessoryConfiguration().fromAccessoryWords(words);
             if (r.itsTriggerSetter)
                 r.itsTriggerSetter(le16(d, 4));
             return true;
         },
         nullptr},
        {"AccessoriesParameters", 0, 0, 16, always,
         [](R& r, const uint8_t* d, uint32_t) {
             ToolAccessoryConfiguration& a = r.itsToolParameters.getItsToolAccessoryConfiguration();
             a.setRGearRatio(be32(d, 0) / 10000.0);
             a.setBInverterModule(be16(d, 4) != 0);
             a.setREfficiencyCoeff(be16(d, 6) / 10000.0);
             a.setRMaxTorque(be16(d, 8) / 10.0);
             a.setUiIndexTorque(be16(d, 10));
             a.setRIndexSpeed(be16(d, 12));
             a.setUsRelease(be16(d, 14));
             return true;
         },
         nullptr},
        {"TighteningCounter", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t n) {
             uint32_t tightenings = 0, pulses = 0;
             if (r.itsBatteryToolAPIAdapter->extractFrameTighteningCounter(record(d, n), tightenings, pulses) != 0)
                 return false;
             r.itsToolParameters.getItsToolMaintenance().setUiNumberOfTights(tightenings);
             r.itsToolParameters.getItsToolMaintenance().setUiNumberOfPulses(pulses);
             return true;
         },
         nullptr},
        {"TorqueLastCalibrationDate", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i) {
                 TimeValue date;
                 setBCDDate(date, d + 4 * i);
                 r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i))->setTorqueLastCalibrationDate(date);
             }
             return true;
         },
         nullptr},
        {"TorqueNextCalibrationDate", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i) {
                 TimeValue date;
                 setBCDDate(date, d + 4 * i);
                 r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i))->setTorqueNextCalibrationDate(date);
             }
             return true;
         },
         nullptr},
        {"TightsAtCalibration", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < ToolParameters::kTransducerCount; ++i)
                 r.itsToolParameters.getItsEmbeddedTorqueTransducer(int32_t(i))
                     ->setUiTightsAtCalibration(be32(d, 4 * i));
             return true;
         },
         nullptr},
        {"MaintenanceAlarmCounters", 0, 0, 4 * ToolMaintenance::kAlarmCount, always,
         [](R& r, const uint8_t* d, uint32_t) {
             for (uint32_t i = 0; i < r.itsToolParameters.getNbMaintenanceAlarms(); ++i)
                 r.itsToolParameters.getItsMaintenanceAlarm(i)->setUiPartialCounter(be32(d, 4 * i));
             return true;
         },
         nullptr},
        {"TorqueMaxCounter", 0, 0, 4, always,
         [](R& r, const uint8_t* d, uint32_t) {
             r.itsToolParameters.getItsToolMaintenance().setUiTorqueMaxCounter(be16(d, 0));
             r.itsToolParameters.getItsToolMaintenance().setUiTorqueNominalCounter(be16(d, 2));
             return true;
         },
         nullptr},
        {"WearParameters", 0, 0, 16, always,
         [](R& r, const uint8_t* d, uint32_t) {
             ToolMaintenance& m = r.itsToolParameters.getItsToolMaintenance();
             m.setUiValidatedLifeTimeForAngleHead(be32(d, 0));
             m.setUiValidatedLifeTimeForGearBox(be32(d, 4));
             m.setUiValidatedLifeTimeForTorqueTransducer(be32(d, 8));
             m.setUiValidatedLifeTimeForElectricMotor(be32(d, 12));
             return true;
         },
         nullptr},
        {"ConsumedLifeTime", 0, 0, 8, always,
         [](R& r, const uint8_t* d, uint32_t) {
             ToolMaintenance& m = r.itsToolParameters.getItsToolMaintenance();
             m.setUsConsumedLifeTimeForAngleHead(le16(d, 0));
             m.setUsConsumedLifeTimeForGearBox(le16(d, 2));
             m.setUsConsumedLifeTimeForTorqueTransducer(le16(d, 4));
             m.setUsConsumedLifeTimeForElectricMotor(le16(d, 6));
             return true;
         },
         nullptr},
    };
    count = sizeof rows / sizeof rows[0];
    return rows;
}

int BTSessionParameterRows::readRows(const StaticRow* rows, uint32_t count)
{
    using namespace BTSessionParameterRowsDetail;
    if (itsBatteryToolAPIAdapter == nullptr || !itsReader)
        return 1;
    for (uint32_t i = 0; i < count; ++i) {
        const StaticRow& row = rows[i];
        if (row.functionCode != always && !isHandled(static_cast<uint32_t>(row.functionCode))) {
            if (row.notHandled != nullptr)
                row.notHandled(*this);
            continue;
        }
        OctetData data;
        if (!itsReader(row.name, data, row.offset, row.size))
            return 1;
        if (data.getLength() < row.minLength)
            return 1;
        if (!row.decode(*this, data.getData(), data.getLength()))
            return 1;
    }
    return 0;
}

int BTSessionParameterRows::readStatic(uint8_t& level)
{
    uint32_t count = 0;
    const StaticRow* rows = staticRows(count);
    applicationVersionLevel = level;
    const int result = readRows(rows, count);
    level = applicationVersionLevel;
    return result;
}

int BTSessionParameterRows::readDynamic()
{
    uint32_t count = 0;
    const StaticRow* rows = dynamicRows(count);
    return readRows(rows, count);
}

namespace BTSessionParameterRowsDetail {
const char* const kToolFamilyTexts[] = {"tool_family_unkown",
                                        "tool_family_unkown",
                                        "tool_family_kelvo2",
                                        "tool_family_kelvo3",
                                        "tool_family_kelvo3_battery",
                                        "tool_family_battery_tamsel",
                                        "tool_family_battery_tamsel_advanced"};
} // namespace BTSessionParameterRowsDetail

const BTSessionParameterRows::ParameterRow* BTSessionParameterRows::parameterRows(uint32_t& count)
{
    using namespace BTSessionParameterRowsDetail;
    using R = BTSessionParameterRows;
    using V = OMString;
    static const ParameterRow rows[] = {
        {0, 0, "UserComment", 0, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t n, uint32_t, V& v) { v = wholeText(d, n); }},
        {1, 1, "ToolType", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = (be32(d, 0) & 0x2u) != 0 ? "direct+" : "direct-"; }},
        {2, 2, "CalibrationValue", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%f", be32(d, 0) / 65536.0); }},
        {4, 4, "InitialCalibrationValue", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%f", be32(d, 0) / 65536.0); }},
        {6, 6, "ProductionDate", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = bcdDateText(d); }},
        {7, 7, "SerialNumber", 0, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t n, uint32_t, V& v) { v = wholeText(d, n); }},
        {8, 8, "Model", 0, 0, 0, always, [](R&, const uint8_t* d, uint32_t n, uint32_t, V& v) { v = wholeText(d, n); }},
        {11, 11, "ElectronicsTemp", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const double celsius = TemperatureSupervision::convertRaw12ToTemperature(be16(d, 0));
             v = limited("%d", std::isfinite(celsius) ? static_cast<int32_t>(celsius) : 0);
         }},
        {13, 13, "ToolMaxTorque", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%f", le16(d, 0) * 0.1); }},
        {14, 14, "OffsetCMT", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(le16(d, 0))); }},
        {15, 15, "OffsetCMT", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(le16(d, 2))); }},
        {16, 16, "MotorTune", 6, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(s16(d, 4))); }},
        {17, 17, "MotorTune", 10, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", s16(d, 8) * 2); }},
        {18, 18, "SpanReference", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(s16(d, 0))); }},
        {20, 20, "SpanReference", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(s16(d, 2))); }},
        {22, 22, "LastShuntCalibration", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(s16(d, 0))); }},
        {24, 24, "LastShuntCalibration", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(s16(d, 2))); }},
        {27, 27, "WarrantyDate", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = bcdDateText(d); }},
        {29, 29, "TighteningCounter", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", static_cast<int32_t>(be32(d, 0))); }},
        {30, 30, "MotorTune", 12, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(s16(d, 10))); }},
        {31, 31, "MotorTune", 76, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) {
             v.clear();
             for (uint32_t at = 12; at < 76; at += 2)
                 v += limited("%04X", int32_t(le16(d, at)));
         }},
        {32, 32, "ErrorRegister", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", int32_t(le16(d, 0))); }},
        {33, 33, "TorqueLastCalibrationDate", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = bcdDateText(d); }},
        {35, 35, "TorqueNextCalibrationDate", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = bcdDateText(d); }},
        {37, 37, "BootSW", 6, 0, 0, always, [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = bootText(d); }},
        {38, 38, "ApplicationVersion", 8, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             r.itsToolParameters.getItsToolIdentification().setApplicationVersionFromText(versionText(d));
             v = r.itsToolParameters.getSoftwareVersion();
         }},
        {39, 39, "AccessoriesParameters", 4, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const double ratio = be32(d, 0) / 10000.0;
             r.itsToolParameters.getItsToolAccessoryConfiguration().setRGearRatio(ratio);
             v = OMString::format("%.10g", ratio);
         }},
        {40, 40, "AccessoriesParameters", 6, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const bool inverter = be16(d, 4) != 0;
             r.itsToolParameters.getItsToolAccessoryConfiguration().setBInverterModule(inverter);
             v = flagText(inverter);
         }},
        {41, 41, "AccessoriesParameters", 8, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const double coefficient = be16(d, 6) / 10000.0;
             r.itsToolParameters.getItsToolAccessoryConfiguration().setREfficiencyCoeff(coefficient);
             v = OMString::format("%.10g", coefficient);
         }},
        {42, 42, "AccessoriesParameters", 10, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const double torque = be16(d, 8) / 10.0;
             r.itsToolParameters.getItsToolAccessoryConfiguration().setRMaxTorque(torque);
             v = OMString::format("%.10g", torque);
         }},
        {43, 43, "AccessoriesParameters", 12, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             r.itsToolParameters.getItsToolAccessoryConfiguration().setUiIndexTorque(be16(d, 10));
             v = OMString::format("%i", be16(d, 10));
         }},
        {44, 44, "AccessoriesParameters", 14, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             r.itsToolParameters.getItsToolAccessoryConfiguration().setRIndexSpeed(be16(d, 12));
             v = OMString::format("%i", be16(d, 12));
         }},
        {76, 76, "AccessoriesParameters", 16, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             r.itsToolParameters.getItsToolAccessoryConfiguration().setUsRelease(be16(d, 14));
             v = OMString::format("%i", be16(d, 14));
         }},
        // The accessory flags: ids 45 to 51, 75, 87 and 10050 share one decoder and differ in the flag given.
        {45, 51, "AccessoriesConfiguration", 6, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t k, V& v) {
             ToolAccessoryConfiguration& a = r.itsToolParameters.getItsToolAccessoryConfiguration();
             const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
             a.fromAccessoryWords(words);
             const bool flags[] = {
                 a.getIsToolEquippedOfAFrontLight(),       a.getIsToolEquippedOfADisplayAndSelector(),
                 a.getIsToolEquippedOfABarcodeReader(),    a.getIsToolEquippedOfAIODevice(),
                 a.getIsToolEquippedOfATorqueMultiplier(), a.getIsToolEquippedOfAExternalTorqueAndAngleTransducer(),
                 a.getIsToolEquippedOfATubeNut()};
             v = flagText(flags[k]);
         }},
        {75, 75, "AccessoriesConfiguration", 6, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             ToolAccessoryConfiguration& a = r.itsToolParameters.getItsToolAccessoryConfiguration();
             const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
             a.fromAccessoryWords(words);
             v = flagText(a.getIsToolEquippedOfACrowfoot());
         }},
        {87, 87, "AccessoriesConfiguration", 6, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             ToolAccessoryConfiguration& a = r.itsToolParameters.getItsToolAccessoryConfiguration();
             const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
             a.fromAccessoryWords(words);
             v = flagText(a.getIsToolEquippedOfAQRRFID());
         }},
        {10050, 10050, "AccessoriesConfiguration", 6, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             ToolAccessoryConfiguration& a = r.itsToolParameters.getItsToolAccessoryConfiguration();
             const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
             a.fromAccessoryWords(words);
             v = flagText(a.getIsToolEquippedOfAUWBTracker());
         }},
        {52, 54, "AccessoriesConfiguration", 6, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t k, V& v) {
             if (r.itsTriggerSetter)
                 r.itsTriggerSetter(le16(d, 4));
             const ToolTriggerConfiguration& t = r.itsToolParameters.getItsToolTriggerConfiguration();
             const bool flags[] = {t.getIsToolEquippedOfAHandleTrigger(), t.getIsToolEquippedOfAFrontTrigger(),
                                   t.getIsToolEquippedOfAPushStart()};
             v = flagText(flags[k]);
         }},
        {55, 55, "TorqueCurrent", 4, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const double factor = f32(d, 0);
             r.itsToolParameters.getItsTorqueConfiguration().setRTorqueCurrentFactor(factor);
             v = OMString::format("%.10g", factor);
         }},
        {56, 56, "TemperatureLimits", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%f", le16(d, 0) * 0.1); }},
        {57, 57, "TemperatureLimits", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%f", le16(d, 2) * 0.1); }},
        {58, 58, "TightsAtCalibration", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", static_cast<int32_t>(be32(d, 0))); }},
        {63, 65, "MaintenanceDate", 6, 4, 4, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t k, V& v) { v = bcdDateText(d + 4 * k); }},
        {66, 68, "MaintenanceAlarmText", 0, ToolMaintenance::kAlarmTextField, ToolMaintenance::kAlarmTextField, always,
         [](R&, const uint8_t* d, uint32_t n, uint32_t k, V& v) {
             v = text(d, n, ToolMaintenance::kAlarmTextField * k, ToolMaintenance::kAlarmTextField);
         }},
        {69, 71, "MaintenanceAlarmCounters", 12, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t k, V& v) {
             v = limited("%d", static_cast<int32_t>(be32(d, 4 * k)));
         }},
        {72, 74, "MaintenanceAlarmThreshold", 12, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t k, V& v) {
             v = limited("%d", static_cast<int32_t>(be32(d, 4 * k)));
         }},
        {77, 77, "UserInformation1", 0, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t n, uint32_t, V& v) { v = wholeText(d, n); }},
        {78, 78, "UserInformation2", 0, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t n, uint32_t, V& v) { v = wholeText(d, n); }},
        {79, 79, "Audio_Driver.Volume", 0, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t n, uint32_t, V& v) { v = wholeText(d, n); }},
        {80, 80, "ToolType", 2, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const uint32_t family = d[1] & 0x3Fu;
             v = family < sizeof kToolFamilyTexts / sizeof kToolFamilyTexts[0] ? kToolFamilyTexts[family]
                                                                               : kToolFamilyTexts[0];
         }},
        // Tools whose revision reference holds one word give 0 as the second number.
        {81, 81, "EEPROMRevision", 2, 0, 0, always,
         [](R& r, const uint8_t* d, uint32_t n, uint32_t, V& v) {
             r.itsToolParameters.getItsToolIdentification().setUsEepromRevision(le16(d, 0));
             v = OMString::format("%X.%X", le16(d, 0), n >= 4 ? le16(d, 2) : 0);
         }},
        {82, 82, "ApplicationVersion", 14, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) {
             v = OMString::format("%X.%X", le16(d, 10), le16(d, 12));
         }},
        {84, 84, "ToolMinTorque", 2, 0, 0, static_cast<int32_t>(functionToolMinTorque),
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%f", le16(d, 0) * 0.1); }},
        {86, 86, "ToolbusConfiguration", 2, 0, 0, static_cast<int32_t>(functionToolbusConfiguration),
         [](R& r, const uint8_t* d, uint32_t, uint32_t, V& v) {
             const bool gyroscope = (le16(d, 0) & 0x80) != 0;
             r.itsToolParameters.getItsToolAccessoryConfiguration().setIsToolEquippedOfAGyroscope(gyroscope);
             v = flagText(gyroscope);
         }},
        {103, 103, "HMI Calib. password", 4, 0, 0, always,
         [](R&, const uint8_t* d, uint32_t, uint32_t, V& v) { v = limited("%d", static_cast<int32_t>(be32(d, 0))); }},
    };
    count = sizeof rows / sizeof rows[0];
    return rows;
}

const BTSessionParameterRows::ParameterRow* BTSessionParameterRows::findParameterRow(int32_t id)
{
    uint32_t count = 0;
    const ParameterRow* rows = parameterRows(count);
    for (uint32_t i = 0; i < count; ++i)
        if (id >= rows[i].first && id <= rows[i].last)
            return &rows[i];
    return nullptr;
}

bool BTSessionParameterRows::dependsOnVersion(int32_t id)
{
    using namespace BTSessionParameterRowsDetail;
    const ParameterRow* row = findParameterRow(id);
    return row != nullptr && row->functionCode != always;
}

int BTSessionParameterRows::readParameter(int32_t id, OMString& value)
{
    using namespace BTSessionParameterRowsDetail;
    value.clear();
    const ParameterRow* row = findParameterRow(id);
    if (row == nullptr || !itsReader)
        return 1;
    if (row->functionCode != always) {
        if (itsBatteryToolAPIAdapter == nullptr)
            return 1;
        if (!isHandled(static_cast<uint32_t>(row->functionCode)))
            return statusNotHandled;
    }
    const uint32_t k = static_cast<uint32_t>(id - row->first);
    const uint32_t required = std::max(row->minLength, row->usedBase + row->stride * k);
    OctetData data;
    if (!itsReader(row->name, data, 0, 0) || data.getLength() < required)
        return 1;
    row->decode(*this, data.getData(), data.getLength(), k, value);
    return 0;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
