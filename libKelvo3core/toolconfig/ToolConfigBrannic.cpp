/*
 * Defines the table instance that the ToolConfigBrannic header declares extern.
 */
#include "toolconfig/ToolConfigBrannic.h"

SERIALIZABLE_TABLE_INSTANCE(ToolConfigBrannic)
