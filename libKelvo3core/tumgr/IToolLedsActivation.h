// IToolLedsActivation: the LEDs of a tool.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include <cstdint>

class IToolLedsActivation {
public:
    IToolLedsActivation() = default;
    virtual ~IToolLedsActivation() = default;

    virtual bool flashTool() = 0;
    virtual bool setLed(int32_t led, int32_t state) = 0;
    virtual bool setMultipleLeds(uint32_t ledMask, int32_t state) = 0;
};
