/*
 * Supplies the one instance of the serialisation table that the header declares extern.
 */
#include "assembly/AOUserMessage.h"

SERIALIZABLE_TABLE_INSTANCE(AOUserMessage)
