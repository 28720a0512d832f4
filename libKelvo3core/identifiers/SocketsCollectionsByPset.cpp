/*
 * Supplies the table instance that SocketsCollectionsByPset's header declares as extern.
 */
#include "identifiers/SocketsCollectionsByPset.h"

SERIALIZABLE_TABLE_INSTANCE(SocketsCollectionsByPset)
