/*
 * Places the table instance that the header's SERIALIZABLE_TABLE_EXTERN line announces.
 */
#include "toolconfig/VibratorConfig.h"

SERIALIZABLE_TABLE_INSTANCE(VibratorConfig)
