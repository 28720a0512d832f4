#include "tarn/HashEntry.h"

#include "tarn/AlpRef.h"

namespace AlpRefHandlerImplementationPkg {

HashEntry::~HashEntry()
{
    delete itsItem;
}

} // namespace AlpRefHandlerImplementationPkg
