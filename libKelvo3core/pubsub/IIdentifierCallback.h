// IIdentifierCallback: receiver of the identifiers read for a tightening unit. Its operations are
// those of the assembly-process runner, which this program does not contain.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class IIdentifierCallback {
public:
    IIdentifierCallback() = default;
    virtual ~IIdentifierCallback() = default;
};
