// BTSessionLedWords: the words of a battery tool's LED requests: the pattern table slot of each LED, the
// "LEDpattern" data built from the table, and the words of a "FlashTool" request.
// Pure functions; no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionLedWords {
public:
    // The pattern table: one byte per slot.
    static constexpr std::size_t tableSize = 12;
    // The LED whose flash request carries no mask word.
    static constexpr uint32_t ledWithoutMask = 11;

    // The table slot of LEDs 0 to 10; false for any other number.
    static bool slotOfLed(uint32_t led, std::size_t& slot);
    // The flash mask bit of LEDs 0 to 4; false for any other number.
    static bool flashMaskOfLed(uint32_t led, uint16_t& mask);

    // The first words x 2 bytes of the table (tableSize bytes) as host-order 16-bit words, each word's more significant half
    // holding its even slot; zero bytes beyond the table.
    static std::vector<uint16_t> patternWords(const uint8_t* table, int words);

    // A flash request: on time, off time (ms), repeat value, intensity (0 to 255) and, except for LED 11, the
    // mask (0 for an LED without a mask bit; maskKnown then false). A frequency of 4 or more counts as 4, a duty
    // cycle or intensity above 99 as 100. The frequency must be above 0.
    static std::vector<uint16_t> flashWords(uint32_t led, double frequency, uint32_t dutyCycle, uint16_t repeat,
                                            uint16_t intensity, bool& maskKnown);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
