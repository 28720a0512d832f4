#include "serialization/markup/MarkUpBuffer.h"

#include "serialization/markup/Block.h"

MarkUpBuffer::MarkUpBuffer(const OMString& rootName) : root(new Block(rootName, nullptr)) {}

MarkUpBuffer::~MarkUpBuffer()
{
    delete root;
}

void MarkUpBuffer::write(OMString& out) const
{
    root->write(out);
}
