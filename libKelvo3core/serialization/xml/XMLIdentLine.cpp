#include "serialization/xml/XMLIdentLine.h"

#include "serialization/markup/MarkupValueText.h"
#include "serialization/xml/XMLBlock.h"

XMLIdentLine::XMLIdentLine(bool hasIdent, int ident, Block* parentBlock) : IdentLine(hasIdent, ident, parentBlock) {}

void XMLIdentLine::write(OMString& out) const
{
    if (!hasIdent)
        return;
    out += "<obj_ident value=\"";
    MarkupValueText::appendUInt(out, static_cast<uint32_t>(ident));
    out += "\"/>\n";
}

XMLBlock* XMLIdentLine::newBlock(const OMString& name, int kind)
{
    if (block != nullptr) {
        block->parentLine = nullptr;
        delete block;
    }
    XMLBlock* made = new XMLBlock(name, kind, this);
    block = made;
    return made;
}
