// AttributeLocationForUnserialization: where one attribute's value lies in the input buffer. Plain value.
#pragma once

#include <cstdint>

class AttributeLocationForUnserialization {
public:
    AttributeLocationForUnserialization() = default;
    AttributeLocationForUnserialization(uint32_t offset, uint32_t size) : uiOffset(offset), uiSize(size) {}
    virtual ~AttributeLocationForUnserialization() = default;

    uint32_t uiOffset = 0;
    uint32_t uiSize = 0;
};
