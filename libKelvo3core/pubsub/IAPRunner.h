// IAPRunner: the assembly-process runner of one tightening unit as other components see it. Its
// operations are those of the runner, which this program does not contain.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class IAPRunner {
public:
    IAPRunner() = default;
    virtual ~IAPRunner() = default;
};
