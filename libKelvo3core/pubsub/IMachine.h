// IMachine: the machine (tool and cycle control) of a tightening unit, as the tightening-unit manager
// offers it. Its operations are the manager's, which this program does not contain.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class IMachine {
public:
    IMachine() = default;
    virtual ~IMachine() = default;
};
