#include "identifiers/IdentifiersPackage.h"

#include "identifiers/SocketConfirm.h"
#include "identifiers/SocketUsed.h"
#include "identifiers/SocketsByAddr.h"
#include "identifiers/SocketsCollection.h"
#include "serialization/UniqueIdentifier.h"

void registerIdentifiersPackage()
{
    static const bool registered = registerTableClasses<
        SocketConfirm,
        SocketUsed,
        SocketsByAddr,
        SocketsCollection,
        UniqueIdentifier>();
    (void)registered;
}
