#include "utils/TorqueUnit.h"

#include "utils/AppLog.h"

namespace {
const char* const kTorqueUnitUnit = "TorqueUnit";
}

Enum_TorqueUnit TorqueUnit::toTorqueUnit(eUnit unit)
{
    switch (unit) {
    case UNIT_N_M: return TORQUE_UNIT_N_M;
    case UNIT_KG_M: return TORQUE_UNIT_KG_M;
    case UNIT_KG_CM: return TORQUE_UNIT_KG_CM;
    case UNIT_FT_LB: return TORQUE_UNIT_FT_LB;
    case UNIT_IN_LB: return TORQUE_UNIT_IN_LB;
    case UNIT_OZ_IN: return TORQUE_UNIT_OZ_IN;
    case UNIT_DN_M: return TORQUE_UNIT_DN_M;
    case UNIT_N_CM: return TORQUE_UNIT_N_CM;
    default: return TORQUE_UNIT_NONE;
    }
}

double TorqueUnit::convertTorque(double valueNm, eUnit unit)
{
    switch (toTorqueUnit(unit)) {
    case TORQUE_UNIT_N_M: return valueNm;
    case TORQUE_UNIT_FT_LB: return valueNm * 0.73756;
    case TORQUE_UNIT_IN_LB: return valueNm * 8.85074;
    case TORQUE_UNIT_KG_M: return valueNm * 0.10197162129779283;
    case TORQUE_UNIT_KG_CM: return valueNm * 10.197162129779283;
    case TORQUE_UNIT_OZ_IN: return valueNm * 141.61192;
    case TORQUE_UNIT_DN_M: return valueNm * 10.0;
    case TORQUE_UNIT_N_CM: return valueNm * 100.0;
    default:
        APP_DEBUG(kTorqueUnitUnit, QStringLiteral(" Error during conversion, Torque Unit unknown"));
        return 0.0;
    }
}
