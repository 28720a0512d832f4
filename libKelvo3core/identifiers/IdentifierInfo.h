// IdentifierInfo: what the identifier facade keeps for an identifier that a tool must acknowledge: the tight
// codes of the assembly process concerned (by number), the indexes the identifier concerns (in order), and a
// mode, a text, the identifier number and a flag. Not serialised.
// Not thread-safe: a plain value.
#pragma once

#include "framework/OMString.h"
#include "results/TightCode.h"

#include <cstdint>
#include <map>
#include <vector>

class IdentifierInfo {
public:
    typedef std::map<uint32_t, TightCode> TightCodes;
    typedef std::vector<uint32_t> Ids;

    IdentifierInfo() = default;
    IdentifierInfo(const IdentifierInfo&) = default;
    IdentifierInfo& operator=(const IdentifierInfo&) = default;
    virtual ~IdentifierInfo() = default;

    // Equal numbers, modes, texts and flags, the same tight codes under the same numbers, and the same indexes
    // in the same order.
    bool operator==(const IdentifierInfo& other) const;
    bool operator!=(const IdentifierInfo& other) const { return !(*this == other); }

    // When target's number is -1: gives it this number, mode, tight codes and flag, appends the indexes it
    // does not hold yet (in this record's order) and returns true. Otherwise changes nothing and returns
    // whether the two numbers are equal.
    bool mergeInto(IdentifierInfo& target) const;

    const TightCodes& getTightCodes() const { return tightCodes; }
    void setTightCodes(const TightCodes& codes) { tightCodes = codes; }
    const Ids& getIds() const { return ids; }
    void setIds(const Ids& values) { ids = values; }
    int32_t getIMode() const { return iMode; }
    void setIMode(int32_t value) { iMode = value; }
    OMString getSText() const { return sText; }
    void setSText(const OMString& value) { sText = value; }
    int32_t getIId() const { return iId; }
    void setIId(int32_t value) { iId = value; }
    bool getBFlag() const { return bFlag; }
    void setBFlag(bool value) { bFlag = value; }

private:
    TightCodes tightCodes;
    Ids ids;
    int32_t iMode = -1;
    OMString sText;
    int32_t iId = 0;
    bool bFlag = false;
};
