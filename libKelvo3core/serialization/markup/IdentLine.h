// IdentLine: one identity line of a markup persistence tree ("__Ident : n" when it carries an identity),
// owner of at most one child block: the class block of a composed object, or the block of a relation.
// Not thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstddef>

class Block;

class IdentLine {
public:
    IdentLine(bool hasIdent, int ident, Block* parentBlock);
    // Deletes the child block and leaves the parent block's list.
    virtual ~IdentLine();
    IdentLine(const IdentLine&) = delete;
    IdentLine& operator=(const IdentLine&) = delete;

    // Appends the identity line when the line carries an identity.
    virtual void write(OMString& out) const;
    // Replaces the child block by a new empty one named name; returns it.
    virtual Block* newBlock(const OMString& name);

    bool hasIdent = false;
    int ident = 0;
    Block* block = nullptr;
    Block* parentBlock = nullptr;
    // Index of the line in the parent block's identity lines (kept by the block), so that the line after it is
    // found without a search.
    std::size_t position = 0;
};
