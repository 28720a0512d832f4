/*
 * Gives the serialization table that the header declares extern its one instance.
 */
#include "pset/ResidualTorqueAngleStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(ResidualTorqueAngleStrategy)
