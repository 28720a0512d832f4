#include "serialization/markup/IdentLine.h"

#include "serialization/markup/Block.h"
#include "serialization/markup/MarkupValueText.h"

#include <algorithm>

IdentLine::IdentLine(bool hasIdent, int ident, Block* parentBlock)
    : hasIdent(hasIdent), ident(hasIdent ? ident : 0), parentBlock(parentBlock)
{
}

IdentLine::~IdentLine()
{
    if (block != nullptr) {
        block->parentLine = nullptr;
        delete block;
    }
    if (parentBlock != nullptr) {
        auto& lines = parentBlock->identLines;
        auto it = std::find(lines.begin(), lines.end(), this);
        if (it != lines.end()) {
            for (auto later = lines.erase(it); later != lines.end(); ++later)
                --(*later)->position;
        }
    }
}

void IdentLine::write(OMString& out) const
{
    if (!hasIdent)
        return;
    out += "__Ident : ";
    MarkupValueText::appendUInt(out, static_cast<uint32_t>(ident));
    out += '\n';
}

Block* IdentLine::newBlock(const OMString& name)
{
    if (block != nullptr) {
        block->parentLine = nullptr;
        delete block;
    }
    block = new Block(name, this);
    return block;
}
