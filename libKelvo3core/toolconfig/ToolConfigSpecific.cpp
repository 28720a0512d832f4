/*
 * Defines the table instance that the ToolConfigSpecific header declares extern.
 */
#include "toolconfig/ToolConfigSpecific.h"

SERIALIZABLE_TABLE_INSTANCE(ToolConfigSpecific)
