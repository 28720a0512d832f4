/*
 * Turns LED numbers and settings into the 16-bit words of the LED requests. Two tables indexed by
 * LED number give the slot and the flash mask; patternWords packs slot bytes in pairs, and
 * flashWords derives on and off times from frequency and duty cycle.
 */
#include "batterytool/BTSessionLedWords.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

constexpr std::size_t btLedSlots[] = {1, 2, 0, 5, 3, 8, 9, 10, 11, 6, 7};
// Each mask is 1 shifted left by the LED's slot in btLedSlots: LED 3 has slot 5, hence 0x0020.
constexpr uint16_t btFlashMasks[] = {0x0002, 0x0004, 0x0001, 0x0020, 0x0008};

constexpr double btMaxFlashFrequency = 4.0;
constexpr uint32_t btMaxPercent = 100;

} // namespace

bool BTSessionLedWords::slotOfLed(uint32_t led, std::size_t& slot)
{
    if (led >= std::size(btLedSlots))
        return false;
    slot = btLedSlots[led];
    return true;
}

bool BTSessionLedWords::flashMaskOfLed(uint32_t led, uint16_t& mask)
{
    if (led >= std::size(btFlashMasks))
        return false;
    mask = btFlashMasks[led];
    return true;
}

std::vector<uint16_t> BTSessionLedWords::patternWords(const uint8_t* table, int words)
{
    // A negative count gives an empty result instead of wrapping to a huge size.
    std::vector<uint16_t> result(static_cast<std::size_t>(std::max(words, 0)), 0);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t even = 2 * i;
        const uint16_t high = even < tableSize ? table[even] : 0;
        const uint16_t low = even + 1 < tableSize ? table[even + 1] : 0;
        result[i] = static_cast<uint16_t>(high << 8 | low);
    }
    return result;
}

std::vector<uint16_t> BTSessionLedWords::flashWords(uint32_t led, double frequency, uint32_t dutyCycle, uint16_t repeat,
                                                    uint16_t intensity, bool& maskKnown)
{
    const double clampedFrequency = std::min(frequency, btMaxFlashFrequency);
    const uint32_t duty = dutyCycle > btMaxPercent - 1 ? btMaxPercent : dutyCycle;
    const uint32_t level = intensity > btMaxPercent - 1 ? btMaxPercent : intensity;
    // (a tiny frequency would give a period beyond 32 bits)
    const double periodMs = std::min((1.0 / clampedFrequency) * 1000.0, static_cast<double>(UINT32_MAX));
    const uint32_t period = static_cast<uint32_t>(periodMs);
    // Frequency 2 with duty cycle 30 gives a period of 500 ms, 150 on and 350 off. Taking the off
    // time as the remainder keeps the sum equal to the period despite the integer division.
    const uint32_t onTime = period * duty / 100;
    const uint32_t offTime = period - onTime;
    std::vector<uint16_t> result = {static_cast<uint16_t>(onTime), static_cast<uint16_t>(offTime), repeat,
                                    static_cast<uint16_t>(level * 255 / 100)};
    maskKnown = true;
    if (led != ledWithoutMask) {
        // Stays 0 when the lookup fails, so the request still gets its fifth word.
        uint16_t mask = 0;
        maskKnown = flashMaskOfLed(led, mask);
        result.push_back(mask);
    }
    return result;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
