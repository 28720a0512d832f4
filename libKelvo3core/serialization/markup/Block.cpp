/*
 * Builds, writes and searches the tree behind the markup buffers, in which blocks and identity
 * lines alternate: an object's block holds a line for each relation, and that line's block holds a
 * line for each item. A store adds parameters and lines, which write then turns into text depth
 * first; a load adds parsed parameters and finds them again with findParam. Lines are only
 * appended here, so the position noted for a line stays its index.
 */
#include "serialization/markup/Block.h"

#include "serialization/markup/IdentLine.h"
#include "serialization/markup/MarkupValueText.h"
#include "serialization/markup/ParamLine.h"
#include "serialization/PersistentItem.h"

#include <string_view>

// Blocks are counted, not the lines between them: below a root of depth 0, an object's block gets
// 1, the block of its relation 2, and an item in that relation 3.
Block::Block(const OMString& name, IdentLine* parentLine)
    : name(name),
      parentLine(parentLine),
      depth(parentLine == nullptr                ? 0
            : parentLine->parentBlock == nullptr ? 1
                                                 : parentLine->parentBlock->depth + 1)
{
}

Block::~Block()
{
    for (ParamLine* param : params)
        delete param;
    for (IdentLine* line : identLines) {
        // Cut before the delete, so that nothing run by the line's destruction can reach this
        // half-destroyed block.
        line->parentBlock = nullptr;
        delete line;
    }
    if (parentLine != nullptr && parentLine->block == this)
        parentLine->block = nullptr;
}

void Block::writeOpen(OMString& out) const
{
    out += '<';
    out += name;
    out += ">\n";
}

void Block::writeParam(OMString& out, const ParamLine& param) const
{
    out += param.name;
    out += " : ";
    out += param.value;
    out += '\n';
}

void Block::write(OMString& out) const
{
    writeOpen(out);
    for (const ParamLine* param : params)
        writeParam(out, *param);
    for (const IdentLine* line : identLines) {
        line->write(out);
        if (line->block != nullptr)
            line->block->write(out);
    }
    out += "</";
    out += name;
    out += ">\n";
}

void Block::createRelationItems(PersistentItem* object)
{
    if (object == nullptr)
        return;
    object->clearContent();
    for (const IdentLine* relation : identLines) {
        if (relation->block == nullptr)
            continue;
        for (const IdentLine* item : relation->block->identLines) {
            // A line with a block is a composed item; one without is a link, for which no item is
            // made here.
            if (item->block != nullptr)
                object->newLink(item->block->name, relation->block->name);
        }
    }
}

IdentLine* Block::newIdentLine(int ident)
{
    return appendLine(new IdentLine(true, ident, this));
}

IdentLine* Block::newRelationLine()
{
    // A relation has no identity: the false flag tells its 0 from a real identity 0.
    return appendLine(new IdentLine(false, 0, this));
}

IdentLine* Block::appendLine(IdentLine* line)
{
    // The size before the push is the new line's index, so the third line gets 2;
    // BlockTreePSBuffer::nextItem steps on from this number.
    line->position = identLines.size();
    identLines.push_back(line);
    return line;
}

template <typename T>
void Block::addNumber(const OMString& paramName, T value)
{
    OMString text;
    MarkupValueText::appendNumber(text, value, -1);
    params.push_back(new ParamLine(paramName, text));
}

void Block::addParam(const OMString& paramName, bool value)
{
    params.push_back(new ParamLine(paramName, value ? "true" : "false"));
}

void Block::addParam(const OMString& paramName, const OMString& value, bool escapeLineFeeds)
{
    OMString text;
    if (escapeLineFeeds)
        MarkupValueText::appendEscaped(text, value.data(), value.length());
    else
        text = value;
    params.push_back(new ParamLine(paramName, text));
}

void Block::addParam(const OMString& paramName, int32_t value)
{
    addNumber(paramName, value);
}

void Block::addParam(const OMString& paramName, uint32_t value)
{
    addNumber(paramName, value);
}

void Block::addParam(const OMString& paramName, double value)
{
    addNumber(paramName, value);
}

void Block::addParam(const OMString& paramName, uint16_t value)
{
    addNumber(paramName, value);
}

void Block::addParsedParam(const OMString& text, int start, int length)
{
    if (start < 0 || length < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > text.length())
        return;
    const std::string_view line(text.data() + start, static_cast<std::size_t>(length));
    const std::size_t separator = line.find(" : ");
    if (separator == std::string_view::npos)
        return;
    // For "a : b : c" the separator is at 1, so the name is "a" and the value starts at 4 with
    // length 9 - 1 - 3 = 5, giving "b : c".
    params.push_back(new ParamLine(OMString(line.data(), separator),
                                   OMString(line.data() + separator + 3, line.size() - separator - 3)));
}

void Block::setName(const OMString& newName)
{
    name = newName;
}

const ParamLine* Block::findParam(const OMString& paramName) const
{
    for (const ParamLine* param : params) {
        if (param->name == paramName)
            return param;
    }
    return nullptr;
}
