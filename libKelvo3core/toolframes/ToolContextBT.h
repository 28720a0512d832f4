// ToolContextBT: the two values of the battery tool's tool-context record: the low one travels in byte 3 of the
// record, the high one in byte 2. The values are kept whole (32 bits); the record codec decides what it sends.
// Plain value: not thread-safe.
#pragma once

#include <cstdint>

class ToolContextBT {
public:
    ToolContextBT() = default;
    virtual ~ToolContextBT() = default;

    uint32_t getUiContextLowByte() const { return uiContextLowByte; }
    void setUiContextLowByte(const uint32_t& value) { uiContextLowByte = value; }
    uint32_t getUiContextHighByte() const { return uiContextHighByte; }
    void setUiContextHighByte(uint32_t value) { uiContextHighByte = value; }

private:
    uint32_t uiContextLowByte = 0;
    uint32_t uiContextHighByte = 0;
};
