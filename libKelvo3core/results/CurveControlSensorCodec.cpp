#include "results/CurveControlSensorCodec.h"

#include "base/Loggable.h"
#include "utilities/NumberFunctions.h"

bool CurveControlSensorCodec::read(UnserializerForAttributes& u, uint32_t id, const char* name, Enum_SENSOR& value)
{
    int16_t stored = Enum_EMBEDDED_SENSOR;
    u.unserializeAttribute(id, name, &stored);
    if (!isInEnumRange(-1, 4, stored, "Enum_SENSOR")) {
        stored = Enum_EMBEDDED_SENSOR;
        KLOG_STATIC(Loggable::ERROR, "Curve.cpp", "Curve::unserializeAttributes",
                    "Reading Error param : tControlSensor set to default value : Enum_EMBEDDED_SENSOR");
    }
    value = static_cast<Enum_SENSOR>(stored);
    return true;
}
