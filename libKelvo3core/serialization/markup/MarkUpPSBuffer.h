// MarkUpPSBuffer: in-memory persistence buffer in markup text (see BlockTreePSBuffer for the store and load).
// The text has the line syntax of the markup form: "<name>", "</name>", "__Ident : n", "name : value",
// each ended by a line feed.
// Thread rule: not thread-safe; one store or load at a time, on one thread.
#pragma once

#include "serialization/markup/BlockTreePSBuffer.h"

class MarkUpPSBuffer : public BlockTreePSBuffer {
public:
    MarkUpPSBuffer();
    explicit MarkUpPSBuffer(const OMString& rootName);
    ~MarkUpPSBuffer() override;
    using BlockTreePSBuffer::operator=;

    bool isMarkUp() override { return true; }
    // Replaces the text; a first line "<name>" makes name the root name.
    void setBuffer(const OMString& newText) override;
    // Kept empty: no support gives this operation an effect.
    virtual void reservedBufferOperation(const void*) {}

protected:
    const char* unitName() const override { return "MarkUpPSBuffer"; }
    std::unique_ptr<MarkUpBuffer> makeTree(const OMString& rootName) const override;
    bool parseLine(const OMString& source, uint32_t start, uint32_t length) override;
    Block* newObjectBlock(IdentLine* line, const OMString& className) override;
    Block* newRelationBlock(IdentLine* line, const OMString& name) override;
};
