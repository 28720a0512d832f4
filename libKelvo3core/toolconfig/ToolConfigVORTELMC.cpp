/*
 * Defines the table instance that the ToolConfigVORTELMC header declares extern.
 */
#include "toolconfig/ToolConfigVORTELMC.h"

SERIALIZABLE_TABLE_INSTANCE(ToolConfigVORTELMC)
