// BTSessionParameterRecords: the data of the battery tool's parameter references as the session writes them,
// and the readers of the value texts of a single parameter write. Two data forms: host words (16-bit values as
// held in memory, for the references the word-order rule leaves alone) and byte streams (each word big-endian).
// Numbers are truncated toward zero and cut to the low bits of their field; a value that is not a number, or
// lies beyond a 64-bit integer, counts as 0.
// Stateless: thread-safe.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "tarn/OctetData.h"
#include "utilities/TimeValue.h"

#include <cstdint>
#include <initializer_list>

class ToolAccessoryConfiguration;
class ToolLights;
class MotorTuneParameters;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionParameterRecords {
public:
    // Bytes of one maintenance alarm's text slot, and the words of the motor tune's correction table.
    static constexpr uint32_t alarmTextSlot = 32;
    static constexpr uint32_t correctionTableWords = 32;
    static constexpr uint32_t correctionTableFirstWord = 6;

    BTSessionParameterRecords() = delete;

    // ---- Numbers ---------------------------------------------------------------------------------------------
    // x truncated toward zero as a 64-bit integer (0 for a value that is not a number or does not fit).
    static int64_t truncated(double value);
    static uint16_t low16(double value) { return static_cast<uint16_t>(truncated(value)); }
    static uint32_t low32(double value) { return static_cast<uint32_t>(truncated(value)); }
    // The low 16 bits of trunc(value x 10).
    static uint16_t tenths(double value) { return low16(value * 10.0); }

    // ---- Data forms ------------------------------------------------------------------------------------------
    // Host-order 16-bit words.
    static OctetData words(std::initializer_list<uint16_t> values);
    static OctetData words(const uint16_t* values, uint32_t count);
    // Big-endian 32-bit numbers, one after the other.
    static OctetData bigEndian32(std::initializer_list<uint32_t> values);
    static OctetData bigEndian16(uint16_t value);
    // The characters up to the first zero, then one zero byte (the write channel pads to a whole word).
    static OctetData text(const OMString& value);
    // Day, month, 0x20, year modulo 100 in packed BCD (local standard time).
    static OctetData bcdDate(const TimeValue& date);
    // The first count bytes of the buffer, zeros where it holds fewer.
    static OctetData rawBytes(const RhpBinary& bytes, uint32_t count);
    // The IEEE-754 single nearest the value, least significant byte first.
    static OctetData singleLittleEndian(double value);

    // ---- Records of the parameter references -----------------------------------------------------------------
    // "AccessoriesConfiguration": the two accessory words, the trigger word, a zero word (host words).
    static OctetData accessoriesConfiguration(const ToolAccessoryConfiguration& accessories, uint16_t triggerWord);
    // The two accessory words only (host words).
    static OctetData accessoryWords(const ToolAccessoryConfiguration& accessories);
    // "AccessoriesParameters": gear ratio, inverter, efficiency, torque cap, reindex torque and speed, release.
    static OctetData accessoriesParameters(const ToolAccessoryConfiguration& accessories);
    // The first 8 words of "MotorTune": the six numbers and the first 4 correction-table bytes as two words,
    // the first byte of each pair the low one (host words).
    static OctetData motorTuneHead(const MotorTuneParameters& tune);
    // "OutsignalsConfig": yellow, green, red, white, blue, 0x80, front red, front green.
    static OctetData outsignals(const ToolLights& lights);
    // The PWM byte of a LED ratio in percent: round(p x 255 / 100), halves up, low 8 bits.
    static uint8_t ledByte(uint32_t percent);
    // A temperature limit as the tool's 12-bit and 8-bit thermistor codes: the degrees rounded half up, then
    // truncated and taken as an unsigned 32-bit number before the conversion.
    static uint16_t temperatureCode4096(double degrees);
    static uint16_t temperatureCode255(double degrees);
    // One alarm's 32-byte slot: the text's bytes cut at 32, zeros after them.
    static void alarmSlot(const OMString& value, uint8_t (&slot)[alarmTextSlot]);

    // ---- Value texts of a single write -------------------------------------------------------------------------
    // The leading decimal integer (optional sign), 0 when the text does not begin with one.
    static int64_t leadingInteger(const OMString& value);
    // The leading decimal real, 0 when the text does not begin with one.
    static double leadingReal(const OMString& value);
    // 0 only for the exact text "false"; 1 only for the exact text "true".
    static bool falseFlag(const OMString& value) { return !(value == "false"); }
    static bool trueFlag(const OMString& value) { return value == "true"; }
    // A "dd/mm/yyyy" date at midnight; the time 0 for any other text.
    static TimeValue date(const OMString& value);
    // One maintenance alarm text as the single write sends it into its slot: the text and its zero, one more
    // zero when that fits the slot; a text of 32 characters or more is cut to the slot (no zero) so that it
    // never reaches the next alarm. The model keeps the text as sent (cut).
    static OctetData alarmText(const OMString& value);
    static OMString alarmTextAsSent(const OMString& value);
    // The 32 correction-table words from a text of 128 hexadecimal digits, four per word; false, nothing set,
    // for a shorter text or a group that is not four hexadecimal digits.
    static bool correctionTable(const OMString& value, uint16_t (&table)[correctionTableWords]);
    // The first word of "ToolType" with bits 16 to 19 cleared and the tool family shifted left by 16 or-ed in
    // (an unset word, all ones, counts as 0).
    static uint32_t toolTypeWithFamily(uint32_t word, int64_t family);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
