// ILEDManager: the LEDs of the tightening units' tools, as the tightening-unit manager offers them.
// Its operations are the manager's, which this program does not contain.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class ILEDManager {
public:
    ILEDManager() = default;
    virtual ~ILEDManager() = default;
};
