/*
 * Attaches the cursor to the caller's bytes and detaches it again, neither copying nor freeing
 * them.
 */
#include "serialization/BufferMngtForUnserialization.h"

bool BufferMngtForUnserialization::initBuffer(const uint8_t* buffer, uint32_t size)
{
    // A refused null leaves the earlier buffer and cursor in place.
    if (buffer == nullptr) {
        KLOG(ERROR, "BufferMngtForUnserialization", "initBuffer", "Buffer pointer is NULL");
        return false;
    }
    pBuffer = buffer;
    uiSize = size;
    uiPosition = 0;
    return true;
}

void BufferMngtForUnserialization::releaseBuffer()
{
    pBuffer = nullptr;
    uiPosition = 0;
    uiSize = 0;
}
