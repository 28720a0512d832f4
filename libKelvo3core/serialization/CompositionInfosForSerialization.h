// CompositionInfosForSerialization: what a writer knows of one object it met: its link id and whether it was
// written as a composition. Plain value.
#pragma once

#include <cstdint>

class CompositionInfosForSerialization {
public:
    CompositionInfosForSerialization() = default;
    CompositionInfosForSerialization(bool composed, uint32_t linkId) : bComposed(composed), uiLinkId(linkId) {}
    virtual ~CompositionInfosForSerialization() = default;

    bool bComposed = false;
    uint32_t uiLinkId = 88888888u;
};
