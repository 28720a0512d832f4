// LinkInfosForUnserialization: one link read from the data, resolved once the whole tree is read. Plain value.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class Serializable;

class LinkInfosForUnserialization {
public:
    LinkInfosForUnserialization() = default;
    LinkInfosForUnserialization(Serializable* owner, const OMString& linkName, int index, uint32_t targetLinkId)
        : pOwner(owner), sLinkName(linkName), iIndex(index), uiTargetLinkId(targetLinkId)
    {
    }
    virtual ~LinkInfosForUnserialization() = default;

    Serializable* pOwner = nullptr;
    OMString sLinkName;
    int iIndex = 0;
    uint32_t uiTargetLinkId = 0;
};
