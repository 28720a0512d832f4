/*
 * Defines the table instance that the ToolConfigCabledTool header declares extern.
 */
#include "toolconfig/ToolConfigCabledTool.h"

SERIALIZABLE_TABLE_INSTANCE(ToolConfigCabledTool)
