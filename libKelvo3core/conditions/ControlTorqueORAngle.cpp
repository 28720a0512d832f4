#include "conditions/ControlTorqueORAngle.h"

SERIALIZABLE_TABLE_INSTANCE(ControlTorqueORAngle)
