/*
 * Defines the table instance that the ToolConfigKorrinWifi header declares extern.
 */
#include "toolconfig/ToolConfigKorrinWifi.h"

SERIALIZABLE_TABLE_INSTANCE(ToolConfigKorrinWifi)
