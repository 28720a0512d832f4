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
    // The same naming the link by a lasting name (the thread's interned one), not copied.
    LinkInfosForUnserialization(Serializable* owner, const OMString* linkName, int index, uint32_t targetLinkId)
        : pOwner(owner), pLinkName(linkName), iIndex(index), uiTargetLinkId(targetLinkId)
    {
    }
    virtual ~LinkInfosForUnserialization() = default;

    const OMString& getLinkName() const { return pLinkName != nullptr ? *pLinkName : sLinkName; }

    Serializable* pOwner = nullptr;
    // The link's name: the lasting one when set, else the copy.
    const OMString* pLinkName = nullptr;
    OMString sLinkName;
    int iIndex = 0;
    uint32_t uiTargetLinkId = 0;
};
