#include "serialization/XMLBlock.h"

#include "serialization/ParamLine.h"
#include "serialization/XMLIdentLine.h"

XMLBlock::XMLBlock(const OMString& name, int kind, IdentLine* parentLine) : Block(name, parentLine)
{
    this->kind = kind;
}

void XMLBlock::write(OMString& out) const
{
    static const char* const words[] = {"pers_support", "class", "link"};
    out += '<';
    out += name;
    out += " type=\"";
    if (kind >= KIND_ROOT && kind <= KIND_LINK)
        out += words[kind];
    out += "\">\n";
    for (const ParamLine* param : params) {
        out += '<';
        out += param->name;
        out += " type=\"attr\">";
        out += param->value;
        out += "</";
        out += param->name;
        out += ">\n";
    }
    for (const IdentLine* line : identLines) {
        line->write(out);
        if (line->block != nullptr)
            line->block->write(out);
    }
    out += "</";
    out += name;
    out += ">\n";
}

IdentLine* XMLBlock::newIdentLine(int ident)
{
    identLines.push_back(new XMLIdentLine(true, ident, this));
    return identLines.back();
}

IdentLine* XMLBlock::newRelationLine()
{
    identLines.push_back(new XMLIdentLine(false, 0, this));
    return identLines.back();
}
