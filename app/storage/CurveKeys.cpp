/*
 * Reads the spindle and both GUIDs from a loaded curve; bSet tells the result from a
 * default-constructed value.
 */
#include "storage/CurveKeys.h"

#include "database/StoredForms.h"
#include "results/Curve.h"

CurveKeys CurveKeys::of(const Curve& curve)
{
    CurveKeys keys;
    keys.bSet = true;
    keys.uiSpindleId = curve.getUiCurveSpindleId();
    splitGUID(curve.getSCurveGUID(), keys.uiGuidFirst, keys.uiGuidSecond);
    splitGUID(curve.getSResultGUID(), keys.uiResultGuidFirst, keys.uiResultGuidSecond);
    return keys;
}
