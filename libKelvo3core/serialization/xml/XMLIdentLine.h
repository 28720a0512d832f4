// XMLIdentLine: one identity line of an XML persistence tree, written as the empty element
// <obj_ident value="n"/> when it carries an identity; owner of at most one child XMLBlock. Not thread-safe.
#pragma once

#include "serialization/markup/IdentLine.h"

class XMLBlock;

class XMLIdentLine : public IdentLine {
public:
    XMLIdentLine(bool hasIdent, int ident, Block* parentBlock);
    ~XMLIdentLine() override = default;

    void write(OMString& out) const override;
    using IdentLine::newBlock;
    // Replaces the child block by a new empty one of that name and kind; returns it.
    XMLBlock* newBlock(const OMString& name, int kind);
};
