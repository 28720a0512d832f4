// Block: one named block of a markup persistence tree: the parameters of an object, then its identity
// lines (relations, or the items of a relation). Its text is the open tag, the parameter lines, each
// identity line followed by its child block, and the close tag; all parameters come before all relations.
// Not thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <vector>

class IdentLine;
class ParamLine;
class PersistentItem;

class Block {
public:
    Block(const OMString& name, IdentLine* parentLine);
    // Deletes its parameter and identity lines, and clears the owning line's pointer to it.
    virtual ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    virtual void write(OMString& out) const;
    // Creation pass of a load: the object deletes its items, then makes an empty item for every composed
    // object of every relation of this block.
    virtual void createRelationItems(PersistentItem* object);
    virtual IdentLine* newIdentLine(int ident);
    virtual IdentLine* newRelationLine();
    virtual void addParam(const OMString& name, bool value);
    // When escapeLineFeeds is set, each line feed of the value is stored as the byte 0x07.
    virtual void addParam(const OMString& name, const OMString& value, bool escapeLineFeeds);
    // Also the 32-bit "long" parameters (same text).
    virtual void addParam(const OMString& name, int32_t value);
    virtual void addParam(const OMString& name, uint32_t value);
    virtual void addParam(const OMString& name, double value);
    virtual void addParam(const OMString& name, uint16_t value);
    // A parameter made from one text line: the name up to the first " : ", the value after it.
    // A line without " : " gives no parameter that a read could find, so none is kept.
    virtual void addParsedParam(const OMString& text, int start, int length);
    virtual void setName(const OMString& newName);

    // The first parameter of that name, or null.
    const ParamLine* findParam(const OMString& paramName) const;

    OMString name;
    int kind = 0;
    std::vector<IdentLine*> identLines;
    IdentLine* parentLine = nullptr;
    std::vector<ParamLine*> params;
    // Number of blocks above this one in its tree (0 for a root), fixed when it is made under its line.
    int depth = 0;

protected:
    // Appends line (made for this block) to the identity lines, noting its position; returns it.
    IdentLine* appendLine(IdentLine* line);
    // The open line of the block's text, and the line of one parameter.
    virtual void writeOpen(OMString& out) const;
    virtual void writeParam(OMString& out, const ParamLine& param) const;

private:
    // A parameter whose value is the text of a number ("%.10g" for a double).
    template <typename T>
    void addNumber(const OMString& paramName, T value);
};
