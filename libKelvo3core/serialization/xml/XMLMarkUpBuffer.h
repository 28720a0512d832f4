// XMLMarkUpBuffer: holder of the root block of an XML persistence tree (an XMLBlock of the root kind).
// Not thread-safe.
#pragma once

#include "serialization/markup/MarkUpBuffer.h"

class XMLMarkUpBuffer : public MarkUpBuffer {
public:
    explicit XMLMarkUpBuffer(const OMString& rootName);
    ~XMLMarkUpBuffer() override = default;
};
