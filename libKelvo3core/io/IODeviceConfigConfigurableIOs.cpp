/*
 * Instantiates the serialization table that the header declares extern for this class.
 */
#include "io/IODeviceConfigConfigurableIOs.h"

SERIALIZABLE_TABLE_INSTANCE(IODeviceConfigConfigurableIOs)
