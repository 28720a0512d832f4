#include "toolframes/BTFrameTightCodeV36.h"

#include "toolframes/BTTightCodeRecord.h"

int32_t BTFrameTightCodeV36::build(RhpBinary& aBuffer, const TightCode& code)
{
    return BTTightCodeRecord::build(aBuffer, code, kHighestNumber, *this, "BTFrameTightCodeV36.cpp");
}

int32_t BTFrameTightCodeV36::extract(const RhpBinary& aBuffer, TightCode& code)
{
    return BTTightCodeRecord::extract(aBuffer, code, *this, "BTFrameTightCodeV36.cpp");
}
