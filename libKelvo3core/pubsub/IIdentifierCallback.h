// IIdentifierCallback: receiver of the identifiers read for a tightening unit (a scanned or typed text from an
// identifier source, for a tool), and of their withdrawal.
// Thread rule: any thread may call; implementations state their own rule.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class IIdentifierCallback {
public:
    IIdentifierCallback() = default;
    virtual ~IIdentifierCallback() = default;

    virtual void identifierReceived(int32_t source, uint32_t toolId, const OMString& text) = 0;
    // Every identifier of the source read so far no longer counts.
    virtual void identifiersCleared(int32_t source) = 0;
};
