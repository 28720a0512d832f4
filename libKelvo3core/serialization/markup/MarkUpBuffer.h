// MarkUpBuffer: holder of the root block of a markup persistence tree. Not thread-safe.
#pragma once

#include "framework/OMString.h"

class Block;

class MarkUpBuffer {
public:
    explicit MarkUpBuffer(const OMString& rootName);
    virtual ~MarkUpBuffer();
    MarkUpBuffer(const MarkUpBuffer&) = delete;
    MarkUpBuffer& operator=(const MarkUpBuffer&) = delete;

    // Appends the text of the root block.
    virtual void write(OMString& out) const;

    Block* root = nullptr;

protected:
    // Takes ownership of a root block made by a derived tree.
    explicit MarkUpBuffer(Block* ownRoot) : root(ownRoot) {}
};
