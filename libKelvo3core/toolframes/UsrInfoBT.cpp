#include "toolframes/UsrInfoBT.h"

bool operator==(const UsrInfoBT& a, const UsrInfoBT& b)
{
    return a.sTxt == b.sTxt && a.tDate.getTime() == b.tDate.getTime() && a.tId == b.tId && a.tSource == b.tSource
           && a.tStatus == b.tStatus && a.itsUniqueIdentifier == b.itsUniqueIdentifier;
}

OMString UsrInfoBT::toString() const
{
    OMString text("UsrInfoBT content:\n");
    text += "  - sTxt=" + sTxt + "\n";
    text += "  - tDate=" + tDate.toString(0) + "\n";
    text += OMString::format("  - tId=%i\n", static_cast<int>(tId));
    text += OMString::format("  - tSource=%i\n", static_cast<int>(tSource));
    text += OMString::format("  - tStatus=%i\n", static_cast<int>(tStatus));
    text += "  - itsUniqueIdentifier=" + itsUniqueIdentifier.getUUIDString() + "\n";
    return text;
}
