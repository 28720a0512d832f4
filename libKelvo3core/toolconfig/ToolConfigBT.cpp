/*
 * Defines the table instance that the ToolConfigBT header declares extern.
 */
#include "toolconfig/ToolConfigBT.h"

SERIALIZABLE_TABLE_INSTANCE(ToolConfigBT)
