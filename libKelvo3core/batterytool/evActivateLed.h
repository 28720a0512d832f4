// evActivateLed: one LED request of a battery-tool session, queued by the session to itself and carried out
// on its own thread. Eight 32-bit words: word 0 the kind (0 set an LED pattern, 1 flash), then the request's
// values in the order of the queuing operation's arguments; a 64-bit value takes two words, low word first.
// Words a kind does not use stay 0.
//   kind 0: word 1 LED, word 2 mode, word 3 percentage (together the 64-bit value), word 4 phase
//   kind 1: word 1 LED, words 2 and 3 the frequency (a double), word 4 duty cycle, word 5 repeat value,
//           word 6 intensity
#pragma once

#include "framework/OMEvent.h"

#include <cstdint>
#include <cstring>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class evActivateLed : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24807;
    static constexpr int wordCount = 8;
    static constexpr uint32_t kindSetLed = 0;
    static constexpr uint32_t kindFlash = 1;

    evActivateLed() : OMEvent(Id) {}
    explicit evActivateLed(const uint32_t (&words)[wordCount]) : OMEvent(Id)
    {
        std::memcpy(itsWords, words, sizeof itsWords);
    }

    // The request of setLed: an LED and its pattern (mode, percentage, phase).
    static evActivateLed* forSetLed(uint32_t led, uint32_t mode, uint32_t percentage, uint32_t phase)
    {
        const uint32_t words[wordCount] = {kindSetLed, led, mode, percentage, phase, 0, 0, 0};
        return new evActivateLed(words);
    }

    // The request of flashTool.
    static evActivateLed* forFlash(uint32_t led, double frequency, uint32_t dutyCycle, uint32_t repeat,
                                   uint32_t intensity)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &frequency, sizeof bits);
        const uint32_t words[wordCount] = {kindFlash,
                                           led,
                                           static_cast<uint32_t>(bits & 0xFFFFFFFFu),
                                           static_cast<uint32_t>(bits >> 32),
                                           dutyCycle,
                                           repeat,
                                           intensity,
                                           0};
        return new evActivateLed(words);
    }

    uint32_t getWord(int index) const { return index >= 0 && index < wordCount ? itsWords[index] : 0; }
    const uint32_t (&getWords() const)[wordCount] { return itsWords; }
    uint32_t getKind() const { return itsWords[0]; }
    // Words 2 and 3 as one 64-bit value, word 2 the low half.
    uint64_t getValue64() const { return static_cast<uint64_t>(itsWords[3]) << 32 | itsWords[2]; }
    // Words 2 and 3 read as the double of a flash request.
    double getFrequency() const
    {
        const uint64_t bits = getValue64();
        double frequency = 0;
        std::memcpy(&frequency, &bits, sizeof frequency);
        return frequency;
    }

private:
    uint32_t itsWords[wordCount] = {};
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
