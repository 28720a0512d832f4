#include "batterytool/BTSessionParameterRecords.h"

#include "toolparams/MotorTuneParameters.h"
#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolAccessoryConfiguration.h"
#include "toolparams/ToolLights.h"
#include "utilities/NumberFunctions.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

void appendBigEndian(std::vector<uint8_t>& bytes, uint32_t value, uint32_t width)
{
    for (uint32_t shift = 8 * width; shift > 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> (shift - 8)));
}

OctetData toOctets(const std::vector<uint8_t>& bytes)
{
    return OctetData(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

} // namespace

int64_t BTSessionParameterRecords::truncated(double value)
{
    // The negated test also refuses NaN; 2^63 itself does not fit.
    if (!(std::fabs(value) < 9223372036854775808.0))
        return 0;
    return static_cast<int64_t>(value);
}

OctetData BTSessionParameterRecords::words(std::initializer_list<uint16_t> values)
{
    return words(values.begin(), static_cast<uint32_t>(values.size()));
}

OctetData BTSessionParameterRecords::words(const uint16_t* values, uint32_t count)
{
    std::vector<uint8_t> bytes(2 * count);
    if (count > 0)
        std::memcpy(bytes.data(), values, bytes.size());
    return toOctets(bytes);
}

OctetData BTSessionParameterRecords::bigEndian32(std::initializer_list<uint32_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint32_t value : values)
        appendBigEndian(bytes, value, 4);
    return toOctets(bytes);
}

OctetData BTSessionParameterRecords::bigEndian16(uint16_t value)
{
    std::vector<uint8_t> bytes;
    appendBigEndian(bytes, value, 2);
    return toOctets(bytes);
}

OctetData BTSessionParameterRecords::text(const OMString& value)
{
    const char* characters = value.c_str();
    return OctetData(reinterpret_cast<const uint8_t*>(characters), static_cast<uint32_t>(std::strlen(characters)) + 1);
}

OctetData BTSessionParameterRecords::bcdDate(const TimeValue& date)
{
    uint8_t* bcd = nullptr;
    date.toBCD(bcd, false);
    OctetData data(bcd, 4);
    delete[] bcd;
    return data;
}

OctetData BTSessionParameterRecords::rawBytes(const RhpBinary& bytes, uint32_t count)
{
    std::vector<uint8_t> out(count, 0);
    const uint32_t held = static_cast<uint32_t>(bytes.getLength());
    if (bytes.getData() != nullptr)
        std::memcpy(out.data(), bytes.getData(), held < count ? held : count);
    return toOctets(out);
}

OctetData BTSessionParameterRecords::singleLittleEndian(double value)
{
    const float single = static_cast<float>(value);
    uint32_t bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    const uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                              static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return OctetData(bytes, 4);
}

OctetData BTSessionParameterRecords::accessoryWords(const ToolAccessoryConfiguration& accessories)
{
    uint16_t flags[2] = {};
    accessories.toAccessoryWords(flags);
    return words(flags, 2);
}

OctetData BTSessionParameterRecords::accessoriesConfiguration(const ToolAccessoryConfiguration& accessories,
                                                              uint16_t triggerWord)
{
    uint16_t flags[2] = {};
    accessories.toAccessoryWords(flags);
    return words({flags[0], flags[1], triggerWord, 0});
}

OctetData BTSessionParameterRecords::accessoriesParameters(const ToolAccessoryConfiguration& accessories)
{
    std::vector<uint8_t> bytes;
    appendBigEndian(bytes, low32(accessories.getRGearRatio() * 10000.0), 4);
    appendBigEndian(bytes, accessories.getBInverterModule() ? 1 : 0, 2);
    appendBigEndian(bytes, low16(accessories.getREfficiencyCoeff() * 10000.0), 2);
    appendBigEndian(bytes, tenths(accessories.getRMaxTorque()), 2);
    appendBigEndian(bytes, static_cast<uint16_t>(accessories.getUiIndexTorque()), 2);
    appendBigEndian(bytes, low16(accessories.getRIndexSpeed()), 2);
    appendBigEndian(bytes, accessories.getUsRelease(), 2);
    return toOctets(bytes);
}

OctetData BTSessionParameterRecords::motorTuneHead(const MotorTuneParameters& tune)
{
    MotorTuneParameters::PackedRecord record{};
    tune.toPackedData(record);
    // The packed record holds its words least significant byte first.
    uint16_t head[8] = {};
    for (uint32_t i = 0; i < 8; ++i)
        head[i] = static_cast<uint16_t>(record[2 * i] | (record[2 * i + 1] << 8));
    return words(head, 8);
}

uint8_t BTSessionParameterRecords::ledByte(uint32_t percent)
{
    return static_cast<uint8_t>(truncated(roundHalfUpToDecimals(percent * 255.0 / 100.0, 0)));
}

OctetData BTSessionParameterRecords::outsignals(const ToolLights& lights)
{
    const uint8_t bytes[8] = {
        ledByte(lights.getUiPWMRatioForYellowLed()),   ledByte(lights.getUiPWMRatioForGreenLed()),
        ledByte(lights.getUiPWMRatioForRedLed()),      ledByte(lights.getUiPWMRatioForWhiteLed()),
        ledByte(lights.getUiPWMRatioForBlueLed()),     0x80,
        ledByte(lights.getUiPWMRatioForFrontRedLed()), ledByte(lights.getUiPWMRatioForFrontGreenLed())};
    return OctetData(bytes, 8);
}

uint16_t BTSessionParameterRecords::temperatureCode4096(double degrees)
{
    const uint32_t whole = static_cast<uint32_t>(truncated(roundHalfUpToDecimals(degrees, 0)));
    return static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw12(whole));
}

uint16_t BTSessionParameterRecords::temperatureCode255(double degrees)
{
    const uint32_t whole = static_cast<uint32_t>(truncated(roundHalfUpToDecimals(degrees, 0)));
    return static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw8(whole));
}

void BTSessionParameterRecords::alarmSlot(const OMString& value, uint8_t (&slot)[alarmTextSlot])
{
    std::memset(slot, 0, sizeof slot);
    const std::size_t length = std::strlen(value.c_str());
    std::memcpy(slot, value.c_str(), length < alarmTextSlot ? length : alarmTextSlot);
}

int64_t BTSessionParameterRecords::leadingInteger(const OMString& value)
{
    const char* start = value.c_str();
    const char* digits = (*start == '+' || *start == '-') ? start + 1 : start;
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return 0;
    return std::strtoll(start, nullptr, 10);
}

double BTSessionParameterRecords::leadingReal(const OMString& value)
{
    const char* start = value.c_str();
    const char* digits = (*start == '+' || *start == '-') ? start + 1 : start;
    // Only decimal forms: no blanks, hexadecimal, infinity or NaN.
    const bool decimal = std::isdigit(static_cast<unsigned char>(digits[0]))
                         || (digits[0] == '.' && std::isdigit(static_cast<unsigned char>(digits[1])));
    if (!decimal || (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
        return 0.0;
    return std::strtod(start, nullptr);
}

TimeValue BTSessionParameterRecords::date(const OMString& value)
{
    TimeValue time;
    time.setFromDateString(value);
    return time;
}

OMString BTSessionParameterRecords::alarmTextAsSent(const OMString& value)
{
    const std::size_t length = std::strlen(value.c_str());
    return OMString(value.c_str(), length < alarmTextSlot ? length : alarmTextSlot);
}

OctetData BTSessionParameterRecords::alarmText(const OMString& value)
{
    const OMString sent = alarmTextAsSent(value);
    if (sent.length() >= alarmTextSlot)
        return OctetData(reinterpret_cast<const uint8_t*>(sent.c_str()), alarmTextSlot);
    OctetData data = text(sent);
    if (data.getLength() <= alarmTextSlot - 1) {
        const uint8_t zero = 0;
        data.append(&zero, 1);
    }
    return data;
}

bool BTSessionParameterRecords::correctionTable(const OMString& value, uint16_t (&table)[correctionTableWords])
{
    const char* characters = value.c_str();
    if (std::strlen(characters) < 4 * correctionTableWords)
        return false;
    uint16_t parsed[correctionTableWords] = {};
    for (uint32_t word = 0; word < correctionTableWords; ++word) {
        char group[5] = {};
        std::memcpy(group, characters + 4 * word, 4);
        for (uint32_t i = 0; i < 4; ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(group[i])))
                return false;
        }
        parsed[word] = static_cast<uint16_t>(std::strtoul(group, nullptr, 16));
    }
    std::memcpy(table, parsed, sizeof parsed);
    return true;
}

uint32_t BTSessionParameterRecords::toolTypeWithFamily(uint32_t word, int64_t family)
{
    if (word == 0xFFFFFFFFu)
        word = 0;
    return (word & ~0x000F0000u) | (static_cast<uint32_t>(family) << 16);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
