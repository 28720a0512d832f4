// NamesTablesForBinaryUnserialization: the class-, composition- and link-name tables read from a binary form
// (version 3); the id of a name is its position. Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>
#include <vector>

class NamesTablesForBinaryUnserialization : public virtual Loggable {
public:
    NamesTablesForBinaryUnserialization() = default;
    ~NamesTablesForBinaryUnserialization() override = default;

    // The name of that id, or null (logged) when the table is shorter.
    const OMString* getClassName(uint32_t id) const { return getName(aVectorOfClassName, id, "getClassName"); }
    const OMString* getCompName(uint32_t id) const { return getName(aVectorOfCompName, id, "getCompName"); }
    const OMString* getLinkName(uint32_t id) const { return getName(aVectorOfLinkName, id, "getLinkName"); }
    void clear();

    std::vector<OMString> aVectorOfClassName;
    std::vector<OMString> aVectorOfCompName;
    std::vector<OMString> aVectorOfLinkName;

private:
    const OMString* getName(const std::vector<OMString>& table, uint32_t id, const char* method) const;
};
