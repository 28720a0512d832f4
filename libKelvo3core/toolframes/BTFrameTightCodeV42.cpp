#include "toolframes/BTFrameTightCodeV42.h"

#include "toolframes/BTTightCodeRecord.h"

int32_t BTFrameTightCodeV42::build(RhpBinary& aBuffer, const TightCode& code)
{
    return BTTightCodeRecord::build(aBuffer, code, kHighestNumber, *this, "BTFrameTightCodeV42.cpp");
}

int32_t BTFrameTightCodeV42::extract(const RhpBinary& aBuffer, TightCode& code)
{
    return BTTightCodeRecord::extract(aBuffer, code, *this, "BTFrameTightCodeV42.cpp");
}
