// TorqueUnit: the torque unit codes and the conversion of a torque held in N.m into the unit shown.
// Thread-safe: static functions without state.
#pragma once

#include "utils/Units.h"

enum Enum_TorqueUnit : int {
    TORQUE_UNIT_N_M = 0,
    TORQUE_UNIT_FT_LB = 1,
    TORQUE_UNIT_IN_LB = 2,
    TORQUE_UNIT_KG_M = 3,
    TORQUE_UNIT_KG_CM = 4,
    TORQUE_UNIT_OZ_IN = 5,
    TORQUE_UNIT_DN_M = 6,
    TORQUE_UNIT_N_CM = 7,
    TORQUE_UNIT_NONE = 8
};

class TorqueUnit {
public:
    // The torque unit code of a unit; TORQUE_UNIT_NONE for a unit that measures no torque.
    static Enum_TorqueUnit toTorqueUnit(eUnit unit);
    // A torque in N.m expressed in unit; 0 (logged) for a unit that measures no torque.
    static double convertTorque(double valueNm, eUnit unit);
};
