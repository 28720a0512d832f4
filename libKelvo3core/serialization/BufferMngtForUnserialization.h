// BufferMngtForUnserialization: the reading cursor over a reader's input buffer (not owned).
// Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"

#include <cstdint>

class BufferMngtForUnserialization : public virtual Loggable {
public:
    BufferMngtForUnserialization() = default;
    ~BufferMngtForUnserialization() override = default;

    // False (logged) for a null buffer; otherwise the cursor is at 0.
    bool initBuffer(const uint8_t* buffer, uint32_t size);
    void releaseBuffer();

    // Bytes left after the cursor.
    uint32_t remaining() const { return uiPosition <= uiSize ? uiSize - uiPosition : 0; }

protected:
    uint32_t uiPosition = 0;
    uint32_t uiSize = 0;
    const uint8_t* pBuffer = nullptr;
};
