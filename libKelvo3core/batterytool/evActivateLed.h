// evActivateLed: one LED request queued by a battery tool session to itself. Eight 32-bit words: word 0 the
// activation kind (0 set an LED pattern, 1 flash the tool), then the request's values in the order of the
// posting operation's arguments. Set: word 1 LED, words 2, 3 and 4 the three further values. Flash: word 1 LED,
// words 2 and 3 the frequency (a double, its low 32 bits first), words 4, 5 and 6 the three further values.
// Words that the kind does not use stay 0.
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
    static constexpr uint32_t kindFlashTool = 1;

    evActivateLed() : OMEvent(Id) {}

    static evActivateLed* makeSetLed(uint32_t led, uint32_t a, uint32_t b, uint32_t c)
    {
        evActivateLed* event = new evActivateLed();
        event->words[0] = kindSetLed;
        event->words[1] = led;
        event->words[2] = a;
        event->words[3] = b;
        event->words[4] = c;
        return event;
    }
    static evActivateLed* makeFlashTool(uint32_t led, double frequency, uint32_t a, uint32_t b, uint32_t c)
    {
        evActivateLed* event = new evActivateLed();
        event->words[0] = kindFlashTool;
        event->words[1] = led;
        event->setDouble(2, frequency);
        event->words[4] = a;
        event->words[5] = b;
        event->words[6] = c;
        return event;
    }

    uint32_t getWord(int index) const { return index >= 0 && index < wordCount ? words[index] : 0; }
    void setWord(int index, uint32_t value)
    {
        if (index >= 0 && index < wordCount)
            words[index] = value;
    }
    // Words index and index + 1 as a 64-bit value, the first word the low half.
    uint64_t getUInt64(int index) const
    {
        return static_cast<uint64_t>(getWord(index)) | (static_cast<uint64_t>(getWord(index + 1)) << 32);
    }
    // Words index and index + 1 as a double, the first word the low 32 bits of its representation.
    double getDouble(int index) const
    {
        const uint64_t bits = getUInt64(index);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void setDouble(int index, double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        setWord(index, static_cast<uint32_t>(bits));
        setWord(index + 1, static_cast<uint32_t>(bits >> 32));
    }

private:
    uint32_t words[wordCount] = {};
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
