/*
 * Supplies the table instance that SocketConfirm's header declares as extern.
 */
#include "identifiers/SocketConfirm.h"

SERIALIZABLE_TABLE_INSTANCE(SocketConfirm)
