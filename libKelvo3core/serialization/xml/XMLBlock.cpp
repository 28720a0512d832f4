#include "serialization/xml/XMLBlock.h"

#include "serialization/markup/ParamLine.h"
#include "serialization/xml/XMLIdentLine.h"

XMLBlock::XMLBlock(const OMString& name, int kind, IdentLine* parentLine) : Block(name, parentLine)
{
    this->kind = kind;
}

void XMLBlock::writeOpen(OMString& out) const
{
    static const char* const words[] = {"pers_support", "class", "link"};
    out += '<';
    out += name;
    out += " type=\"";
    if (kind >= KIND_ROOT && kind <= KIND_LINK)
        out += words[kind];
    out += "\">\n";
}

void XMLBlock::writeParam(OMString& out, const ParamLine& param) const
{
    out += '<';
    out += param.name;
    out += " type=\"attr\">";
    out += param.value;
    out += "</";
    out += param.name;
    out += ">\n";
}

IdentLine* XMLBlock::newIdentLine(int ident)
{
    return appendLine(new XMLIdentLine(true, ident, this));
}

IdentLine* XMLBlock::newRelationLine()
{
    return appendLine(new XMLIdentLine(false, 0, this));
}
