#include "identifiers/IdentifiersPackage.h"

#include "identifiers/SocketUsed.h"
#include "identifiers/SocketsByAddr.h"
#include "identifiers/SocketsCollection.h"
#include "serialization/UniqueIdentifier.h"

void registerIdentifiersPackage()
{
    static const bool registered = registerTableClasses<
        SocketUsed,
        SocketsByAddr,
        SocketsCollection,
        UniqueIdentifier>();
    (void)registered;
}
