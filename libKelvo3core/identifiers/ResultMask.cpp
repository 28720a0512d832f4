/*
 * Supplies the table instance that ResultMask's header declares as extern.
 */
#include "identifiers/ResultMask.h"

SERIALIZABLE_TABLE_INSTANCE(ResultMask)
