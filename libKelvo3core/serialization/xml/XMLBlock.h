// XMLBlock: one block of an XML persistence tree, written as an element whose "type" attribute tells its kind
// (0 the root, "pers_support"; 1 an object, "class"; 2 a relation, "link"), holding one element per parameter
// (type "attr"), then per identity line an "obj_ident" element and the line's child block. Not thread-safe.
#pragma once

#include "serialization/markup/Block.h"

class XMLBlock : public Block {
public:
    enum Kind { KIND_ROOT = 0, KIND_CLASS = 1, KIND_LINK = 2 };

    XMLBlock(const OMString& name, int kind, IdentLine* parentLine = nullptr);
    ~XMLBlock() override = default;

    IdentLine* newIdentLine(int ident) override;
    IdentLine* newRelationLine() override;

protected:
    void writeOpen(OMString& out) const override;
    void writeParam(OMString& out, const ParamLine& param) const override;
};
