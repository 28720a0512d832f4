/*
 * Hands nine serialisable classes to registerTableClasses in a single call.
 */
#include "identifiers/IdentifiersPackage.h"

#include "identifiers/ExtendedIdentifier.h"
#include "identifiers/Mask.h"
#include "identifiers/ResultMask.h"
#include "identifiers/SocketConfirm.h"
#include "identifiers/SocketUsed.h"
#include "identifiers/SocketsByAddr.h"
#include "identifiers/SocketsCollection.h"
#include "identifiers/SocketsCollectionsByPset.h"
#include "serialization/UniqueIdentifier.h"

void registerIdentifiersPackage()
{
    // The local static is initialised on the first call only, so later calls register nothing
    // again; concurrent first calls wait for that one initialisation.
    static const bool registered
        = registerTableClasses<ExtendedIdentifier, Mask, ResultMask, SocketConfirm, SocketUsed, SocketsByAddr,
                               SocketsCollection, SocketsCollectionsByPset, UniqueIdentifier>();
    (void)registered;
}
