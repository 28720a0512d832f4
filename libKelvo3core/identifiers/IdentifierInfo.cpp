/*
 * Compares identifier records in full and fills an open record, marked by the number -1, from
 * another.
 */
#include "identifiers/IdentifierInfo.h"

#include <algorithm>

bool IdentifierInfo::operator==(const IdentifierInfo& other) const
{
    return iId == other.iId && iMode == other.iMode && sText == other.sText && tightCodes == other.tightCodes
           && ids == other.ids && bFlag == other.bFlag;
}

bool IdentifierInfo::mergeInto(IdentifierInfo& target) const
{
    // A default-constructed record has the number 0, so it takes nothing over until its number is
    // set to -1.
    if (target.iId != -1)
        return target.iId == iId;
    target.iId = iId;
    target.iMode = iMode;
    target.tightCodes = tightCodes;
    for (uint32_t id : ids) {
        if (std::find(target.ids.begin(), target.ids.end(), id) == target.ids.end())
            target.ids.push_back(id);
    }
    target.bFlag = bFlag;
    return true;
}
