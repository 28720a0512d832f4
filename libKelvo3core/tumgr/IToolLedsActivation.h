// IToolLedsActivation: the LEDs of a tool: flashing, one LED, a whole LED pattern.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class RhpBinary;

class IToolLedsActivation {
public:
    IToolLedsActivation() = default;
    virtual ~IToolLedsActivation() = default;

    // LED selector, frequency (above 0) and three further values.
    virtual void flashTool(int selector, double frequency, int first, int second, int third) = 0;
    // The first, sixth and seventh values are the caller's own; the tool gets led, state, value1 and value2.
    virtual void setLed(int unusedFirst, int led, int state, int value1, int value2, double unusedSixth,
                        int unusedSeventh)
        = 0;
    // pattern: a serialised AllLedsStatus.
    virtual void setMultipleLeds(int unused, RhpBinary& pattern) = 0;
};
